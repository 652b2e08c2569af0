// The editors and the in-place voice operations on a 60 MiB file of 1000 voices: the
// codes edit (structure check included), in place and with an entry of its own, the voice
// set edit, rename and the longest move.
#include <benchmark/benchmark.h>

#include "LargeFile.h"
#include "editors/EditVoiceSet.h"
#include "editors/VoiceCodes.h"
#include "ops/RenameMove.h"
#include "tests/support/FileBuilder.h"

namespace quorvan::bench {
namespace {

// 998 entries, so that voices 999 and 1000, which share entry 1 with voice 1, can each be
// given an entry of their own.
const Document& Large() {
  static const Document doc = [] {
    LargeFileShape shape = SixtyMiB();
    shape.entries = 998;
    return test::ParseDocument(BuildLargeFile(shape));
  }();
  return doc;
}

void BM_VoiceCodesInPlace(benchmark::State& state) {
  Document doc = Large();
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    const Status s = ApplyVoiceCodes(doc, 2, {"100", "000", flip ? "001" : "002"});
    if (!s.ok()) state.SkipWithError(s.message().c_str());
  }
}
BENCHMARK(BM_VoiceCodesInPlace)->Unit(benchmark::kMillisecond);

void BM_VoiceCodesOwnEntry(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Document doc = Large();
    state.ResumeTiming();
    const Status s = ApplyVoiceCodes(doc, 1000, {"064", "000", "001"});
    if (!s.ok() || doc.index.VprmEntryCount() != 999) state.SkipWithError("no entry of its own");
    benchmark::DoNotOptimize(doc.image.Bytes().data());
  }
}
BENCHMARK(BM_VoiceCodesOwnEntry)->Unit(benchmark::kMillisecond);

void BM_VoiceSetEdit(benchmark::State& state) {
  Document doc = Large();
  int volume = 0;
  for (auto _ : state) {
    volume = (volume + 1) % 128;
    const Status s = EditVoiceSet(doc, 500, [&](VoiceSetState& v) { SetRowValue(v, 0, volume); });
    if (!s.ok()) state.SkipWithError(s.message().c_str());
  }
}
BENCHMARK(BM_VoiceSetEdit)->Unit(benchmark::kMicrosecond);

void BM_RenameAndLongestMove(benchmark::State& state) {
  Document doc = Large();
  for (auto _ : state) {
    bool changed = false;
    if (!RenameVoice(doc, 1, "Moved voice", changed).ok() || !MoveVoice(doc, 1, 1000).ok()) {
      state.SkipWithError("refused");
    }
  }
}
BENCHMARK(BM_RenameAndLongestMove)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvan::bench
