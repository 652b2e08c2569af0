#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "library/ListFile.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/TempDir.h"

namespace quorvan {
namespace {

test::TestFile Voices(std::size_t count, std::size_t blockLength) {
  test::TestFile f;
  for (std::size_t i = 0; i < count; ++i) {
    const Byte pc = static_cast<Byte>(100 + i);
    f.voices.push_back({"Voice " + std::to_string(i + 1), 4, 0, pc});
    f.entries.push_back({4, 0, pc, {static_cast<std::uint16_t>(i)}});
    f.waves.push_back({{{{test::AddBlock(f, blockLength, static_cast<Byte>(i + 1))}, 11}}});
  }
  return f;
}

// A scan lists file after file into one document: each file's listing is exactly that of a
// file listed on its own, whatever came before it. Read whole or mapped file after file into
// one document, the same listing, and the document holds every byte of the file.
TEST(ListFile, FileAfterFileInOneDocumentListsAsEachFileAlone) {
  struct Case {
    const char* name;
    std::vector<Byte> bytes;
    StatusCode code;  // Ok: listed
  };
  const Case cases[] = {
      {"large.yep", test::BuildFile(Voices(3, 90000)), StatusCode::Ok},
      {"small.yep", test::BuildFile(Voices(1, 10)), StatusCode::Ok},
      {"broken.yep", {'E', 'V', 'H', 'D'}, StatusCode::BadFile},
      {"again.yep", test::BuildFile(Voices(2, 120000)), StatusCode::Ok},
      {"damaged.yep",
       [] {
         test::TestFile f = Voices(2, 20);
         f.waves[1].headers[0].blocks = {4000};  // behind the wave data
         return test::BuildFile(f);
       }(),
       StatusCode::Refused},
      {"last.yep", test::BuildFile(Voices(4, 50)), StatusCode::Ok},
  };
  test::TempDir dir;
  Document scratch, read, mapped;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteBytes(dir / c.name, c.bytes);
    LibraryFile alone{dir / c.name, c.name, "", {}, {}};
    LibraryFile reused = alone;
    const Status a = ListFile(alone);
    const Status b = ListFile(reused, scratch);
    EXPECT_EQ(b.message(), a.message());
    EXPECT_EQ(a.code(), c.code) << a.message();
    EXPECT_EQ(b.code(), c.code);
    EXPECT_EQ(a.message().find('\n'), std::string::npos) << "one line";
    EXPECT_EQ(reused.model, alone.model);
    EXPECT_EQ(reused.voices, alone.voices);
    for (auto [whole, doc] :
         {std::pair{&ReadWholeVoiceFileReusing, &read}, std::pair{&MapWholeVoiceFileReusing, &mapped}}) {
      LibraryFile file = alone;
      const Status again = whole(file, *doc);
      EXPECT_EQ(again.message(), a.message());
      EXPECT_EQ(again.code(), c.code);
      EXPECT_EQ(file.voices, alone.voices);
      if (c.code != StatusCode::Ok) continue;
      EXPECT_TRUE(doc->image.Unread().empty());
      EXPECT_TRUE(std::ranges::equal(doc->image.Bytes(), c.bytes));
    }
  }
}

}  // namespace
}  // namespace quorvan
