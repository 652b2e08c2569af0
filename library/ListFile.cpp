#include "ListFile.h"

#include <algorithm>

#include "files/ReadYepFile.h"
#include "editors/VoiceCodes.h"
#include "format/ParseFile.h"
#include "ops/VoiceSizes.h"

namespace quorvan {
namespace {

constexpr std::string_view kCannotRead = "cannot be read: ";

// A refusal of several lines on one: "Bad file: The file does not begin with EVHD.", and a
// file that cannot be read as "cannot be read: No such file or directory."
Status OneLine(StatusCode code, std::string text) {
  if (code == StatusCode::CannotBeRead) text = std::string(kCannotRead) + text.substr(text.find('\n') + 1);
  if (const auto lf = text.find('\n'); lf != std::string::npos) text.replace(lf, 1, ": ");
  std::replace(text.begin(), text.end(), '\n', ' ');
  return Status::Fail(code, Text(std::move(text)));
}

template <class Reader>
Status Read(LibraryFile& file, Reader read, Document& doc, HeaderList* list = nullptr) {
  file.voices.clear();
  if (const std::error_code ec = StampOf(file.path, file.stamp)) {
    return Status::Fail(StatusCode::CannotBeRead, Text(std::string(kCannotRead) + ec.message() + "."));
  }
  if (const Status status = read(file.path, doc); !status.ok()) return OneLine(status.code(), status.message());
  // The structure check's refusal, and otherwise the freed figures from the tables (no wave
  // data): one check for both.
  const FreedSizes sizes(doc);
  if (!sizes.Refusal().empty()) return OneLine(StatusCode::Refused, sizes.Refusal());
  const std::vector<std::size_t>& freed = sizes.PerVoice();
  if (list) *list = *sizes.List();
  file.model = ModelText(doc);
  file.voices.reserve(doc.index.VoiceCount());
  for (std::size_t n = 1; n <= doc.index.VoiceCount(); ++n) {
    const CodeTexts codes = VoiceCodeTexts(doc, n);
    file.voices.push_back(
        {n, codes.msb + "-" + codes.lsb + "-" + codes.pc, VoiceName(doc.image, doc.index, n), freed[n - 1]});
  }
  return Status::Ok();
}

}  // namespace

std::string NotEnoughMemoryToList(const LibraryFile& file) {
  return "cannot be read: there is not enough memory for it (needs about " + MegabytesToOpen(file.path) + ").";
}

Status ReadWholeVoiceFile(LibraryFile& file, Document& doc) {
  return Read(
      file, [](const std::filesystem::path& path, Document& d) { return ReadYepFile(path, WaveData::Read, d); }, doc);
}

Status ReadWholeVoiceFileReusing(LibraryFile& file, Document& scratch) {
  return Read(
      file, [](const std::filesystem::path& path, Document& d) { return ReadYepFileReusing(path, WaveData::Read, d); },
      scratch);
}

Status ListFileForPass(LibraryFile& file, Document& scratch, bool map, HeaderList& list) {
  const WaveData waveData = map ? WaveData::MapForPass : WaveData::Skip;
  return Read(
      file,
      [waveData](const std::filesystem::path& path, Document& d) { return ReadYepFileReusing(path, waveData, d); },
      scratch, &list);
}

Status MapWholeVoiceFileReusing(LibraryFile& file, Document& scratch) {
  Status mapped = Read(
      file,
      [](const std::filesystem::path& path, Document& d) { return ReadYepFileReusing(path, WaveData::MapForPass, d); },
      scratch);
  if (!mapped.ok() || scratch.image.Unread().empty()) return mapped;
  return ReadWholeVoiceFileReusing(file, scratch);  // not mapped: its wave data was left in the file
}

Status ListFile(LibraryFile& file, Document& scratch) {
  return Read(
      file, [](const std::filesystem::path& path, Document& d) { return ReadYepFileReusing(path, WaveData::Skip, d); },
      scratch);
}

Status ListFile(LibraryFile& file) {
  Document scratch;
  return ListFile(file, scratch);
}

}  // namespace quorvan
