// Windows: the walk lists each folder with FindFirstFileExW/FindNextFileW on the long form of
// its path (\\?\C:\...), which the system takes beyond MAX_PATH. (The C++ runtime's directory
// iterator lists the wrong folder, or none, past MAX_PATH.)
#include <windows.h>

#include <algorithm>
#include <system_error>

#include "FolderWalk.h"
#include "WindowsError.h"

namespace quorvan {
namespace {

namespace fs = std::filesystem;

// `folder` as an absolute path in its long form.
fs::path LongForm(const fs::path& folder) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(folder, ec).make_preferred();
  const std::wstring& text = absolute.native();
  if (ec || text.starts_with(LR"(\\?\)")) return ec ? folder : absolute;
  if (text.starts_with(LR"(\\)")) return LR"(\\?\UNC\)" + text.substr(2);  // \\server\share
  return LR"(\\?\)" + text;
}

// `path`, found under `root`, relative to it with '/', UTF-8. (lexically_relative does not
// take paths in the long form apart.)
std::string Relative(const fs::path& root, const fs::path& path) {
  const std::wstring& base = root.native();
  const std::size_t skip = base.size() + (base.ends_with(L'\\') ? 0 : 1);
  const std::u8string text = fs::path(path.native().substr(std::min(skip, path.native().size()))).generic_u8string();
  return std::string(text.begin(), text.end());
}

std::string Reason(DWORD error) { return "cannot be read: " + WindowsError(error).message(); }

// Whether the link `path` leads to a file (not a folder, not nowhere).
bool LeadsToFile(const fs::path& path) {
  const HANDLE target = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (target == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool file = ::GetFileInformationByHandle(target, &info) && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
  ::CloseHandle(target);
  return file;
}

struct FindHandle {
  HANDLE handle;
  ~FindHandle() {
    if (handle != INVALID_HANDLE_VALUE) ::FindClose(handle);
  }
};

void Enter(const fs::path& root, const fs::path& dir, FileNameRule takes, std::vector<fs::path>& folders,
           FolderWalk& walk) {
  const auto fail = [&](DWORD error) {
    if (dir == root) {
      walk.folderError = Reason(error);
    } else {
      walk.problems.push_back({Relative(root, dir), Reason(error), true});
    }
  };
  WIN32_FIND_DATAW found{};
  const std::wstring pattern = dir.native() + (dir.native().ends_with(L'\\') ? L"*" : L"\\*");  // "tree\" too
  const FindHandle find{::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                                           FIND_FIRST_EX_LARGE_FETCH)};
  if (find.handle == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    if (error != ERROR_FILE_NOT_FOUND) fail(error);  // a drive's root with nothing on it has no entries
    return;
  }
  do {
    const std::wstring_view name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    const fs::path path = dir / name;
    const bool link = found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      if (!link) folders.push_back(path);  // a link to a folder, or a junction, is not entered
    } else if (takes(path.filename()) && (!link || LeadsToFile(path))) {
      // A link to a file is followed; one that loops or dangles names no file and is passed.
      WalkedFile file;
      file.path = path;
      file.relative = Relative(root, path);
      walk.files.push_back(std::move(file));
    }
  } while (::FindNextFileW(find.handle, &found));
  if (const DWORD error = ::GetLastError(); error != ERROR_NO_MORE_FILES) fail(error);
}

}  // namespace

FolderWalk WalkFolder(const fs::path& folder, FileNameRule takes, const std::stop_token& stop) {
  FolderWalk walk;
  const fs::path root = LongForm(folder);
  std::vector<fs::path> folders{root};
  while (!folders.empty() && !stop.stop_requested()) {
    const fs::path dir = std::move(folders.back());
    folders.pop_back();
    Enter(root, dir, takes, folders, walk);
  }
  std::sort(walk.files.begin(), walk.files.end(),
            [](const WalkedFile& a, const WalkedFile& b) { return a.relative < b.relative; });
  return walk;
}

}  // namespace quorvan
