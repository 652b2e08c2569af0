/*
 * Opens fuzzed bytes as a document and compares documents from before and after an operation,
 * aborting at the first difference that is not allowed. The checks end in Fail, so one that
 * returns has passed. The chunk walk and the voice reader need a document that has parsed, which
 * is what OpenFuzzed hands out.
 */
#include "Invariants.h"

#include <cstdio>
#include <cstdlib>

#include "format/Chunk.h"
#include "format/ParseFile.h"
#include "format/StructureCheck.h"

namespace quorvan::fuzz {

void Fail(const std::string& what) {
  std::fprintf(stderr, "INVARIANT BROKEN: %s\n", what.c_str());
  std::abort();
}

std::optional<Document> OpenFuzzed(std::span<const Byte> bytes) {
  Document doc;
  doc.image = FileImage(std::vector<Byte>(bytes.begin(), bytes.end()));
  ParseResult parsed = ParseFile(doc.image);
  if (!parsed.index) {
    // Searching backwards from index 0 can match only at the start, so this is a prefix test.
    Require(parsed.error.rfind(kBadFile, 0) == 0, "a refused parse does not say Bad file first");
    return std::nullopt;
  }
  doc.index = std::move(*parsed.index);
  return doc;
}

bool Sound(const Document& doc) { return CheckStructure(doc.image, doc.index).empty(); }

void RequireInStep(const Document& doc) {
  const ParseResult fresh = ParseFile(doc.image);
  // Has to come before the comparison, which dereferences the index; Fail does not return.
  if (!fresh.index) Fail("the edited image no longer parses: " + fresh.error);
  Require(*fresh.index == doc.index, "a fresh parse differs from the kept index");
}

void RequireRefusedUnchanged(const Status& status, const Document& before, const Document& after) {
  if (status.ok()) return;
  Require(!status.message().empty(), "a refusal without a message");
  Require(after == before, "a refused operation changed the document");
}

std::vector<ChunkRef> Chunks(const Document& doc) {
  std::vector<ChunkRef> chunks;
  const FileImage& image = doc.image;
  Pos w = 1;
  // Positions count from 1, so a single byte left at Length() starts no chunk and falls to the
  // tail comparison.
  while (w < image.Length()) {  // the parse accepted this walk, so every header is whole
    const auto id = image.Take(w, 4);
    const std::uint64_t span = ChunkSpan(image.Read32(w + 4));
    chunks.push_back({std::string(id.begin(), id.end()), w, span});
    w += static_cast<Pos>(span);
  }
  return chunks;
}

void RequireOtherChunksKept(const Document& before, const Document& after) {
  auto others = [](const Document& doc) {
    std::vector<std::vector<Byte>> kept;
    // With no chunks at all, the whole image is compared as tail.
    Pos end = 1;
    for (const ChunkRef& c : Chunks(doc)) {
      end = c.pos + static_cast<Pos>(c.span);
      if (c.id == "VVST" || c.id == "VWDT" || c.id == "VPRM") continue;
      const auto bytes = doc.image.Take(c.pos, c.span);
      kept.emplace_back(bytes.begin(), bytes.end());
    }
    // The count is just an upper bound for what is left, so Take has to stop at the end of the
    // image.
    const auto tail = doc.image.Take(end, doc.image.Length());
    kept.emplace_back(tail.begin(), tail.end());
    return kept;
  };
  Require(others(before) == others(after), "a chunk the operation does not own changed or moved out of order");
}

std::vector<Byte> VoiceChunk(const Document& doc, std::size_t n) {
  // n counts from 1, the vectors from 0; the 8 header bytes are added, a fill byte is not.
  const auto bytes = doc.image.Take(doc.index.VoicePos[n - 1], 8 + std::size_t{doc.index.VoiceSize[n - 1]});
  return {bytes.begin(), bytes.end()};
}

std::vector<Pos> ChangedPositions(const Document& before, const Document& after) {
  // Equal lengths come first, since the loop indexes b by a's size.
  Require(before.image.Length() == after.image.Length(), "the operation changed the file's length");
  std::vector<Pos> changed;
  const auto& a = before.image.Bytes();
  const auto& b = after.image.Bytes();
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) changed.push_back(i + 1);
  }
  return changed;
}

}  // namespace quorvan::fuzz
