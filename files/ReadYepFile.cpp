#include "ReadYepFile.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "DiskFile.h"
#include "system/SystemFiles.h"
#include "format/Chunk.h"
#include "format/ImageBuilder.h"
#include "system/PageStorage.h"
#include "system/Utf8Path.h"
#include "text/EscapedText.h"
#include "format/ParseFile.h"

namespace quorvan {
namespace {

// Reads a file front to back into `bytes`, leaving out what it is told to skip. The bytes
// from 0 up to `done` are read or skipped.
class FrontToBack {
 public:
  FrontToBack(const DiskFile& file, ImageBytes& bytes) : file_(file), bytes_(bytes) {}

  // Reads up to offset `end` (at most the file's end), and some way beyond, so that small
  // chunks one behind the other cost one read.
  std::error_code ReadTo(std::uint64_t end) {
    const std::uint64_t size = bytes_.size();
    if (std::min(end, size) <= done_) return {};
    const std::uint64_t to = std::min(size, std::max(end, done_ + kReadAhead));
    const std::error_code error = file_.ReadAt(done_, std::span<Byte>(bytes_).subspan(done_, to - done_));
    done_ = to;
    return error;
  }

  // Leaves the bytes up to `end` unread (those not read already): the part they make.
  UnreadPart SkipTo(std::uint64_t end) {
    if (end <= done_) return {};
    const UnreadPart part{static_cast<Pos>(done_ + 1), static_cast<std::size_t>(end - done_), done_};
    done_ = end;
    return part;
  }

 private:
  static constexpr std::uint64_t kReadAhead = 64 * 1024;
  const DiskFile& file_;
  ImageBytes& bytes_;
  std::uint64_t done_ = 0;
};

template <class Bytes>
bool IdIs(const Bytes& bytes, std::uint64_t at, std::string_view id) {
  return std::equal(id.begin(), id.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// Walks the chunks as the parse does, reading each one but for the wave data's. Whatever
// the parse would refuse (a cut-short header, a chunk past the end) ends the walk with the
// rest of the file read, so that the parse sees the same bytes it would see in the whole file.
std::error_code ReadAllButWaveData(FrontToBack& reader, const ImageBytes& bytes, std::vector<UnreadPart>& unread) {
  const std::uint64_t length = bytes.size();
  if (std::error_code e = reader.ReadTo(kChunkHeaderSize)) return e;
  if (length < kChunkHeaderSize || !IdIs(bytes, 0, "EVHD")) return reader.ReadTo(length);
  std::uint64_t w = ChunkSpan(ReadBE32(bytes.data() + 4));
  while (w < length) {
    if (std::error_code e = reader.ReadTo(w + kChunkHeaderSize)) return e;
    if (w + kChunkHeaderSize > length) break;
    const std::uint32_t size = ReadBE32(bytes.data() + w + 4);
    if (w + kChunkHeaderSize + size > length) break;
    if (unread.empty() && IdIs(bytes, w, "VWDT")) {
      const UnreadPart part = reader.SkipTo(w + kChunkHeaderSize + size);
      if (part.length != 0) unread.push_back(part);
    }
    if (std::error_code e = reader.ReadTo(w + ChunkSpan(size))) return e;
    w += ChunkSpan(size);
  }
  return reader.ReadTo(length);
}

// Reads into `bytes` (its storage reused: what it held is overwritten only where the file is
// read). A refusal gives the storage back in `bytes`, emptied.
// Whether `source` may be read into an image: not longer than any YEP file can be, and
// beginning as one does (the parse's refusal of its first bytes otherwise).
Status CheckBeforeReading(const DiskFile& source) {
  if (source.Size() > kLongestReadable) {
    return Status::Fail(StatusCode::CannotBeRead, Said(MessageId::TooLargeToRead, {Number(source.Size())}));
  }
  std::vector<Byte> first(static_cast<std::size_t>(std::min<std::uint64_t>(source.Size(), 4)));
  if (const std::error_code e = source.ReadAt(0, first))
    return Status::Fail(StatusCode::CannotBeRead, Said(MessageId::CannotBeRead, {Text(e.message())}));
  if (first.size() == 4 && IdIs(first, 0, "EVHD")) return Status::Ok();
  return Status::Fail(StatusCode::BadFile, BadFileMessage(ParseFile(FileImage(first))));
}

Status ReadInto(const std::filesystem::path& file, WaveData waveData, ImageBytes& bytes, Document& doc,
                FileOrigin* origin) {
  const auto cannot = [](const std::error_code& e) {
    return Status::Fail(StatusCode::CannotBeRead, Said(MessageId::CannotBeRead, {Text(e.message())}));
  };
  // A mapping takes the place of page storage; any other read is best served by calloc's,
  // which reuses what earlier images gave back.
  const bool map = waveData == WaveData::Map || waveData == WaveData::MapForPass;
  const ImageStorageKind kind = map ? ImageStorageKind::Pages : ImageStorageKind::Calloc;
  if (bytes.get_allocator().kind != kind) bytes = ImageBytes(ImageAllocator<Byte>(kind));
  bytes.clear();
  std::shared_ptr<DiskFile> source;
  std::vector<UnreadPart> unread;
  // Another program saving the file (a new file renamed in its place) while it is read leaves
  // the bytes read whole, but those of the file replaced: the new one is read, once.
  for (bool again = true;; again = false) {
    bytes.clear();
    unread.clear();
    std::error_code error;
    source = DiskFile::Open(file, error);
    if (!source) return cannot(error);
    if (Status checked = CheckBeforeReading(*source); !checked.ok()) {
      if (again && source->Replaced()) continue;  // another file in its place meanwhile: that one is read
      return checked;
    }
    const std::size_t size = static_cast<std::size_t>(source->Size());
    bytes.reserve(size + GrowthRoom(size));  // copies grow in place
    bytes.resize(size);                      // writes nothing: fresh storage stays untouched
    const bool pages = bytes.get_allocator().FromPages(bytes.capacity());  // which a mapping may take
    const CutShort cutShort = waveData == WaveData::MapForPass ? CutShort::ReadsZeros : CutShort::EndsRun;
    if (map && pages && MapFileOver(source->Stream(), size, bytes.data(), EscapedPath(Utf8Text(file)), cutShort)) {
      // every byte is in place
    } else if (waveData == WaveData::Read) {
      error = source->ReadAt(0, bytes);
    } else {
      FrontToBack reader(*source, bytes);
      error = ReadAllButWaveData(reader, bytes, unread);
    }
    if (!error) error = source->Intact();
    if (!error) error = source->Unchanged();
    if (!error) break;
    // Another file under its name now (the name's device and file number against those of the
    // file opened): that one is read, once. Where the file does not stay open, each read and
    // check opens what the name names, and meets the new file that way too.
    if (again && source->Replaced()) continue;
    bytes.clear();
    return cannot(error);
  }

  const FileIdentity identity = source->Identity();
  if (unread.empty()) source.reset();  // the file closes when nothing is left in it
  FileImage image(std::move(bytes), std::move(source), std::move(unread));
  ParseResult parsed = ParseFile(image);
  if (!parsed.index) {
    bytes = image.ReleaseStorage();
    bytes.clear();
    return Status::Fail(StatusCode::BadFile, BadFileMessage(parsed));
  }
  doc = Document{std::move(image), std::move(*parsed.index)};
  if (origin) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::weakly_canonical(file, ec);
    *origin = {ec ? file : std::move(absolute), identity};
  }
  return Status::Ok();
}

// What a read of `file` takes, in MB of 2^20 bytes rounded up; 0 when its length cannot be known.
std::uint64_t MegabytesNeeded(const std::filesystem::path& file) {
  FileIdentity identity;
  const std::uint64_t needs =
      IdentityOf(file, identity) ? 0 : identity.size + GrowthRoom(static_cast<std::size_t>(identity.size));
  return (needs + (1 << 20) - 1) >> 20;
}

}  // namespace

std::string MegabytesToOpen(const std::filesystem::path& file) { return std::to_string(MegabytesNeeded(file)) + " MB"; }

Message NotEnoughMemoryToOpen(const std::filesystem::path& file, const std::string& name) {
  return Said(MessageId::NoMemoryToOpen, {Text(name), Number(MegabytesNeeded(file))});
}

std::error_code ReadFileIntact(const Document& doc) {
  if (const auto* read = dynamic_cast<const DiskFile*>(doc.image.Backing())) return read->Intact();
  return MappedFileChanged(doc.image.Bytes().data()) ? BackingFileChanged() : std::error_code();
}

Status ReadYepFile(const std::filesystem::path& file, WaveData waveData, Document& doc, FileOrigin* origin) {
  ImageBytes bytes;
  return ReadInto(file, waveData, bytes, doc, origin);
}

Status ReadYepFileReusing(const std::filesystem::path& file, WaveData waveData, Document& doc) {
  ImageBytes bytes = doc.image.ReleaseStorage();
  doc = Document{};
  const Status read = ReadInto(file, waveData, bytes, doc, nullptr);
  if (!read.ok()) doc.image = FileImage(std::move(bytes));
  return read;
}

}  // namespace quorvan
