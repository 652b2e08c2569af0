#pragma once
// Windows only: the form of a path that the system's file calls take beyond MAX_PATH.
#include <filesystem>

namespace quorvan {

// `path` as it is while it is short; a longer one made absolute and normal, with backslashes,
// behind "\\?\" ("\\?\UNC\" for a share), so that no length limit applies. Short paths keep
// their meaning for the system, so that "NUL" or "CON" still name the devices.
std::filesystem::path LongPath(const std::filesystem::path& path);

}  // namespace quorvan
