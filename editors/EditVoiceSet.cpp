/*
 * Checks the voice number before any block access; an empty run still closes and writes, which can
 * change switch bytes to 0 or 1.
 */
#include "EditVoiceSet.h"

#include "ops/VoiceNumber.h"

namespace quorvan {

Status EditVoiceSet(Document& doc, std::size_t n, const std::function<void(VoiceSetState&)>& run) {
  if (Status s = CheckVoiceNumber(doc.index, n); !s.ok()) return s;
  VoiceSetState state = OpenVoiceSet(ReadVoiceSetBlock(doc, n));
  if (run) run(state);
  if (!state.cancelled) WriteVoiceSetBlock(doc, n, CloseVoiceSet(state));
  return Status::Ok();
}

}  // namespace quorvan
