#pragma once
// Large, well-formed YEP files for the benchmarks: up to 1000 voices, 999 parameter entries,
// thousands of waves and tens of thousands of sample headers, with shared codes (two voices
// on one entry), waves used by two entries, and wave data blocks used by several headers.
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "format/Codecs.h"
#include "tests/support/FileBuilder.h"

namespace quorvan::bench {

struct LargeFileShape {
  std::string model = "PSR-A2000";
  std::size_t voices = 1000;  // the last one shares the codes of the first
  std::size_t entries = 999;  // voices - 1
  std::size_t waves = 8000;
  std::size_t headersPerWave = 5;
  std::size_t blocks = 30000;     // distinct wave data blocks; the headers share them
  std::size_t blockBytes = 1980;  // even
};

// The numbers of voices 1 to `count` as a command line names them: "1,2,...,count".
std::string FirstVoices(std::size_t count);

// About 60 MiB: 1000 voices, 999 entries, 8000 waves, 40000 headers.
LargeFileShape SixtyMiB();
// The same layout grown to about 64 MiB (just below 67108864 bytes).
LargeFileShape SixtyFourMiB();
// A PSR-S650 file of the same counts with less wave data: 16768016 bytes, just below the
// 16777215 that a PSR-S650 save accepts.
LargeFileShape S650NearLimit();

// A PSR-A2000 file of about 15 MiB with the counts of the PSR-S650 one, which converts into
// a PSR-S650 file below that model's limit.
LargeFileShape A2000FifteenMiB();
// About 8 MiB: 100 voices, 99 entries, 800 waves, 4000 headers.
LargeFileShape EightMiB();
// The 60 MiB file with room for 100 more voices and entries.
LargeFileShape SixtyMiBWithRoom();

// The shape with `voices` fewer voices and as many fewer entries, so that as many can be
// copied into it.
LargeFileShape WithRoomFor(LargeFileShape shape, std::size_t voices);

// A shape by function, so that a benchmark can name its file (BENCHMARK_CAPTURE), and the
// parsed file of that shape, built once per shape.
using ShapeOf = LargeFileShape (*)();
const Document& LargeDocument(ShapeOf shape);

// The file as a builder description, for benchmarks that shape it further; and its bytes.
test::TestFile LargeTestFile(const LargeFileShape& shape);
std::vector<Byte> BuildLargeFile(const LargeFileShape& shape);

// The file written into the temporary folder, removed again when this goes.
class LargeFileOnDisk {
 public:
  LargeFileOnDisk(const LargeFileShape& shape, const std::string& name);
  LargeFileOnDisk(std::span<const Byte> bytes, const std::string& name);
  ~LargeFileOnDisk();
  LargeFileOnDisk(const LargeFileOnDisk&) = delete;
  LargeFileOnDisk& operator=(const LargeFileOnDisk&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The file of that shape in the temporary folder, written once per shape and removed at exit.
const std::filesystem::path& LargeFilePath(ShapeOf shape);

// The blank PSR-A2000 file (`quorvan-cli new --model PSR-A2000`) in the temporary folder,
// written once and removed at exit.
const std::filesystem::path& BlankA2000Path();

}  // namespace quorvan::bench
