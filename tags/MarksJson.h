#pragma once
// The marks of a store as a JSON file, so that they can be backed up or moved to another
// computer:
//   {"sounds":[
//   {"sound":"<32 hex digits>","tags":["warm","Live set"],"note":"from pack 3"},
//   ...
//   ]}
// one sound a line, sounds in the order of their fingerprints, tags in folded order, the
// note "" when none; ASCII only (JsonString).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "SoundStore.h"

namespace quorvan {

std::string MarksJson(const MarksOfSounds& marks);

// The sounds of such a file, in its order; `error` says where and why it is not one (the
// result is then empty). Keys other than those above are passed over.
std::vector<std::pair<SoundFingerprint, SoundMarks>> ParseMarksJson(std::string_view json, std::string& error);

}  // namespace quorvan
