#pragma once
// Large, well-formed YEP files for the benchmarks: up to 1000 voices, 999 parameter entries,
// thousands of waves and tens of thousands of sample headers, with shared codes (two voices
// on one entry), waves used by two entries, and wave data blocks used by several headers.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "format/Codecs.h"
#include "tests/support/FileBuilder.h"

namespace quorvan::bench {

struct LargeFileShape {
  std::string model = "PSR-A2000";
  std::size_t voices = 1000;          // the last one shares the codes of the first
  std::size_t entries = 999;          // voices - 1
  std::size_t waves = 8000;
  std::size_t headersPerWave = 5;
  std::size_t blocks = 30000;         // distinct wave data blocks; the headers share them
  std::size_t blockBytes = 1980;      // even
};

// About 60 MiB: 1000 voices, 999 entries, 8000 waves, 40000 headers.
LargeFileShape SixtyMiB();
// The same layout grown to about 64 MiB (just below 67108864 bytes).
LargeFileShape SixtyFourMiB();

// The file as a builder description, for benchmarks that shape it further; and its bytes.
test::TestFile LargeTestFile(const LargeFileShape& shape);
std::vector<Byte> BuildLargeFile(const LargeFileShape& shape);

// The file written into the temporary folder, removed again when this goes.
class LargeFileOnDisk {
 public:
  LargeFileOnDisk(const LargeFileShape& shape, const std::string& name);
  ~LargeFileOnDisk();
  LargeFileOnDisk(const LargeFileOnDisk&) = delete;
  LargeFileOnDisk& operator=(const LargeFileOnDisk&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace quorvan::bench
