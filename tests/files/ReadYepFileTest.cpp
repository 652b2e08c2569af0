// Reading a file without its wave data, or mapped, and writing such a document back: the
// same answers and the same bytes as with the whole file read, and a clear refusal when the
// file changes under the reader or the writer.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "files/AtomicWrite.h"
#include "files/ReadYepFile.h"
#include "system/CannotBeRead.h"
#include "format/ParseFile.h"
#include "files/DiskFile.h"
#include "format/BlankTemplate.h"
#include "system/PageStorage.h"
#include "format/StructureCheck.h"
#include "ops/ConvertModel.h"
#include "ops/CopyVoice.h"
#include "ops/DeleteVoice.h"
#include "ops/ManyVoices.h"
#include "ops/RenameMove.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/TempDir.h"

namespace quorvan {
namespace {

// Wave data well beyond what a reader takes in one go: voice 1 plays blocks 0 and 2, voice 2
// block 1, voice 3 shares the codes of voice 1. The wave data's length leaves fill bytes.
std::vector<Byte> ThreeVoices(test::ForeignChunks foreign = {}) {
  test::TestFile f;
  f.model = "PSR-A2000";
  const std::uint32_t b0 = test::AddBlock(f, 70000, 1);
  const std::uint32_t b1 = test::AddBlock(f, 30000, 2);
  const std::uint32_t b2 = test::AddBlock(f, 40002, 3);
  f.waves = {{{{.blocks = {b0}, .kind = 8}}}, {{{.blocks = {b1}, .kind = 8}}}, {{{.blocks = {b2}, .kind = 8}}}};
  f.voices = {{"Piano", 63, 0, 0}, {"Strings", 63, 1, 5}, {"Piano 2", 63, 0, 0}};
  f.entries = {{63, 0, 0, {0, 2}}, {63, 1, 5, {1}}};
  return test::WithForeignChunks(test::BuildFile(f), foreign);
}

constexpr test::ForeignChunks kEverywhere{
    .behindFirstVoice = true, .beforeVwdt = true, .beforeVprm = true, .atEnd = true};

Document Read(const std::filesystem::path& file, WaveData waveData) {
  Document doc;
  const Status status = ReadYepFile(file, waveData, doc);
  EXPECT_TRUE(status.ok()) << status.message();
  return doc;
}

// Every byte outside the unread parts, as the file holds it.
void ExpectSameOutsideUnread(const FileImage& image, const std::vector<Byte>& file, const char* name) {
  ASSERT_EQ(image.Length(), file.size()) << name;
  std::size_t from = 0;
  for (const UnreadPart& u : image.Unread()) {
    EXPECT_EQ(u.offset, u.at - 1) << name;
    EXPECT_TRUE(std::equal(file.begin() + from, file.begin() + (u.at - 1), image.Bytes().begin() + from)) << name;
    from = u.at - 1 + u.length;
  }
  EXPECT_TRUE(std::equal(file.begin() + from, file.end(), image.Bytes().begin() + from)) << name;
}

TEST(ReadYepFile, WithoutWaveDataEverythingElseIsAsInTheWholeFile) {
  struct Case {
    const char* name;
    std::vector<Byte> bytes;
    bool leavesSomeUnread;
  };
  const Case cases[] = {
      {"blank file", BlankTemplate(), false},
      {"small wave data, read in passing", test::BuildFile(test::TestFile{.waveData = std::vector<Byte>(100, 7)}),
       false},
      {"large wave data", ThreeVoices(), true},
      {"foreign chunks everywhere", ThreeVoices(kEverywhere), true},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    test::WriteBytes(dir / "f.yep", c.bytes);
    const Document whole = Read(dir / "f.yep", WaveData::Read);
    const Document skipped = Read(dir / "f.yep", WaveData::Skip);
    EXPECT_TRUE(whole.image.Unread().empty()) << c.name;
    EXPECT_EQ(whole.image.Bytes(), c.bytes) << c.name;
    EXPECT_EQ(skipped.index, whole.index) << c.name;
    EXPECT_EQ(ModelText(skipped), ModelText(whole)) << c.name;
    EXPECT_EQ(CheckStructure(skipped.image, skipped.index), CheckStructure(whole.image, whole.index)) << c.name;
    ExpectSameOutsideUnread(skipped.image, c.bytes, c.name);
    ASSERT_EQ(skipped.image.Unread().size(), c.leavesSomeUnread ? 1u : 0u) << c.name;
    if (!c.leavesSomeUnread) continue;
    // The part left unread is wave data and ends where the wave data ends.
    const UnreadPart& u = skipped.image.Unread()[0];
    EXPECT_GE(u.at, whole.index.VwdtData()) << c.name;
    EXPECT_EQ(u.at + u.length, whole.index.VwdtData() + whole.index.VwdtSize) << c.name;
    EXPECT_NE(skipped.image.Backing(), nullptr) << c.name;
  }
}

// A mapped file (large enough for page storage) has every byte of the whole file; where
// the platform cannot map it, it is read as without its wave data.
TEST(ReadYepFile, MappedItHoldsEveryByte) {
  const std::vector<Byte> cases[] = {ThreeVoices(), ThreeVoices(kEverywhere)};
  for (const auto& bytes : cases) {
    ASSERT_GE(bytes.size(), kPageStorageFrom);
    test::TempDir dir;
    test::WriteBytes(dir / "f.yep", bytes);
    const Document whole = Read(dir / "f.yep", WaveData::Read);
    const Document skipped = Read(dir / "f.yep", WaveData::Skip);
    Document mapped = Read(dir / "f.yep", WaveData::Map);
    EXPECT_EQ(mapped.index, whole.index);
    EXPECT_EQ(ModelText(mapped), ModelText(whole));
#ifdef _WIN32
    EXPECT_EQ(mapped.image.Unread(), skipped.image.Unread());
#else
    EXPECT_TRUE(mapped.image.Unread().empty());
#endif
    ExpectSameOutsideUnread(mapped.image, bytes, "mapped");
    // An edit writes its own pages; the file keeps its bytes.
    ASSERT_TRUE(DeleteVoice(mapped, 2).ok());
    Document deleted = whole;
    ASSERT_TRUE(DeleteVoice(deleted, 2).ok());
    ASSERT_TRUE(WriteFileAtomically(dir / "out.yep", mapped.image).ok());
    EXPECT_EQ(test::ReadBytes(dir / "out.yep"),
              std::vector<Byte>(deleted.image.Bytes().begin(), deleted.image.Bytes().end()));
    EXPECT_EQ(test::ReadBytes(dir / "f.yep"), bytes);
  }
}

#ifndef _WIN32
// A mapped file that another program cuts short meanwhile: the run ends with the refusal of
// a changed file, naming it, instead of a bus error.
TEST(ReadYepFile, AMappedFileCutShortMeanwhileIsRefused) {
  test::TempDir dir;
  test::WriteBytes(dir / "f.yep", ThreeVoices());
  const Document mapped = Read(dir / "f.yep", WaveData::Map);
  EXPECT_EXIT(
      {
        std::filesystem::resize_file(dir / "f.yep", 0);
        unsigned sum = 0;
        for (const Byte b : mapped.image.Bytes()) sum += b;  // the touch of a page past the end faults
        std::exit(static_cast<int>(sum % 2) + 10);
      },
      ::testing::ExitedWithCode(1), "f\\.yep: The file cannot be read.\nFile changed while it was read.");
}

// A pass maps file after file over one document's storage: every one is mapped, however
// many there are, and holds its own bytes.
TEST(ReadYepFile, FileAfterFileMappedOverOneDocumentIsMappedEveryTime) {
  test::TempDir dir;
  const std::vector<Byte> files[] = {ThreeVoices(), ThreeVoices(kEverywhere)};
  test::WriteBytes(dir / "0.yep", files[0]);
  test::WriteBytes(dir / "1.yep", files[1]);
  Document doc;
  for (int read = 0; read < 100; ++read) {
    ASSERT_TRUE(ReadYepFileReusing(dir / (std::to_string(read % 2) + ".yep"), WaveData::Map, doc).ok());
    ASSERT_TRUE(doc.image.Unread().empty()) << "read " << read;
    ASSERT_TRUE(std::ranges::equal(doc.image.Bytes(), files[read % 2])) << "read " << read;
  }
}
#endif

// Whatever the parse refuses (or lets pass) in the whole file, it refuses (or lets pass)
// with the same words when the wave data is skipped or the file mapped: a file cut
// anywhere, a trailing byte.
TEST(ReadYepFile, BrokenFilesGetTheSameAnswerEitherWay) {
  const std::vector<Byte> good = ThreeVoices(kEverywhere);
  const Document doc = test::ParseDocument(good);
  struct Case {
    const char* name;
    std::size_t length;
  };
  const Case cases[] = {
      {"inside EVHD's ID", 3},
      {"inside a voice chunk", doc.index.VoicePos[1] + 20},
      {"inside the VWDT header", doc.index.VwdtPos + 5},
      {"inside the wave data", doc.index.VwdtData() + 90000},
      {"inside VPRM", doc.index.VprmData() + 30},
      {"one byte short", good.size() - 1},
      {"one byte more", good.size() + 1},
      {"a chunk's worth more", good.size() + 8},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  // And every length within 9 bytes of a chunk's start, its data's end or the file's end.
  std::vector<std::size_t> edges = {doc.index.VwdtPos - 1, doc.index.VwdtData() - 1 + doc.index.VwdtSize,
                                    doc.index.VprmPos - 1, good.size()};
  for (Pos p : doc.index.VoicePos) edges.push_back(p - 1);
  for (std::size_t edge : edges) {
    for (std::size_t d = 0; d <= 18; ++d) {
      if (edge + d >= 9) all.push_back({"near a chunk edge", edge + d - 9});
    }
  }
  for (const auto& c : all) {
    test::TempDir dir;
    std::vector<Byte> bytes = good;
    bytes.resize(c.length, 0);
    test::WriteBytes(dir / "f.yep", bytes);
    Document whole;
    const Status a = ReadYepFile(dir / "f.yep", WaveData::Read, whole);
    for (const WaveData other : {WaveData::Skip, WaveData::Map}) {
      Document read;
      const Status b = ReadYepFile(dir / "f.yep", other, read);
      EXPECT_EQ(a.ok(), b.ok()) << c.name << ", length " << c.length;
      EXPECT_EQ(a.message(), b.message()) << c.name << ", length " << c.length;
      EXPECT_EQ(b.code(), a.ok() ? StatusCode::Ok : StatusCode::BadFile) << c.name << ", length " << c.length;
      if (a.ok()) {
        EXPECT_EQ(read.index, whole.index) << c.name;
      }
    }
  }
}

// One document read into file after file, reusing its storage: each read gives exactly what
// a fresh read of that file gives, whatever the file before it left in the storage (a larger
// or smaller file, wave data that was read, a refusal), and a refusal leaves it empty.
TEST(ReadYepFile, AReusedDocumentGivesWhatAFreshReadGives) {
  const std::vector<Byte> large = ThreeVoices(kEverywhere);
  std::vector<Byte> broken = large;
  broken.resize(test::ParseDocument(large).index.VprmData() + 30);
  struct Step {
    const char* name;
    const char* file;  // written in the folder when it has bytes
    std::vector<Byte> bytes;
    WaveData waveData;
  };
  const Step steps[] = {
      {"large, whole", "a.yep", large, WaveData::Read},
      {"smaller, without wave data", "b.yep", test::BuildFile(test::TestFile{.waveData = std::vector<Byte>(100, 7)}),
       WaveData::Skip},
      {"large without wave data over the smaller", "a.yep", large, WaveData::Skip},
      {"broken after a good one", "c.yep", broken, WaveData::Skip},
      {"blank after a broken one", "d.yep", BlankTemplate(), WaveData::Skip},
      {"large without wave data after it was read whole", "e.yep", ThreeVoices(), WaveData::Skip},
      {"missing", "none.yep", {}, WaveData::Skip},
      {"large, whole, after a refusal", "a.yep", large, WaveData::Read},
      {"large, mapped, over the whole one", "e.yep", ThreeVoices(), WaveData::Map},
      {"large, mapped, over the other mapped one", "a.yep", large, WaveData::Map},
      {"smaller, without wave data, over the mapped one", "b.yep",
       test::BuildFile(test::TestFile{.waveData = std::vector<Byte>(100, 7)}), WaveData::Skip},
      {"broken, mapped", "c.yep", broken, WaveData::Map},
      {"large, whole, after a mapped refusal", "a.yep", large, WaveData::Read},
  };
  test::TempDir dir;
  Document reused;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    if (!s.bytes.empty()) test::WriteBytes(dir / s.file, s.bytes);
    Document fresh;
    const Status a = ReadYepFile(dir / s.file, s.waveData, fresh);
    const Status b = ReadYepFileReusing(dir / s.file, s.waveData, reused);
    EXPECT_EQ(b.ok(), a.ok());
    EXPECT_EQ(b.message(), a.message());
    if (!a.ok()) {
      EXPECT_TRUE(reused == Document{});
      continue;
    }
    EXPECT_TRUE(reused == fresh);
    EXPECT_EQ(reused.image.Unread(), fresh.image.Unread());
    EXPECT_EQ(CheckStructure(reused.image, reused.index), CheckStructure(fresh.image, fresh.index));
    ExpectSameOutsideUnread(reused.image, s.bytes, s.name);
  }

  // A smaller file goes into the storage the larger one left.
  ASSERT_TRUE(ReadYepFileReusing(dir / "a.yep", WaveData::Skip, reused).ok());
  const Byte* storage = reused.image.Bytes().data();
  ASSERT_TRUE(ReadYepFileReusing(dir / "d.yep", WaveData::Skip, reused).ok());
  EXPECT_EQ(reused.image.Bytes().data(), storage);
  EXPECT_EQ(reused.image.Bytes(), BlankTemplate());
}

// A change of the file after it was opened: shorter, longer, or rewritten later with the
// same length. Reading the rest, or checking it, says so.
struct Change {
  const char* name;
  std::function<void(const std::filesystem::path&, std::vector<Byte>)> make;
  bool replaced = false;  // another file in its place
};

std::vector<Change> Changes() {
  return {
      {"shorter",
       [](const std::filesystem::path& p, std::vector<Byte> b) {
         b.resize(b.size() / 2);
         test::WriteBytes(p, b);
       }},
      {"longer",
       [](const std::filesystem::path& p, std::vector<Byte> b) {
         b.resize(b.size() + 4, 0);
         test::WriteBytes(p, b);
       }},
      {"rewritten later",
       [](const std::filesystem::path& p, std::vector<Byte> b) {
         const auto time = std::filesystem::last_write_time(p);
         b[b.size() / 2] ^= 0xFF;
         test::WriteBytes(p, b);
         std::filesystem::last_write_time(p, time + std::chrono::seconds(2));
       }},
      {"replaced by another file of the same length and time",
       [](const std::filesystem::path& p, std::vector<Byte> b) {
         const auto time = std::filesystem::last_write_time(p);
         b[b.size() / 2] ^= 0xFF;
         std::filesystem::path other = p;
         other += ".new";
         test::WriteBytes(other, b);
         std::filesystem::last_write_time(other, time);
         std::filesystem::rename(other, p);
       },
       true},
  };
}

TEST(DiskFile, NoticesAFileThatChangedAfterItWasOpened) {
  const std::vector<Byte> bytes = ThreeVoices();
  for (const Change& c : Changes()) {
    test::TempDir dir;
    test::WriteBytes(dir / "f.yep", bytes);
    std::error_code error;
    const auto file = DiskFile::Open(dir / "f.yep", error);
    ASSERT_NE(file, nullptr) << c.name;
    EXPECT_EQ(file->Size(), bytes.size());
    EXPECT_FALSE(file->Unchanged()) << c.name;
    EXPECT_FALSE(file->Replaced()) << c.name;
    c.make(dir / "f.yep", bytes);
    EXPECT_EQ(file->Unchanged(), BackingFileChanged()) << c.name;
    EXPECT_EQ(file->Replaced(), c.replaced) << c.name;
    std::vector<Byte> tail(100);
    if (std::string(c.name) == "shorter") {
      EXPECT_EQ(file->ReadAt(bytes.size() - 100, tail), BackingFileChanged());
    }
  }
}

// Files no reader should wait on or store: each is refused with its reason before a byte of
// it is kept, whichever way it is read.
TEST(ReadYepFile, RefusesWhatIsNoRegularFileOrTooLongBeforeStoringIt) {
  struct Case {
    const char* name;
    std::function<std::filesystem::path(const test::TempDir&)> make;  // the file to read
    std::string reason;                                               // the refusal's second line
    StatusCode code;
  };
  const auto sparse = [](std::uint64_t length, bool yep) {
    return [=](const test::TempDir& d) {
      const std::filesystem::path p = d / "long.yep";
      test::WriteText(p, yep ? "EVHD" : "RIFF");
      std::filesystem::resize_file(p, length);
      return p;
    };
  };
  const Case cases[] = {
      {"longer than any YEP file", sparse(kLongestReadable + 1, true),
       "Too large for a YEP file: " + std::to_string(kLongestReadable + 1) + " bytes.", StatusCode::CannotBeRead},
#ifndef _WIN32  // MinGW's resize_file stops at 2 GiB
      {"100 GB", sparse(std::uint64_t{100} << 30, true), "Too large for a YEP file: 107374182400 bytes.",
       StatusCode::CannotBeRead},
#endif
      {"a foreign file of the longest length", sparse(kLongestReadable, false), "The file does not begin with EVHD.",
       StatusCode::BadFile},
#ifdef _WIN32
      {"the NUL device", [](const test::TempDir&) { return std::filesystem::path(L"NUL"); }, "Not a regular file.",
       StatusCode::CannotBeRead},
#else
      {"a character device", [](const test::TempDir&) { return std::filesystem::path("/dev/null"); },
       "Not a regular file.", StatusCode::CannotBeRead},
      {"no file", [](const test::TempDir& d) { return d / "none.yep"; }, "No such file or directory.",
       StatusCode::CannotBeRead},
#endif
  };
  for (const Case& c : cases) {
    for (const WaveData waveData : {WaveData::Read, WaveData::Skip, WaveData::Map}) {
      SCOPED_TRACE(c.name);
      test::TempDir dir;
      const std::filesystem::path file = c.make(dir);
      Document doc;
      const Status status = ReadYepFileReusing(file, waveData, doc);
      ASSERT_FALSE(status.ok());
      EXPECT_EQ(status.message().substr(status.message().find('\n') + 1), c.reason);
      EXPECT_EQ(status.code(), c.code);
      // The first line the command line's own refusals of an unreadable file begin with too.
      const bool parsed = c.reason == "The file does not begin with EVHD.";
      EXPECT_EQ(status.message().substr(0, status.message().find('\n')),
                parsed ? std::string(kBadFile) : std::string(kCannotBeRead));
      EXPECT_EQ(doc.image.ReleaseStorage().capacity(), 0u) << "storage was taken for the file";
    }
  }
}

#ifndef _WIN32
// A FIFO has no length and may never be written to: opening it must not wait for a writer.
// (Should it wait, the writer opened here after a while lets it go on, to fail the test.)
TEST(ReadYepFile, AFifoIsRefusedAtOnce) {
  test::TempDir dir;
  const std::filesystem::path fifo = dir / "p.yep";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  std::thread writer([&] {
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  });
  Document doc;
  const Status status = ReadYepFile(fifo, WaveData::Skip, doc);
  writer.join();
  EXPECT_EQ(status.message(), "The file cannot be read.\nNot a regular file.");
  EXPECT_EQ(status.code(), StatusCode::CannotBeRead);
}
#endif

// An edit of the document read without its wave data, written back, gives exactly the bytes
// of the same edit on the whole file.
TEST(ReadYepFile, EditsWrittenWithoutWaveDataGiveTheSameBytes) {
  struct Case {
    const char* name;
    std::function<Status(Document&)> edit;
  };
  bool changed = false;
  const Case cases[] = {
      {"no edit", [](Document&) { return Status::Ok(); }},
      {"rename", [&](Document& d) { return RenameVoice(d, 2, "Violins", changed); }},
      {"move", [](Document& d) { return MoveVoice(d, 1, 3); }},
      {"convert", [](Document& d) { return ConvertModel(d); }},
      {"delete, wave data cut inside and at the end",
       [](Document& d) {
         const Status first = DeleteVoice(d, 3);
         return first.ok() ? DeleteVoice(d, 1) : first;
       }},
      {"delete, the unread part splits", [](Document& d) { return DeleteVoice(d, 2); }},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    test::WriteBytes(dir / "f.yep", ThreeVoices(kEverywhere));
    Document whole = Read(dir / "f.yep", WaveData::Read);
    Document skipped = Read(dir / "f.yep", WaveData::Skip);
    ASSERT_TRUE(c.edit(whole).ok()) << c.name;
    ASSERT_TRUE(c.edit(skipped).ok()) << c.name;
    EXPECT_EQ(skipped.index, whole.index) << c.name;
    ASSERT_TRUE(WriteFileAtomically(dir / "out.yep", skipped.image).ok()) << c.name;
    EXPECT_EQ(test::ReadBytes(dir / "out.yep"), whole.image.Bytes()) << c.name;
    // Written over the file it was read from, too.
    ASSERT_TRUE(WriteFileAtomically(dir / "f.yep", skipped.image).ok()) << c.name;
    EXPECT_EQ(test::ReadBytes(dir / "f.yep"), whole.image.Bytes()) << c.name;
  }
}

// A copy into a target read without its wave data gives the bytes of the copy into the whole
// target: blocks the target holds are found in its file and reused, new ones appended.
TEST(ReadYepFile, CopiesIntoATargetWithoutWaveDataGiveTheSameBytes) {
  test::TestFile f;
  f.model = "PSR-A2000";
  const std::uint32_t same = test::AddBlock(f, 30000, 2);  // as block 1 of ThreeVoices
  const std::uint32_t other = test::AddBlock(f, 30000, 9);
  f.waves = {{{{.blocks = {same}, .kind = 8}}}, {{{.blocks = {other}, .kind = 8}}}};
  f.voices = {{"Reused", 10, 0, 0}, {"New", 11, 0, 0}};
  f.entries = {{10, 0, 0, {0}}, {11, 0, 0, {1}}};
  struct Case {
    const char* name;
    std::size_t voice;
    std::uint32_t waveDataGrowth;
  };
  const Case cases[] = {{"a block the target holds", 1, 0}, {"a new block", 2, 30000}};
  for (const auto& c : cases) {
    test::TempDir dir;
    test::WriteBytes(dir / "source.yep", test::BuildFile(f));
    test::WriteBytes(dir / "target.yep", ThreeVoices(kEverywhere));
    const Document source = Read(dir / "source.yep", WaveData::Read);
    Document whole = Read(dir / "target.yep", WaveData::Read);
    Document skipped = Read(dir / "target.yep", WaveData::Skip);
    ASSERT_FALSE(skipped.image.Unread().empty());
    ASSERT_TRUE(CopyVoice(source, c.voice, whole).ok()) << c.name;
    ASSERT_TRUE(CopyVoice(source, c.voice, skipped).ok()) << c.name;
    EXPECT_EQ(whole.index.VwdtSize, test::ParseDocument(ThreeVoices()).index.VwdtSize + c.waveDataGrowth) << c.name;
    EXPECT_EQ(skipped.index, whole.index) << c.name;
    ASSERT_TRUE(WriteFileAtomically(dir / "out.yep", skipped.image).ok()) << c.name;
    EXPECT_EQ(test::ReadBytes(dir / "out.yep"), whole.image.Bytes()) << c.name;
  }
}

// A target that changed before its blocks are compared refuses the copy.
TEST(ReadYepFile, CopyRefusesATargetThatChanged) {
  test::TestFile f;
  f.model = "PSR-A2000";
  const std::uint32_t block = test::AddBlock(f, 30000, 2);
  f.waves = {{{{.blocks = {block}, .kind = 8}}}};
  f.voices = {{"Reused", 10, 0, 0}};
  f.entries = {{10, 0, 0, {0}}};
  test::TempDir dir;
  test::WriteBytes(dir / "target.yep", ThreeVoices());
  const Document source = test::BuildDocument(f);
  Document target = Read(dir / "target.yep", WaveData::Skip);
  test::WriteBytes(dir / "target.yep", std::vector<Byte>(1000, 0));
  const Status status = CopyVoice(source, 1, target);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.message(), "The file cannot be read.\nFile changed while it was read.");
  EXPECT_EQ(status.code(), StatusCode::CannotBeRead);
}

// A copy takes the copied blocks from its source's memory: a source without its wave data is
// a mistake of the caller, and nothing is copied.
TEST(ReadYepFile, ACopysSourceMustBeReadWhole) {
  test::TempDir dir;
  test::WriteBytes(dir / "source.yep", ThreeVoices());
  const Document source = Read(dir / "source.yep", WaveData::Skip);
  Document target = test::BlankDocument();
  const Document before = target;
  EXPECT_THROW((void)CopyVoice(source, 2, target), std::logic_error);
  EXPECT_EQ(target, before);
}

// A command of several voices taken back half way (refused or cancelled) leaves a document
// without its wave data as it was: its unread parts where they stood, its file's bytes
// written back unchanged.
TEST(ReadYepFile, SeveralVoicesTakenBackLeaveTheUnreadPartsInPlace) {
  struct Case {
    const char* name;
    std::function<Status(Document&, const Document&)> command;
  };
  const std::size_t deleteTwo[] = {3, 1};
  const std::size_t copyTwo[] = {1, 99};
  const Case cases[] = {
      {"delete cancelled after the first voice",
       [&](Document& d, const Document&) {
         return DeleteVoices(d, deleteTwo, [](std::size_t done, std::size_t) { return done == 0; });
       }},
      {"copy refused at the second voice",
       [&](Document& d, const Document& source) { return CopyVoices(source, copyTwo, d); }},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    const std::vector<Byte> bytes = ThreeVoices(kEverywhere);
    test::WriteBytes(dir / "f.yep", bytes);
    const Document source = Read(dir / "f.yep", WaveData::Read);
    Document doc = Read(dir / "f.yep", WaveData::Skip);
    const Document before = doc;
    ASSERT_FALSE(c.command(doc, source).ok()) << c.name;
    EXPECT_EQ(doc, before) << c.name;
    ASSERT_TRUE(WriteFileAtomically(dir / "out.yep", doc.image).ok()) << c.name;
    EXPECT_EQ(test::ReadBytes(dir / "out.yep"), bytes) << c.name;
  }
}

// Once the file changed, its unread bytes are refused: nothing is written, an old target
// stays as it was.
TEST(ReadYepFile, WriteRefusesWaveDataOfAFileThatChanged) {
  const std::vector<Byte> bytes = ThreeVoices();
  for (const Change& c : Changes()) {
    test::TempDir dir;
    test::WriteBytes(dir / "f.yep", bytes);
    test::WriteText(dir / "out.yep", "old");
    const Document doc = Read(dir / "f.yep", WaveData::Skip);
    c.make(dir / "f.yep", bytes);
    const Status status = WriteFileAtomically(dir / "out.yep", doc.image);
    ASSERT_FALSE(status.ok()) << c.name;
    EXPECT_NE(status.message().find("File changed while it was read"), std::string::npos) << status.message();
    EXPECT_EQ(test::ReadBytes(dir / "out.yep"), (std::vector<Byte>{'o', 'l', 'd'})) << c.name;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2)
        << c.name << ": no file left behind";
  }
}

}  // namespace
}  // namespace quorvan
