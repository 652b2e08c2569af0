// The voice library on a folder of 200 generated files, 2 GiB in all: 8 PSR-A2000 files of
// 64 MiB (40000 sample headers each) and 192 PSR-S650 files of 8 MiB (4000 sample headers
// each), 1000 voices per file, in two subfolders. The folder is written once under the build
// tree (bench-library beside bin/) and read from the page cache after the first pass.
//
// - The scan (ScanFolder, in process, on one thread and on the default threads) and the whole
//   `quorvan-cli find FOLDER` process, each beside `cat` of every file in the same iterations.
// - The search over the 200,000 voices, one call per keystroke as a user types, also with
//   "One of each sound" on.
// - The scan that shows every voice's tags and note (LibraryMarks: the store's marks and the
//   fingerprints it keeps of each file, read on threads beside the folder's walk, the files
//   listed before they are read marked once they are) beside the plain scan,
//   in the same iterations: voices 1 to 100 of every file are tagged (20,000 voices), and the
//   store holds 20,000 tagged sounds.
// - The sound pass (GroupSounds: every file read whole, fingerprinted, equal fingerprints
//   compared byte for byte) and the whole `quorvan-cli find FOLDER --same`, beside cat. Every
//   PSR-S650 file holds the same sounds, as does every PSR-A2000 file: each voice after the
//   first file of its model is compared with a voice of that file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "LargeFile.h"
#include "SideBySide.h"
#include "format/ParseFile.h"
#include "library/ScanFolder.h"
#include "library/SoundGroups.h"
#include "library/VoiceSearch.h"
#include "tags/FilePrints.h"
#include "tags/LibraryMarks.h"

namespace quorvan::bench {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kA2000Files = 8;
constexpr std::size_t kS650Files = 192;

// 1000 voices and 999 entries like the large files, with a tenth of their sample headers and
// blocks long enough for 8 MiB.
LargeFileShape S650EightMiB() {
  LargeFileShape shape;
  shape.model = "PSR-S650";
  shape.waves = 2000;
  shape.headersPerWave = 2;
  shape.blocks = 3000;
  shape.blockBytes = 2596;
  return shape;
}

const char* const kWords[] = {"Grand Piano", "Bright Piano", "E.Piano",   "Organ",     "Strings",   "Violin",
                              "Cello",       "Sitar",        "Tanpura",   "Flute",     "Oboe",      "Clarinet",
                              "Trumpet",     "Sax",          "Nylon Gtr", "Steel Gtr", "Bass",      "Choir",
                              "Pad",         "Harp",         "Marimba",   "Accordion", "Bandoneon", "Koto"};

// The name of voice v (from 0) in file f: one of the words and a number, up to 16 bytes.
std::string VoiceNameOf(std::size_t f, std::size_t v) {
  const std::size_t words = std::size(kWords);
  return std::string(kWords[(f * 7 + v) % words]) + " " + std::to_string((f * 1000 + v) % 997);
}

std::string FileNameOf(std::size_t f) {
  const bool a2000 = f < kA2000Files;
  return std::string(a2000 ? "A2000/" : "S650/") + "Set " + std::to_string(1000 + f) + " " +
         kWords[f % std::size(kWords)] + ".yep";
}

fs::path LibraryFolder() {
  static const fs::path folder = [] {
    const fs::path dir = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "bench-library";
    const fs::path done = dir / "complete-1";
    if (fs::exists(done)) return dir;
    fs::remove_all(dir);
    fs::create_directories(dir / "A2000");
    fs::create_directories(dir / "S650");
    for (ShapeOf shape : {SixtyFourMiB, S650EightMiB}) {
      std::vector<Byte> bytes = BuildLargeFile(shape());
      const FileIndex index = *ParseFile(FileImage(bytes)).index;
      const bool a2000 = shape == SixtyFourMiB;
      for (std::size_t f = a2000 ? 0 : kA2000Files; f < (a2000 ? kA2000Files : kA2000Files + kS650Files); ++f) {
        for (std::size_t v = 0; v < index.VoiceCount(); ++v) {
          const std::string name = VoiceNameOf(f, v);
          Byte* field = bytes.data() + index.VoiceData(v + 1) - 1;
          std::fill(field, field + kVoiceNameWidth, Byte{0});
          std::copy(name.begin(), name.end(), field);
        }
        std::ofstream out(dir / FileNameOf(f), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write the library folder");
      }
    }
    std::ofstream(done) << "200 files\n";
    return dir;
  }();
  return folder;
}

// The path in single quotes and a blank, for the shell.
std::string Quoted(const fs::path& p) {
  std::string quoted(1, '\'');
  quoted += p.string();
  quoted += "' ";
  return quoted;
}

// `cat` of every file of the folder, as one command.
std::string CatCommand(const fs::path& folder) {
  std::string command = "cat ";
  for (std::size_t f = 0; f < kA2000Files + kS650Files; ++f) command += Quoted(folder / FileNameOf(f));
  return command + ">/dev/null";
}

std::uint64_t FolderBytes(const fs::path& folder) {
  std::uint64_t bytes = 0;
  for (std::size_t f = 0; f < kA2000Files + kS650Files; ++f) bytes += fs::file_size(folder / FileNameOf(f));
  return bytes;
}

// The scan in process; counter x_cat, the scan's time over cat's.
void BM_LibraryScan(benchmark::State& state) {
  const fs::path folder = LibraryFolder();
  const std::string cat = CatCommand(folder);
  const unsigned threads = static_cast<unsigned>(state.range(0));
  SideBySide timing;
  std::size_t voices = 0;
  for (auto _ : state) {
    timing.Baseline("cat", [&] {
      if (std::system(cat.c_str()) != 0) state.SkipWithError("cat failed");
    });
    ScanResult result;
    timing.Operation([&] { result = ScanFolder(folder, {}, {}, threads); });
    voices = 0;
    for (const LibraryFile& file : result.files) voices += file.voices.size();
    if (result.files.size() != kA2000Files + kS650Files || !result.problems.empty())
      state.SkipWithError("scan incomplete");
    timing.EndIteration(state);
  }
  timing.Report(state);
  state.counters["voices"] = static_cast<double>(voices);
  state.counters["GiB"] = static_cast<double>(FolderBytes(folder)) / (1u << 30);
}
BENCHMARK(BM_LibraryScan)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime();

// The store beside the library folder, made once: the fingerprints of every file kept, voices
// 1 to 100 of each tagged, and as many other sounds tagged as make 20,000.
fs::path LibraryStore() {
  static const fs::path store = [] {
    const fs::path folder = LibraryFolder();
    const fs::path file = folder.parent_path() / "bench-library-marks.sqlite";
    const fs::path done = folder.parent_path() / "bench-library-marks-complete-1";
    if (fs::exists(done)) return file;
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
    std::vector<std::string> notices;
    SoundStore marks(file, notices);
    std::vector<SoundFingerprint> tagged;
    for (std::size_t f = 0; f < kA2000Files + kS650Files; ++f) {
      const FilePrints prints = ReadFilePrints(folder / FileNameOf(f));
      if (!prints.reason.empty()) throw std::runtime_error("cannot fingerprint the library: " + prints.reason);
      marks.KeepPrints(folder / FileNameOf(f), {prints.stamp, prints.prints});
      for (std::size_t n = 0; n < 100; ++n) {
        if (prints.prints[n]) tagged.push_back(*prints.prints[n]);
      }
    }
    marks.AddTags(tagged, std::vector<std::string>{"warm"});
    std::sort(tagged.begin(), tagged.end());
    tagged.erase(std::unique(tagged.begin(), tagged.end()), tagged.end());
    std::vector<SoundFingerprint> others;
    for (std::uint64_t i = tagged.size(); i < 20000; ++i) others.push_back({i * 0x9E3779B97F4A7C15, ~i});
    marks.AddTags(others, std::vector<std::string>{"other", "favourite"});
    std::ofstream(done) << "20000 tagged sounds\n";
    return file;
  }();
  return store;
}

// The scan in process showing the marks, beside the plain scan; counter x_scan, its time over
// the plain scan's.
void BM_LibraryScanWithTags(benchmark::State& state) {
  const fs::path folder = LibraryFolder();
  const fs::path file = LibraryStore();
  SideBySide timing;
  std::size_t shown = 0, sounds = 0;
  for (auto _ : state) {
    timing.Baseline("scan", [&] {
      if (ScanFolder(folder).files.size() != kA2000Files + kS650Files) state.SkipWithError("scan incomplete");
    });
    std::optional<LibraryMarks> library;  // the last scan's, let go of before the timing as a window replaces it
    timing.Operation([&] {
      // The store is read beside the folder's walk, its marks and its kept fingerprints on a
      // thread each, as the window reads them (SoundTags::StartReading): the files listed
      // before they are read show their marks once they are, at the latest when the scan ends.
      auto loading = std::async(std::launch::async, [&] {
        auto prints = std::async(std::launch::async, [&] {
          std::vector<std::string> notices;
          return SoundStore(file, notices).AllKeptPrints();
        });
        std::vector<std::string> notices;
        MarksOfSounds marks = SoundStore(file, notices).AllMarks();
        return LibraryMarks(std::move(marks), prints.get());
      });
      shown = 0;
      ScanEvents events;
      std::vector<LibraryFile> files;
      std::size_t marked = 0;  // the files whose marks are shown
      const auto mark = [&] {
        for (; marked < files.size(); ++marked) {
          for (const SoundMarks* marks : library->MarksOfVoices(files[marked])) shown += marks != nullptr;
        }
      };
      events.listed = [&](LibraryFile&& f) {
        files.push_back(std::move(f));
        if (!library && loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
          library.emplace(loading.get());
        if (library) mark();
      };
      ScanFolder(folder, events);
      if (!library) library.emplace(loading.get());
      mark();
      sounds = library->Marks().size();
    });
    if (shown != 20000) state.SkipWithError("not every tagged voice shows its tags");
    timing.EndIteration(state);
  }
  timing.Report(state);
  state.counters["tagged_voices"] = static_cast<double>(shown);
  state.counters["tagged_sounds"] = static_cast<double>(sounds);
}
BENCHMARK(BM_LibraryScanWithTags)->Unit(benchmark::kMillisecond)->UseManualTime();

// The whole `quorvan-cli find FOLDER OPTIONS`, process start to exit, beside cat.
void FindProcess(benchmark::State& state, const std::string& options) {
  const fs::path folder = LibraryFolder();
  const std::string cat = CatCommand(folder);
  const std::string find = Quoted(fs::read_symlink("/proc/self/exe").parent_path() / "quorvan-cli") + "find " +
                           Quoted(folder) + options + ">/dev/null";
  SideBySide timing;
  for (auto _ : state) {
    timing.Baseline("cat", [&] {
      if (std::system(cat.c_str()) != 0) state.SkipWithError("cat failed");
    });
    timing.Operation([&] {
      if (std::system(find.c_str()) != 0) state.SkipWithError("find failed");
    });
    timing.EndIteration(state);
  }
  timing.Report(state);
}
void BM_LibraryFindProcess(benchmark::State& state) { FindProcess(state, ""); }
BENCHMARK(BM_LibraryFindProcess)->Unit(benchmark::kMillisecond)->UseManualTime();

// The sound pass in process, on the default threads; counter x_cat, its time over cat's.
void BM_LibrarySounds(benchmark::State& state) {
  const fs::path folder = LibraryFolder();
  const std::string cat = CatCommand(folder);
  const std::vector<LibraryFile> files = FindYepFiles(folder).files;
  SideBySide timing;
  std::size_t sounds = 0;
  for (auto _ : state) {
    timing.Baseline("cat", [&] {
      if (std::system(cat.c_str()) != 0) state.SkipWithError("cat failed");
    });
    std::size_t voices = 0;
    SoundEvents events;
    events.sounded = [&](SoundedFile&& file) { voices += file.file.voices.size(); };
    timing.Operation([&] { sounds = GroupSounds(files, events); });
    if (voices != 1000 * (kA2000Files + kS650Files)) state.SkipWithError("sound pass incomplete");
    timing.EndIteration(state);
  }
  timing.Report(state);
  state.counters["sounds"] = static_cast<double>(sounds);
}
BENCHMARK(BM_LibrarySounds)->Unit(benchmark::kMillisecond)->UseManualTime();

// The same with --same: every file read whole.
void BM_LibraryFindSameProcess(benchmark::State& state) { FindProcess(state, "--same "); }
BENCHMARK(BM_LibraryFindSameProcess)->Unit(benchmark::kMillisecond)->UseManualTime();

// The files and voices of the folder as the scan lists them, built without reading it.
const std::vector<LibraryFile>& LibraryVoices() {
  static const std::vector<LibraryFile> files = [] {
    std::vector<LibraryFile> all(kA2000Files + kS650Files);
    for (std::size_t f = 0; f < all.size(); ++f) {
      all[f].relative = FileNameOf(f);
      all[f].model = f < kA2000Files ? "PSR-A2000" : "PSR-S650";
      for (std::size_t v = 0; v < 1000; ++v) {
        char codes[12];
        std::snprintf(codes, sizeof codes, "063-%03zu-%03zu", v / 128, v % 128 + 1);
        all[f].voices.push_back({v + 1, codes, VoiceNameOf(f, v), 104 + v});
        // The sounds as the pass finds them: one per voice number and model.
        all[f].voices.back().sound = static_cast<std::uint32_t>((f < kA2000Files ? 0 : 1000) + v);
      }
    }
    CountSounds(all);
    return all;
  }();
  return files;
}

// One keystroke: the rows that match the text typed so far, out of 200,000, with "One of each
// sound" off or on.
void Search(benchmark::State& state, const char* text, bool oneOfEach) {
  const std::vector<LibraryFile>& files = LibraryVoices();
  const std::vector<VoiceRef> rows = AllVoices(files);
  std::size_t kept = 0;
  for (auto _ : state) {
    const std::vector<VoiceRef> found = FilterVoices(files, rows, text, oneOfEach);
    kept = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["kept"] = static_cast<double>(kept);
}
void BM_LibrarySearch(benchmark::State& state, const char* text) { Search(state, text, false); }
void BM_LibrarySearchOneOfEach(benchmark::State& state, const char* text) { Search(state, text, true); }
BENCHMARK_CAPTURE(BM_LibrarySearch, s, "s")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LibrarySearch, sit, "sit")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LibrarySearch, sitar_4, "sitar 4")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LibrarySearch, codes, "063-001-0")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LibrarySearch, none, "xylophone")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LibrarySearchOneOfEach, empty, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LibrarySearchOneOfEach, s, "s")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LibrarySearchOneOfEach, sitar_4, "sitar 4")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvan::bench
