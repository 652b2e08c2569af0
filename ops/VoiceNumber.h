#pragma once
// Checking a voice number given from outside (the window, a command line argument).
#include <cstddef>

#include "format/FileIndex.h"
#include "format/Status.h"

namespace quorvan {

// Ok when 1 <= n <= VoiceCount, else a refusal naming the number.
Status CheckVoiceNumber(const FileIndex& index, std::size_t n);

}  // namespace quorvan
