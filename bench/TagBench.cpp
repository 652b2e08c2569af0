// Tagging every voice of the 64 MiB file (1000 voices, 999 entries): the file fingerprinted
// and the tag given to its sounds in one transaction, beside `quorvan-cli find FOLDER --same`
// of a folder that holds only that file (which also reads it whole and fingerprints it), in
// the same iterations (SideBySide). Each iteration's tag is taken off again, untimed, so that
// every iteration adds the same rows.
// - BM_TagThousandVoices: the command's own work, in process; counter store_ms is the
//   transaction alone.
// - BM_CliTagThousandVoices: the whole `quorvan-cli tag FILE 1,...,1000 TAG --db STORE`.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LargeFile.h"
#include "SideBySide.h"
#include "Spawn.h"
#include "tags/FilePrints.h"
#include "tags/SoundStore.h"

namespace quorvan::bench {
namespace {

namespace fs = std::filesystem;

// A folder with the 64 MiB file alone in it, and a store beside it; removed at the end.
struct TagFolder {
  TagFolder() {
    const fs::path file = LargeFilePath(SixtyFourMiB);
    folder = file.parent_path() / "quorvan-tag-bench";
    fs::remove_all(folder);
    fs::create_directories(folder);
    yep = folder / "large.yep";
    std::error_code ec;
    fs::create_hard_link(file, yep, ec);
    if (ec) fs::copy_file(file, yep);
    store = folder.parent_path() / "quorvan-tag-bench.sqlite";
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(store.string() + suffix, ec);
  }
  ~TagFolder() {
    std::error_code ec;
    fs::remove_all(folder, ec);
    for (const auto& entry : fs::directory_iterator(folder.parent_path(), ec)) {
      if (entry.path().filename().string().starts_with("quorvan-tag-bench.sqlite")) fs::remove(entry.path(), ec);
    }
  }
  std::vector<std::string> FindSame() const {
    return {BesideThisProgram("quorvan-cli").string(), "find", folder.string(), "--same"};
  }

  fs::path folder, yep, store;
};

void BM_TagThousandVoices(benchmark::State& state) {
  const TagFolder files;
  const std::vector<std::string> findSame = files.FindSame();
  std::vector<std::string> notices;
  SoundStore store(files.store, notices);
  const std::vector<std::string> tags = {"bench"};
  SideBySide timing;
  double storeSeconds = 0;
  std::size_t sounds = 0;
  for (auto _ : state) {
    timing.Baseline("find_same", [&] {
      if (!Run(findSame)) state.SkipWithError("find --same failed");
    });
    std::vector<SoundFingerprint> prints;
    timing.Operation([&] {
      const FilePrints file = ReadFilePrints(files.yep);
      for (const auto& print : file.prints) {
        if (print) prints.push_back(*print);
      }
      storeSeconds += Seconds([&] { store.AddTags(prints, tags); });
    });
    sounds = prints.size();
    if (sounds != 1000 || !store.Marks(prints.back()).Has("bench")) state.SkipWithError("not every voice was tagged");
    store.RemoveTags(prints, tags);
    timing.EndIteration(state);
  }
  timing.Report(state);
  state.counters["store_ms"] = storeSeconds * 1e3 / static_cast<double>(state.iterations());
  state.counters["voices"] = static_cast<double>(sounds);
}
BENCHMARK(BM_TagThousandVoices)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1);

void BM_CliTagThousandVoices(benchmark::State& state) {
  const TagFolder files;
  const std::vector<std::string> findSame = files.FindSame();
  const std::string cli = BesideThisProgram("quorvan-cli").string();
  const std::vector<std::string> tag = {cli,     "tag",  files.yep.string(),  FirstVoices(1000),
                                        "bench", "--db", files.store.string()};
  std::vector<std::string> untag = tag;
  untag.push_back("--remove");
  if (!Run(untag)) state.SkipWithError("tag failed");  // the store made before the timing
  SideBySide timing;
  for (auto _ : state) {
    timing.Baseline("find_same", [&] {
      if (!Run(findSame)) state.SkipWithError("find --same failed");
    });
    timing.Operation([&] {
      if (!Run(tag)) state.SkipWithError("tag failed");
    });
    if (!Run(untag)) state.SkipWithError("tag --remove failed");
    timing.EndIteration(state);
  }
  timing.Report(state);
}
BENCHMARK(BM_CliTagThousandVoices)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1);

}  // namespace
}  // namespace quorvan::bench
