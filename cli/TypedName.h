#pragma once
// A voice name typed on the command line: the characters typed, in the Latin-1 bytes that
// voice names are made of.
#include <string>

namespace quorvan::cli {

// The name typed as `operand` (TypedText: UTF-8), one Latin-1 byte per character. Refusal
// naming the first character outside Latin-1 ("'€' cannot be part of a voice name: a name
// holds Latin-1 characters."). Bytes that are no UTF-8 at all were typed in Latin-1 and stay
// as they are. A name longer than a voice name, blanks around it removed, keeps its first
// characters, and a line on stderr says so.
std::string TypedVoiceName(const std::string& operand);

}  // namespace quorvan::cli
