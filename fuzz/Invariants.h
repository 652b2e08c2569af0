#pragma once
// The checks every harness makes after running a path of the core on a fuzzed file. A check
// that fails prints what broke and aborts, so that libFuzzer keeps the input as a crash.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "format/Document.h"
#include "format/Status.h"

namespace quorvan::fuzz {

[[noreturn]] void Fail(const std::string& what);
inline void Require(bool ok, const char* what) {
  if (!ok) Fail(what);
}

// The document of a fuzzed file, or nullopt when the parse refuses it ("Bad file").
std::optional<Document> OpenFuzzed(std::span<const Byte> bytes);

// True when the deep structure check finds nothing wrong.
bool Sound(const Document& doc);

// A fresh parse of the image gives exactly the kept index and model text.
void RequireInStep(const Document& doc);

// A refused operation left the document byte for byte as it was.
void RequireRefusedUnchanged(const Status& status, const Document& before, const Document& after);

// One top-level chunk as the parse walks it.
struct ChunkRef {
  std::string id;
  Pos pos = 0;
  std::uint64_t span = 0;  // header, data and fill
};

// The top-level chunks of a parsed document, in file order.
std::vector<ChunkRef> Chunks(const Document& doc);

// Every chunk other than VVST, VWDT and VPRM is byte for byte as before, in the same order,
// and so are the bytes behind the last chunk; so the length changed by exactly what the
// voice, wave data and parameter chunks gained or lost, fill bytes included.
void RequireOtherChunksKept(const Document& before, const Document& after);

// The bytes of voice n's whole VVST chunk.
std::vector<Byte> VoiceChunk(const Document& doc, std::size_t n);

// Positions (from 1) where the two images of equal length differ.
std::vector<Pos> ChangedPositions(const Document& before, const Document& after);

}  // namespace quorvan::fuzz
