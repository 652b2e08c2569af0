#include "ListFile.h"

#include <algorithm>

#include "ReadRegularFile.h"
#include "editors/VoiceCodes.h"
#include "format/ParsePane.h"
#include "format/StructureCheck.h"
#include "ops/DeleteVoice.h"

namespace quorvan {
namespace {

// A message of several lines on one: its first line break becomes ": " ("Bad file: The file
// does not begin with EVHD."), any further one a blank.
std::string OneLine(std::string text) {
  if (const auto lf = text.find('\n'); lf != std::string::npos) text.replace(lf, 1, ": ");
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

std::uint64_t Freed(const Document& doc, std::size_t n) {
  Document after = doc;
  if (!DeleteVoice(after, n).ok()) return 0;
  return doc.image.Length() - after.image.Length();
}

void ListDocument(const Document& doc, LibraryFile& file) {
  file.model = doc.model;
  file.voices.reserve(doc.index.VoiceCount());
  for (std::size_t n = 1; n <= doc.index.VoiceCount(); ++n) {
    const CodeTexts codes = VoiceCodeTexts(doc, n);
    file.voices.push_back({n, codes.msb + "-" + codes.lsb + "-" + codes.pc, VoiceName(doc.image, doc.index, n), Freed(doc, n)});
  }
}

}  // namespace

std::string ReadWholeVoiceFile(LibraryFile& file, Document& doc) {
  file.voices.clear();
  if (const std::error_code ec = StampOf(file.path, file.stamp)) return "cannot be read: " + ec.message();
  std::vector<Byte> bytes;
  if (const std::error_code ec = ReadRegularFile(file.path, bytes)) {
    return ec == std::errc::invalid_argument ? "not a regular file" : "cannot be read: " + ec.message();
  }
  FileImage image(std::move(bytes));
  ParseResult parsed = ParsePane(image);
  if (!parsed.index) return OneLine(parsed.error);
  doc = Document{std::move(image), std::move(*parsed.index), std::move(parsed.model)};
  if (std::string refusal = StructureRefusal(doc.image, doc.index); !refusal.empty()) return OneLine(refusal);
  ListDocument(doc, file);
  return {};
}

std::string ListFile(LibraryFile& file) {
  Document doc;
  return ReadWholeVoiceFile(file, doc);
}

}  // namespace quorvan
