#pragma once
// Checking a voice number given from outside (a list row, a command line argument).
#include <cstddef>

#include "format/PaneIndex.h"
#include "format/Status.h"

namespace quorvan {

// Ok when 1 <= n <= VoiceCount, else a refusal naming the number.
Status CheckVoiceNumber(const PaneIndex& index, std::size_t n);

}  // namespace quorvan
