// Windows: '\' separates the folders of a path, as '/' does.
#include "FileNameRules.h"

namespace quorvan {

bool FileNamesHoldBackslashes() { return false; }

}  // namespace quorvan
