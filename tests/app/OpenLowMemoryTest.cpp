// Opening a file when memory is short: the read is refused with what it needed, and the pane
// keeps its document, unsaved edits and all. The child process that opens it may have only a
// little more address space than it uses already.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <fstream>
#include <regex>

#include "app/OpenFile.h"
#include "tests/support/AsNobody.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/TempDir.h"

namespace quorvan {
namespace {

// The address space the process holds now, in bytes.
std::uint64_t AddressSpace() {
  std::ifstream statm("/proc/self/statm");
  std::uint64_t pages = 0;
  statm >> pages;
  return pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

TEST(OpenLowMemory, AFileTooBigForTheMemoryLeftIsRefusedWithItsNeedAndThePaneStays) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's shadow memory takes the address space a limit would leave";
#endif
  test::TempDir dir;
  // 61 MiB that start as a YEP file does, all but the first bytes a hole in the file.
  const std::filesystem::path big = dir / "big.yep";
  test::WriteText(big, "EVHD");
  std::filesystem::resize_file(big, 61 << 20);
  const std::string result = test::AsNobody([&] {
    Pane pane;  // a pane with a document of its own
    pane.doc = test::BuildDocument(test::TestFile{.voices = {{"Mine"}}, .entries = {{}}});
    pane.PanePath = "/music/mine.yep";
    const Document before = pane.doc;
    const rlimit limit{AddressSpace() + (16 << 20), RLIM_INFINITY};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) return std::string("no limit");
    pane.PanePath = big.string();
    const Status status = LoadPaneFile(pane);
    const bool kept = pane.doc == before && !pane.onDisk;
    return status.message() + (kept ? "" : " (the document changed)");
  });
  EXPECT_EQ(result, "Not enough memory to open big.yep (needs about 69 MB).");
}

}  // namespace
}  // namespace quorvan
