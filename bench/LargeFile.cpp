#include "LargeFile.h"

#include <fstream>
#include <stdexcept>

namespace quorvan::bench {

LargeFileSpec SixtyMiB() { return {}; }

LargeFileSpec SixtyFourMiB() {
  LargeFileSpec spec;
  spec.blockBytes = 2118;
  return spec;
}

test::TestFile LargeTestFile(const LargeFileSpec& spec) {
  if (spec.entries == 0 || spec.voices < spec.entries || spec.blocks < 2) {
    throw std::invalid_argument("large file: needs entries, a voice per entry and two blocks");
  }
  test::TestFile f;
  f.model = spec.model;
  const bool a2000 = spec.model == "PSR-A2000";

  std::vector<std::uint32_t> block(spec.blocks);
  f.waveData.reserve(spec.blocks * spec.blockBytes);
  for (std::size_t b = 0; b < spec.blocks; ++b) block[b] = test::AddBlock(f, spec.blockBytes, static_cast<Byte>(b));

  // Header h plays block h mod blocks, so later headers share the blocks of earlier ones;
  // every eighth header has a second block.
  std::size_t h = 0;
  f.waves.resize(spec.waves);
  for (auto& wave : f.waves) {
    for (std::size_t k = 0; k < spec.headersPerWave; ++k, ++h) {
      test::TestHeader header;
      header.blocks = {block[h % spec.blocks]};
      if (h % 8 == 7) header.blocks.push_back(block[(h + 1) % spec.blocks]);
      const bool looped = h % 2 == 0;
      header.kind = static_cast<Byte>(a2000 ? (looped ? 10 : 8) : (looped ? 12 : 11));
      header.v32 = static_cast<std::uint32_t>(16 * (h % 4096));
      header.v36 = static_cast<std::uint32_t>(16 * (h % 4096 + 1));
      header.v40 = static_cast<std::uint32_t>(16 * (h % 2048));
      wave.headers.push_back(std::move(header));
    }
  }

  // Each entry plays its own run of waves and one wave that another entry plays as well.
  const std::size_t own = spec.waves / spec.entries;
  for (std::size_t i = 0; i < spec.entries; ++i) {
    test::TestEntry entry;
    entry.msb = 63;
    entry.lsb = static_cast<Byte>(i / 128);
    entry.pc = static_cast<Byte>(i % 128);
    for (std::size_t w = 0; w < own; ++w) entry.waves.push_back(static_cast<std::uint16_t>(i * own + w));
    entry.waves.push_back(static_cast<std::uint16_t>((i * 37 + own) % spec.waves));
    entry.itemSize = 12;
    f.entries.push_back(std::move(entry));
  }
  for (std::size_t v = 0; v < spec.voices; ++v) {
    const test::TestEntry& entry = f.entries[v < spec.entries ? v : 0];
    f.voices.push_back({"Voice " + std::to_string(v + 1), entry.msb, entry.lsb, entry.pc});
  }
  return f;
}

std::vector<Byte> BuildLargeFile(const LargeFileSpec& spec) { return test::BuildFile(LargeTestFile(spec)); }

LargeFileOnDisk::LargeFileOnDisk(const LargeFileSpec& spec, const std::string& name)
    : path_(std::filesystem::temp_directory_path() / ("quorvan-bench-" + name + ".yep")) {
  const auto bytes = BuildLargeFile(spec);
  std::ofstream out(path_, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path_.string());
}

LargeFileOnDisk::~LargeFileOnDisk() {
  std::error_code ec;
  std::filesystem::remove(path_, ec);
}

}  // namespace quorvan::bench
