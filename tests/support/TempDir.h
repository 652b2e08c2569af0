#pragma once
// A fresh directory for one test, removed with everything in it afterwards.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "system/Utf8Path.h"
#include "format/Codecs.h"

namespace quorvan::test {

// Everything under `path`, write-protected files too: Windows deletes none of those.
inline void RemoveAll(const std::filesystem::path& path) {
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ignored;
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add,
                                 ignored);
  }
  std::filesystem::remove_all(path, ec);
}

class TempDir {
 public:
  // A directory of its own even where process ids come back soon (Wine): one left behind by
  // an earlier process with this id is removed, or passed over when that fails.
  TempDir() {
    static std::atomic<unsigned> counter{0};
    do {
      path_ = std::filesystem::temp_directory_path() /
              ("quorvan-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
      RemoveAll(path_);
    } while (!std::filesystem::create_directories(path_));
  }
  ~TempDir() { RemoveAll(path_); }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // `name` is UTF-8, as file names are throughout the program.
  std::filesystem::path operator/(const std::string& name) const { return path_ / Utf8Path(name); }

  // Every entry in the directory, by name (UTF-8).
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path_)) names.push_back(Utf8Text(e.path().filename()));
    return names;
  }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& file, const std::vector<Byte>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  WriteBytes(file, std::vector<Byte>(text.begin(), text.end()));
}

inline std::vector<Byte> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<Byte>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace quorvan::test
