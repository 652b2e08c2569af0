#include "ListFile.h"

#include <algorithm>

#include "FileStamp.h"
#include "app/ReadYepFile.h"
#include "editors/VoiceCodes.h"
#include "format/ParsePane.h"
#include "format/StructureCheck.h"
#include "ops/VoiceSizes.h"

namespace quorvan {
namespace {

constexpr std::string_view kCannotRead = "cannot be read: ";

// A refusal of several lines on one: "Bad file: The file does not begin with EVHD.", and a
// file that cannot be read as "cannot be read: No such file or directory."
std::string OneLine(std::string text) {
  constexpr std::string_view unreadable = "The file cannot be read.\n";
  if (text.starts_with(unreadable)) text.replace(0, unreadable.size(), kCannotRead);
  if (const auto lf = text.find('\n'); lf != std::string::npos) text.replace(lf, 1, ": ");
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

std::string Read(LibraryFile& file, WaveData waveData, Document& doc) {
  file.voices.clear();
  if (const std::error_code ec = StampOf(file.path, file.stamp)) return std::string(kCannotRead) + ec.message() + ".";
  // The walk found a regular file; one that has become a FIFO since is not opened (and waited on).
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file.path, ec)) return std::string(kCannotRead) + "not a regular file.";
  if (const Status read = ReadYepFile(file.path, waveData, doc); !read.ok()) return OneLine(read.message());
  if (std::string refusal = StructureRefusal(doc.image, doc.index); !refusal.empty()) return OneLine(refusal);
  const std::vector<std::size_t> freed = FreedPerVoice(doc);  // from the tables, no wave data
  file.model = doc.model;
  file.voices.reserve(doc.index.VoiceCount());
  for (std::size_t n = 1; n <= doc.index.VoiceCount(); ++n) {
    const CodeTexts codes = VoiceCodeTexts(doc, n);
    file.voices.push_back({n, codes.msb + "-" + codes.lsb + "-" + codes.pc, VoiceName(doc.image, doc.index, n), freed[n - 1]});
  }
  return {};
}

}  // namespace

std::string ReadWholeVoiceFile(LibraryFile& file, Document& doc) { return Read(file, WaveData::Read, doc); }

std::string ListFile(LibraryFile& file) {
  Document doc;
  return Read(file, WaveData::Skip, doc);
}

}  // namespace quorvan
