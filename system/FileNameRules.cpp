// POSIX: a file name is any bytes but '/' and zero.
#include "FileNameRules.h"

namespace quorvan {

bool FileNamesHoldBackslashes() { return true; }

}  // namespace quorvan
