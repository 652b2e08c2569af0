#pragma once
// Unicode's full case folding as a table: each code point that folds to something else, in
// ascending order, and the one to three code points it folds to (0 where fewer).
#include <cstddef>

namespace quorvan {

struct CaseFold {
  char32_t from;
  char32_t to[3];
};

extern const CaseFold kCaseFolds[];
extern const std::size_t kCaseFoldCount;

}  // namespace quorvan
