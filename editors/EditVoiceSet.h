#pragma once
// The voice set edit of one voice: its block is read, the editor runs on it, and the close
// step's block is written back over the same 96 bytes. No size or position changes.
#include <cstddef>
#include <functional>

#include "VoiceSetRules.h"
#include "format/Document.h"
#include "format/Status.h"

namespace quorvan {

// Opens the editor state on voice n (from 1), lets `run` change it (the window while it is
// open, or the command line's changes), then closes it and writes the block back, unless `run`
// left it cancelled. Refused, with nothing changed, when n is not a voice of the document.
Status EditVoiceSet(Document& doc, std::size_t n, const std::function<void(VoiceSetState&)>& run);

}  // namespace quorvan
