// Windows: the walk goes by paths, in their long form (\\?\C:\...), which the system takes
// beyond MAX_PATH.
#include <algorithm>

#include "FolderWalk.h"
#include "ScanFolder.h"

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

void Enter(const fs::path& root, const fs::path& dir, std::vector<fs::path>& folders, FolderWalk& walk) {
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  const auto fail = [&](const fs::path& path, const std::error_code& error, bool folder) {
    const std::string reason = "cannot be read: " + error.message();
    if (path == root) {
      walk.folderError = reason;
    } else {
      walk.problems.push_back({Relative(root, path), reason, folder});
    }
  };
  if (ec) return fail(dir, ec, true);
  for (const fs::directory_iterator end; it != end;) {
    const fs::directory_entry& entry = *it;
    std::error_code typeError;
    fs::file_status type = entry.symlink_status(typeError);
    if (typeError) {
      fail(entry.path(), typeError, false);
    } else if (fs::is_directory(type)) {
      folders.push_back(entry.path());
    } else if (HasYepName(entry.path())) {
      // A link to a file is followed; one that loops or dangles names no file and is passed.
      if (fs::is_symlink(type)) type = entry.status(typeError);
      if (!typeError && fs::is_regular_file(type)) {
        LibraryFile found;
        found.path = entry.path();
        found.relative = Relative(root, entry.path());
        walk.files.push_back(std::move(found));
      }
    }
    it.increment(ec);
    if (ec) return fail(dir, ec, true);
  }
}

}  // namespace

FolderWalk WalkFolder(const fs::path& folder, const std::stop_token& stop) {
  FolderWalk walk;
  const fs::path root = LongForm(folder);
  std::vector<fs::path> folders{root};
  while (!folders.empty() && !stop.stop_requested()) {
    const fs::path dir = std::move(folders.back());
    folders.pop_back();
    Enter(root, dir, folders, walk);
  }
  std::sort(walk.files.begin(), walk.files.end(),
            [](const LibraryFile& a, const LibraryFile& b) { return a.relative < b.relative; });
  return walk;
}

}  // namespace quorvan
