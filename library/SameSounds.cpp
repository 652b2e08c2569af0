#include "SameSounds.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>

#include "InPieces.h"
#include "SoundFile.h"
#include "format/BankCodes.h"

namespace quorvan {
namespace {

using VoicesByPrint = std::unordered_map<SoundFingerprint, std::vector<std::size_t>, SoundFingerprintHash>;

// The voices of `file` with a print, by print, rising.
VoicesByPrint ByPrint(const SoundFile& file) {
  VoicesByPrint voices;
  for (std::size_t m = 1; m <= file.VoiceCount(); ++m) {
    if (file.Print(m)) voices[*file.Print(m)].push_back(m);
  }
  return voices;
}

constexpr std::size_t kClaim = 16;       // voices a thread takes at a time
constexpr std::size_t kMostHelpers = 7;  // threads beside the caller's

// Each voice of `a` against the voices of `b` with its print, in turn, until one sounds the
// same. The voices are taken a few at a time by this thread and helpers (their comparisons
// read the wave data of both files, which takes most of the time), each with a comparison
// of its own.
std::vector<std::size_t> FirstSame(const SoundFile& a, const SoundFile& b, const VoicesByPrint& voicesOf,
                                   const std::atomic<bool>* stop = nullptr) {
  std::vector<std::size_t> same(a.VoiceCount(), 0);
  // Helpers only for voices that meet a candidate: against a file of other shapes, none.
  std::size_t meeting = 0;
  for (std::size_t n = 1; n <= a.VoiceCount(); ++n) meeting += a.Print(n) && voicesOf.count(*a.Print(n)) != 0;
  const auto comparing = [&] {
    return [&, comparison = SoundComparison(a, b)](std::size_t from, std::size_t to) mutable {
      for (std::size_t n = from + 1; n <= to; ++n) {
        if (!a.Print(n)) continue;
        const auto candidates = voicesOf.find(*a.Print(n));
        if (candidates == voicesOf.end()) continue;
        for (const std::size_t m : candidates->second) {
          if (comparison.Same(n, m)) {
            same[n - 1] = m;
            break;
          }
        }
      }
    };
  };
  InPieces(a.VoiceCount(), kClaim, HelpersFor(meeting, 4 * kClaim, kMostHelpers), comparing, stop);
  return same;
}

// Whether a voice of `a` meets, under its print, voices of `b` on more than one entry. Voices
// of one shape on one entry sound the same, so that the first of them answers for all.
bool SeveralEntriesShare(const SoundFile& a, const SoundFile& b, const VoicesByPrint& voicesOf) {
  for (std::size_t n = 1; n <= a.VoiceCount(); ++n) {
    if (!a.Print(n)) continue;
    const auto candidates = voicesOf.find(*a.Print(n));
    if (candidates == voicesOf.end()) continue;
    for (const std::size_t m : candidates->second) {
      if (b.EntryOf(m) != b.EntryOf(candidates->second.front())) return true;
    }
  }
  return false;
}

// The threads beside its own that one file's prints may use while the other file's are made
// beside them.
std::size_t HelpersPerFile() {
  constexpr std::size_t kMostHelpersPerFile = 3;
  const std::size_t cores = std::max(std::thread::hardware_concurrency(), 1u);
  return std::min<std::size_t>(kMostHelpersPerFile, cores > 2 ? (cores - 2) / 2 : 0);
}

// The shapes or fingerprints of those of both files not made yet, those of `b` on a thread
// beside, each file's waves on helpers of its own where the cores allow.
void MakeBoth(const Document& a, const Document& b, SoundPrints prints, std::optional<SoundFile>& x,
              std::optional<SoundFile>& y, const std::atomic<bool>* stop = nullptr) {
  const std::size_t helpers = HelpersPerFile();
  const std::pair<const Document*, std::optional<SoundFile>*> files[] = {{&a, &x}, {&b, &y}};
  // The second on a thread beside where one starts in time, else on this one after the first.
  InPieces(2, 1, x || y ? 0 : 1, [&] {
    return [&](std::size_t i, std::size_t) {
      if (!*files[i].second) files[i].second->emplace(*files[i].first, prints, stop, helpers);
    };
  });
}

struct BothFiles {
  BothFiles(const Document& a, const Document& b, SoundPrints prints) { MakeBoth(a, b, prints, x, y); }
  std::optional<SoundFile> x, y;
};

}  // namespace

SoundFile SoundShapes(const Document& doc) { return SoundFile(doc, SoundPrints::Shapes, nullptr, HelpersPerFile()); }

std::vector<std::size_t> SameSoundsIn(const Document& a, const Document& b) {
  const BothFiles shapes(a, b, SoundPrints::Shapes);
  return SameSoundsIn(*shapes.x, *shapes.y);
}

std::vector<std::size_t> SameSoundsIn(const SoundFile& shapesOfA, const SoundFile& shapesOfB) {
  const VoicesByPrint byShape = ByPrint(shapesOfB);
  if (!SeveralEntriesShare(shapesOfA, shapesOfB, byShape)) return FirstSame(shapesOfA, shapesOfB, byShape);
  const BothFiles full(shapesOfA.Doc(), shapesOfB.Doc(), SoundPrints::Full);
  return FirstSame(*full.x, *full.y, ByPrint(*full.y));
}

SameSoundsBothWays SameSoundsOfBoth(const Document& a, const Document& b, const std::atomic<bool>* stop,
                                    FileSounds* ofA, FileSounds* ofB) {
  FileSounds madeA, madeB;
  FileSounds& x = ofA ? *ofA : madeA;
  FileSounds& y = ofB ? *ofB : madeB;
  // Made and then stopped: they mean nothing, and are not kept.
  const auto make = [&](SoundPrints prints, std::optional<SoundFile>& p, std::optional<SoundFile>& q) {
    const bool hadP = p.has_value(), hadQ = q.has_value();
    MakeBoth(a, b, prints, p, q, stop);
    if (!(stop && *stop)) return true;
    if (!hadP) p.reset();
    if (!hadQ) q.reset();
    return false;
  };
  if (!make(SoundPrints::Shapes, x.shapes, y.shapes)) return {};
  const VoicesByPrint shapesOfA = ByPrint(*x.shapes), shapesOfB = ByPrint(*y.shapes);
  if (!SeveralEntriesShare(*x.shapes, *y.shapes, shapesOfB) && !SeveralEntriesShare(*y.shapes, *x.shapes, shapesOfA)) {
    std::vector<std::size_t> sameOfA = FirstSame(*x.shapes, *y.shapes, shapesOfB, stop);
    return {std::move(sameOfA), FirstSame(*y.shapes, *x.shapes, shapesOfA, stop)};
  }
  if (!make(SoundPrints::Full, x.full, y.full)) return {};
  std::vector<std::size_t> sameOfA = FirstSame(*x.full, *y.full, ByPrint(*y.full), stop);
  return {std::move(sameOfA), FirstSame(*y.full, *x.full, ByPrint(*x.full), stop)};
}

std::vector<std::size_t> MissingVoices(const Document& a, const Document& b) {
  return MissingVoices(a, SameSoundsIn(a, b));
}

std::vector<std::size_t> MissingVoices(const Document& a, const std::vector<std::size_t>& sameOfA) {
  const std::vector<std::size_t> entryOf = EntryOfEachVoice(a.image, a.index);
  std::vector<std::size_t> missing;
  for (std::size_t n = 1; n <= sameOfA.size() && n <= entryOf.size(); ++n) {
    if (sameOfA[n - 1] == 0 && entryOf[n - 1] != 0) missing.push_back(n);
  }
  return missing;
}

}  // namespace quorvan
