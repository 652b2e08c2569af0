#include "LargeFile.h"

#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>

#include "app/Startup.h"
#include "format/Model.h"

namespace quorvan::bench {
namespace {

// Differs between processes, so that two benchmark runs at once never share (and overwrite)
// each other's files.
const std::string& RunToken() {
  // Drawn once per process, so all its files carry the same token.
  static const std::string token = std::to_string(std::random_device{}());
  return token;
}

}  // namespace

LargeFileShape SixtyMiB() { return {}; }

LargeFileShape SixtyFourMiB() {
  LargeFileShape shape;
  shape.blockBytes = 2118;
  return shape;
}

LargeFileShape S650NearLimit() {
  LargeFileShape shape;
  shape.model = "PSR-S650";
  shape.blocks = 6000;
  shape.blockBytes = 2208;
  return shape;
}

LargeFileShape A2000FifteenMiB() {
  LargeFileShape shape = S650NearLimit();
  shape.model = "PSR-A2000";
  shape.blockBytes = 2048;
  return shape;
}

LargeFileShape EightMiB() {
  LargeFileShape shape;
  shape.voices = 100;
  shape.entries = 99;
  shape.waves = 800;
  shape.blocks = 3000;
  shape.blockBytes = 2700;
  return shape;
}

LargeFileShape SixtyMiBWithRoom() { return WithRoomFor(SixtyMiB(), 100); }

LargeFileShape WithRoomFor(LargeFileShape shape, std::size_t voices) {
  // The counts are unsigned, so voices must stay below shape.entries. Lowering both equally keeps
  // the surplus voice: 1000 and 999 become 900 and 899 for 100.
  shape.voices -= voices;
  shape.entries -= voices;
  return shape;
}

const Document& LargeDocument(ShapeOf shape) {
  static std::map<ShapeOf, Document> docs;
  // Parses only when the key is new. Map nodes do not move, so references returned earlier stay
  // valid as more shapes are added.
  auto [at, fresh] = docs.try_emplace(shape);
  if (fresh) at->second = test::ParseDocument(BuildLargeFile(shape()));
  return at->second;
}

test::TestFile LargeTestFile(const LargeFileShape& shape) {
  // Zero entries would divide by zero below, and with a single block a header's second block would
  // be its first again.
  if (shape.entries == 0 || shape.voices < shape.entries || shape.blocks < 2) {
    throw std::invalid_argument("large file: needs entries, a voice per entry and two blocks");
  }
  test::TestFile f;
  f.model = shape.model;
  const bool a2000 = shape.model == "PSR-A2000";

  std::vector<std::uint32_t> block(shape.blocks);
  f.waveData.reserve(shape.blocks * shape.blockBytes);
  for (std::size_t b = 0; b < shape.blocks; ++b) block[b] = test::AddBlock(f, shape.blockBytes, static_cast<Byte>(b));

  // Header h plays block h mod blocks, so later headers share the blocks of earlier ones;
  // every eighth header has a second block.
  std::size_t h = 0;
  f.waves.resize(shape.waves);
  for (auto& wave : f.waves) {
    for (std::size_t k = 0; k < shape.headersPerWave; ++k, ++h) {
      test::TestHeader header;
      header.blocks = {block[h % shape.blocks]};
      if (h % 8 == 7) header.blocks.push_back(block[(h + 1) % shape.blocks]);
      const bool looped = h % 2 == 0;
      header.kind = static_cast<Byte>(a2000 ? (looped ? 10 : 8) : (looped ? 12 : 11));
      // Keeps v40 <= v32 < v36 for every h. Header 3000 gets 48000, 48016 and, as 3000 mod 2048 is
      // 952, v40 = 15232.
      header.v32 = static_cast<std::uint32_t>(16 * (h % 4096));
      header.v36 = static_cast<std::uint32_t>(16 * (h % 4096 + 1));
      header.v40 = static_cast<std::uint32_t>(16 * (h % 2048));
      wave.headers.push_back(std::move(header));
    }
  }

  // Each entry plays its own run of waves and one wave that another entry plays as well.
  const std::size_t own = shape.waves / shape.entries;
  for (std::size_t i = 0; i < shape.entries; ++i) {
    test::TestEntry entry;
    entry.msb = 63;
    // lsb and pc together number the entries in base 128: entry 998 gets lsb 7 and pc 102.
    entry.lsb = static_cast<Byte>(i / 128);
    entry.pc = static_cast<Byte>(i % 128);
    for (std::size_t w = 0; w < own; ++w) entry.waves.push_back(static_cast<std::uint16_t>(i * own + w));
    // With 8000 waves and 999 entries own is 8, so entry 1 runs over waves 8 to 15 and adds wave
    // 45, which lies in entry 5's run of 40 to 47.
    entry.waves.push_back(static_cast<std::uint16_t>((i * 37 + own) % shape.waves));
    entry.itemSize = 12;
    f.entries.push_back(std::move(entry));
  }
  for (std::size_t v = 0; v < shape.voices; ++v) {
    const test::TestEntry& entry = f.entries[v < shape.entries ? v : 0];
    f.voices.push_back({"Voice " + std::to_string(v + 1), entry.msb, entry.lsb, entry.pc});
  }
  return f;
}

std::vector<Byte> BuildLargeFile(const LargeFileShape& shape) { return test::BuildFile(LargeTestFile(shape)); }

// The temporary vector lives until the delegated constructor returns, so the span it receives
// stays valid throughout the write.
LargeFileOnDisk::LargeFileOnDisk(const LargeFileShape& shape, const std::string& name)
    : LargeFileOnDisk(BuildLargeFile(shape), name) {}

LargeFileOnDisk::LargeFileOnDisk(std::span<const Byte> bytes, const std::string& name)
    : path_(std::filesystem::temp_directory_path() / ("quorvan-bench-" + RunToken() + "-" + name + ".yep")) {
  std::ofstream out(path_, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path_.string());
}

LargeFileOnDisk::~LargeFileOnDisk() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove(path_, ec);
}

const std::filesystem::path& LargeFilePath(ShapeOf shape) {
  static std::map<ShapeOf, std::unique_ptr<LargeFileOnDisk>> files;
  auto& file = files[shape];
  // The lookup above has already inserted the empty slot, so size() counts it and the first file
  // is file-1.
  if (!file) file = std::make_unique<LargeFileOnDisk>(shape(), "file-" + std::to_string(files.size()));
  return file->path();
}

const std::filesystem::path& BlankA2000Path() {
  static const LargeFileOnDisk file(
      [] {
        const Pane blank = BlankPane(Model::A2000);
        const auto bytes = blank.doc.image.Take(1, blank.doc.image.Length());
        return std::vector<Byte>(bytes.begin(), bytes.end());
      }(),
      "blank-a2000");
  return file.path();
}

std::string FirstVoices(std::size_t count) {
  std::string list = "1";
  for (std::size_t n = 2; n <= count; ++n) {
    list += ',';
    list += std::to_string(n);
  }
  return list;
}

}  // namespace quorvan::bench
