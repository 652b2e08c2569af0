#pragma once
// What the commands share: loading a file, numbers from the command line, writing OUT.
#include <cstddef>
#include <string>
#include <string_view>

#include "app/Pane.h"
#include "files/ReadYepFile.h"
#include "format/Status.h"

namespace quorvan::cli {

// Prints a refusal on stderr and gives exit code 1.
int Refuse(std::string_view message);

// Reads and parses FILE into `pane`, without its wave data unless the command needs it;
// false after printing why it was refused.
bool Load(const std::string& file, Pane& pane, WaveData waveData);

// Reads FILE whole into `pane` (mapped where it can be, as Load with WaveData::Map) and
// checks its structure; false after printing why it was refused.
bool LoadWhole(const std::string& file, Pane& pane);
// The same without printing: why it was refused, or empty. It may run on several threads at
// once, each for a pane of its own.
std::string LoadedWhole(const std::string& file, Pane& pane);

// Load, then the structure check that every command that writes makes: a file that fails it
// is refused with check's first problem, as delete, copy and convert refuse it.
bool LoadSound(const std::string& file, Pane& pane);

// A whole number from the command line; UsageError when the text is not a decimal number.
// A number too large for any file stays too large.
std::size_t Number(const std::string& text, std::string_view what);

// A voice number from the command line, as Number; one too large to count is no voice of any
// file: Refusal, naming it as it was typed.
std::size_t VoiceNumber(const std::string& text, std::string_view what);

// The end of a command that changed the document of `pane`: refusal -> 1; otherwise the size
// limit, then an atomic write of OUT -> 0 or 1 (refused when OUT is the file the document was
// read from and that changed on disk meanwhile).
int Finish(const Status& status, const Pane& pane, const std::string& out);

}  // namespace quorvan::cli
