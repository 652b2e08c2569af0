// The voice set editor's write-back on a fuzzed file. Parameters: bytes 0-1 the voice, byte
// 2 how many action bytes stand in front of the file; each action (three bytes) moves a
// slider, types a text, steps an arrow or picks a DSP type, switch or mono/poly option.
// Closing writes only the voice's 96 data bytes: untouched rows keep their stored bytes
// (even out of range), touched rows hold in-range values, the two switches read 0 or 1.
#include <cstdint>
#include <set>
#include <string>

#include "FuzzInput.h"
#include "Invariants.h"
#include "editors/DspTypeTable.h"
#include "editors/EditVoiceSet.h"
#include "format/StructureCheck.h"

using namespace quorvan;
using namespace quorvan::fuzz;

namespace {

void Act(VoiceSetState& state, std::span<const Byte> actions) {
  for (std::size_t i = 0; i + 3 <= actions.size(); i += 3) {
    const std::size_t row = actions[i + 1] % kVoiceSetRowCount;
    const int value = int{actions[i + 2]} - 128;
    switch (actions[i] % 6) {
      case 0:
        SetRowValue(state, row, value);
        break;
      case 1:
        (void)TextChanged(state, row, std::to_string(value) + (actions[i] & 8 ? "x" : ""));
        break;
      case 2:
        (void)ArrowStep(state, row, value < 0 ? -1 : 1);
        break;
      case 3:
        state.dspType = actions[i + 2] % DspTypes().size();
        break;
      case 4:
        state.dspOn = actions[i + 2] & 1;
        break;
      default:
        state.poly = actions[i + 2] & 1;
        break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzInput in = SplitInput(data, size);
  const std::size_t actionBytes = std::min<std::size_t>(in.params[2] % 64, in.rest.size());
  const auto actions = in.rest.first(actionBytes);
  auto doc = OpenFuzzed(in.rest.subspan(actionBytes));
  if (!doc) return 0;
  const std::size_t count = doc->index.VoiceCount();
  const std::size_t n = in.Param16(0) % (count + 2);
  const Document before = *doc;
  std::array<bool, kVoiceSetRowCount> touched{};
  const Status status = EditVoiceSet(*doc, n, [&](VoiceSetState& state) {
    Act(state, actions);
    touched = state.touched;
  });
  RequireRefusedUnchanged(status, before, *doc);
  if (!status.ok()) {
    Require(n < 1 || n > count, "the voice set of an existing voice was refused");
    return 0;
  }
  Require(n >= 1 && n <= count, "the voice set of a voice that does not exist");
  Require(doc->index == before.index && ModelText(*doc) == ModelText(before), "the voice set changed the index");
  RequireInStep(*doc);
  Require(CheckStructure(doc->image, doc->index) == CheckStructure(before.image, before.index),
          "the voice set changed what the structure check finds");
  const Pos block = doc->index.VoiceData(n);
  const auto rows = VoiceSetRows();
  std::set<std::size_t> fields = {vsb::kDspTypeMsb, vsb::kDspTypeLsb, vsb::kDspSwitch, vsb::kMonoPolyFlag};
  for (const VoiceSetRow& row : rows) fields.insert(row.offset);
  for (const Pos p : ChangedPositions(before, *doc)) {
    Require(p >= block && fields.count(p - block), "the voice set wrote a byte that is not one of its fields");
  }
  for (std::size_t r = 0; r < kVoiceSetRowCount; ++r) {
    const int stored = doc->image.At(block + rows[r].offset);
    if (!touched[r]) {
      Require(stored == before.image.At(block + rows[r].offset), "an untouched row lost its stored byte");
    } else {
      Require(stored - rows[r].bias >= rows[r].min && stored - rows[r].bias <= rows[r].max,
              "a touched row holds a value outside its range");
    }
  }
  Require(doc->image.At(block + vsb::kDspSwitch) <= 1 && doc->image.At(block + vsb::kMonoPolyFlag) <= 1,
          "a switch is not written as 0 or 1");
  return 0;
}
