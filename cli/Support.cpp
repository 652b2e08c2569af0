/*
 * Carries a command from reading its file to writing its result. Loaded does the reading and
 * returns a refusal as text; Load prints that text, while LoadedWhole passes it back for callers
 * that must not print. Finish relies on what a load left in the pane: the origin goes to the
 * atomic write, and the path names the input if it changed.
 */
#include "Support.h"

#include <iostream>
#include <limits>
#include <new>

#include "Command.h"
#include "files/AtomicWrite.h"
#include "app/SaveFile.h"
#include "system/CannotBeRead.h"
#include "system/Utf8Path.h"
#include "text/EscapedText.h"
#include "format/StructureCheck.h"

namespace quorvan::cli {

int Refuse(std::string_view message) {
  std::cerr << message << '\n';
  return kRefused;
}

namespace {

// Load without printing: the refusal's text, or empty.
std::string Loaded(const std::string& file, Pane& pane, WaveData waveData) {
  pane.PanePath = file;
  FileOrigin origin;
  Status loaded = Status::Ok();
  try {
    loaded = ReadYepFile(Utf8Path(file), waveData, pane.doc, &origin);
  } catch (const std::bad_alloc&) {  // named with what it needs
    return English(NotEnoughMemoryToOpen(Utf8Path(file), EscapedPath(file)));
  }
  if (!loaded.ok()) return EscapedPath(file) + ": " + loaded.message();
  // Set only once the read has succeeded, so a refused file leaves no new origin for Finish to
  // pass on.
  pane.onDisk = std::move(origin);
  return {};
}

}  // namespace

bool Load(const std::string& file, Pane& pane, WaveData waveData) {
  const std::string refusal = Loaded(file, pane, waveData);
  if (!refusal.empty()) Refuse(refusal);
  return refusal.empty();
}

bool LoadSound(const std::string& file, Pane& pane) {
  if (!Load(file, pane, WaveData::Skip)) return false;
  if (const std::string refusal = StructureRefusal(pane.doc.image, pane.doc.index); !refusal.empty()) {
    Refuse(refusal);
    return false;
  }
  return true;
}

std::string LoadedWhole(const std::string& file, Pane& pane) {
  if (std::string refusal = Loaded(file, pane, WaveData::Map); !refusal.empty()) return refusal;
  // Where mapping left parts unread, the file is loaded a second time with its wave data read,
  // before the structure check looks at it.
  if (!pane.doc.image.Unread().empty()) {
    if (std::string refusal = Loaded(file, pane, WaveData::Read); !refusal.empty()) return refusal;
  }
  const Document& doc = pane.doc;
  if (const std::string refusal = StructureRefusal(doc.image, doc.index); !refusal.empty()) {
    return EscapedPath(file) + ": " + refusal;
  }
  return {};
}

bool LoadWhole(const std::string& file, Pane& pane) {
  const std::string refusal = LoadedWhole(file, pane);
  if (!refusal.empty()) Refuse(refusal);
  return refusal.empty();
}

std::size_t Number(const std::string& text, std::string_view what) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
    throw UsageError(std::string(what) + " must be a number: \"" + text + "\"");
  }
  std::size_t value = 0;
  for (char c : text) {
    const std::size_t digit = static_cast<std::size_t>(c - '0');
    // Stops before value * 10 + digit could wrap. With a 64-bit size_t, 1844674407370955161
    // followed by 6 compares with (max - 6) / 10 = 1844674407370955160, which is smaller, so the
    // maximum is returned.
    if (value > (std::numeric_limits<std::size_t>::max() - digit) / 10) return std::numeric_limits<std::size_t>::max();
    value = value * 10 + digit;
  }
  return value;
}

std::size_t VoiceNumber(const std::string& text, std::string_view what) {
  const std::size_t n = Number(text, what);
  // The maximum is what Number gives for a number too large. Zero passes, so a caller that indexes
  // with n - 1 must refuse it first.
  if (n == std::numeric_limits<std::size_t>::max()) throw Refusal("There is no voice " + text + " in this file.");
  return n;
}

int Finish(const Status& status, const Pane& pane, const std::string& out) {
  if (!status.ok()) return Refuse(status.message());
  if (Status size = CheckSizeLimit(pane.doc); !size.ok()) return Refuse(size.message());
  // Null when no load has set an origin in the pane.
  const FileOrigin* readFrom = pane.onDisk ? &*pane.onDisk : nullptr;
  std::optional<Message> notice;
  if (Status written = WriteFileAtomically(Utf8Path(out), pane.doc.image, SystemSaveSteps(), readFrom, &notice);
      !written.ok()) {
    // The wave data left in the file read comes from a file that changed meanwhile: that file
    // is named, not the output, which stays as it was.
    if (const BackingFile* read = pane.doc.image.Backing()) {
      if (const std::error_code e = read->Unchanged()) {
        return Refuse(EscapedPath(pane.PanePath) + ": " + CannotBeRead(e));
      }
    }
    return Refuse(EscapedPath(out) + ": " + written.message());
  }
  if (notice) std::cerr << EscapedPath(out) << ": " << English(*notice) << '\n';
  return kOk;
}

}  // namespace quorvan::cli
