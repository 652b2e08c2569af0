#pragma once
// Renaming a voice and moving it to another place in its file. Neither changes the length
// of the image or any size or offset field, so the FileIndex stays valid.
#include <cstddef>
#include <span>
#include <string_view>

#include "format/Document.h"
#include "format/Status.h"

namespace quorvan {

// Renames voice n (from 1) to `answer`: blanks around it removed, at
// most 16 characters (one byte each), zero-filled. An empty result changes nothing.
// Sets `changed` when the name was written. Refused when n is not a voice of the file, and
// with MessageId::ControlInName when the answer holds a control character (a tab, a line end, an
// escape...), which no list could show.
Status RenameVoice(Document& doc, std::size_t n, std::string_view answer, bool& changed);

// Moves voice `from` to place `to` (both from 1): the voices between the two places shift
// by one towards `from`, and the file's voice chunks follow the new order. `from` equal to `to` changes nothing.
// Refused when either is not a voice of the file.
Status MoveVoice(Document& doc, std::size_t from, std::size_t to);

// Moves the voices `numbers` (from 1, rising) as one block, in their order, in front of voice
// `before` (VoiceCount + 1: behind the last voice): the voices that stay keep their order,
// and the block lands behind those of them that stood in front of `before`. Refused when a
// number is not a voice of the file, the numbers do not rise, or `before` is outside
// 1..VoiceCount + 1.
Status MoveVoices(Document& doc, std::span<const std::size_t> numbers, std::size_t before);

// The place (from 1) of the block's first voice after that move.
std::size_t MovedBlockStart(std::span<const std::size_t> numbers, std::size_t before);

// Where a drag that began on voice `pressed` and ended on voice `target` puts the block: in
// front of `before` = behind the target when it lies below the pressed voice, else in front
// of it. So for one voice, MoveVoices({pressed}, DropBefore(pressed, target)) is
// MoveVoice(pressed, target).
std::size_t DropBefore(std::size_t pressed, std::size_t target);

}  // namespace quorvan
