#include "LongPath.h"

#include <string>

namespace quorvan {

std::filesystem::path LongPath(const std::filesystem::path& path) {
  // Room for the name of a new file beside it, within MAX_PATH (260) less the drive.
  constexpr std::size_t kShort = 220;
  const std::wstring& text = path.native();
  if (text.size() < kShort || text.starts_with(L"\\\\?\\")) return path;
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  if (ec) return path;
  std::wstring normal = absolute.lexically_normal().make_preferred().native();
  if (normal.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + normal.substr(2);
  return L"\\\\?\\" + normal;
}

}  // namespace quorvan
