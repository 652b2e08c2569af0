// POSIX: the walk holds one folder open at a time and reaches the next by its handle: a
// subfolder by openat(folder, name), the way back by openat(subfolder, ".."), checked to be
// the folder it came from. So a tree of any depth needs no path longer than a name, and at
// most two handles.
#include "FolderWalk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quorvan {
namespace {

namespace fs = std::filesystem;

std::string Reason(int error) { return std::string("cannot be read: ") + std::strerror(error); }

std::string Joined(const std::string& relative, const std::string& name) {
  return relative.empty() ? name : relative + '/' + name;
}

// A folder on the way down from the walked one.
struct Frame {
  int fd = -1;  // open while it is the folder being walked
  dev_t device = 0;
  ino_t inode = 0;
  std::string relative;              // "" for the walked folder itself
  std::vector<std::string> folders;  // its subfolders not entered yet
};

class Walker {
 public:
  Walker(const fs::path& root, FileNameRule takes, FolderWalk& walk) : root_(root), takes_(takes), walk_(walk) {}

  void Run(const std::stop_token& stop) {
    const int fd = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
      walk_.folderError = Reason(errno);
      return;
    }
    if (!Push(fd, "")) return;
    while (!stack_.empty() && !stop.stop_requested()) {
      Frame& top = stack_.back();
      if (!top.folders.empty()) {
        const std::string name = std::move(top.folders.back());
        top.folders.pop_back();
        const int child = ::openat(top.fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (child < 0) {
          Problem(Joined(top.relative, name), errno, true);
          continue;
        }
        ::close(top.fd);
        top.fd = -1;
        Push(child, Joined(top.relative, name));
      } else {
        Up();
      }
    }
    for (Frame& frame : stack_) {
      if (frame.fd >= 0) ::close(frame.fd);
    }
  }

 private:
  void Problem(const std::string& relative, int error, bool folder) {
    walk_.problems.push_back({relative, Reason(error), folder});
  }
  void RootOrFolderProblem(const std::string& relative, int error) {
    if (relative.empty()) {
      walk_.folderError = Reason(error);
    } else {
      Problem(relative, error, true);
    }
  }

  // Enters the folder open as `fd` and lists it: false when it cannot be listed.
  bool Push(int fd, std::string relative) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
      const int error = errno;
      ::close(fd);
      RootOrFolderProblem(relative, error);
      return false;
    }
    stack_.push_back({fd, st.st_dev, st.st_ino, std::move(relative), {}});
    List(stack_.back());
    return true;
  }

  // Leaves the top folder for the one it was entered from, through "..", which must be that
  // folder still: a tree moved meanwhile ends the walk with every folder not entered yet as
  // a problem.
  void Up() {
    Frame done = std::move(stack_.back());
    stack_.pop_back();
    if (stack_.empty()) {
      ::close(done.fd);
      return;
    }
    Frame& parent = stack_.back();
    parent.fd = ::openat(done.fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(done.fd);
    struct stat st {};
    if (parent.fd >= 0 && ::fstat(parent.fd, &st) == 0 && st.st_dev == parent.device && st.st_ino == parent.inode)
      return;
    for (Frame& frame : stack_) {
      for (const std::string& name : frame.folders) {
        walk_.problems.push_back(
            {Joined(frame.relative, name), "cannot be read: its folder was moved during the scan.", true});
      }
      if (frame.fd >= 0) ::close(frame.fd);
    }
    stack_.clear();
  }

  // Reads the entries of the folder: subfolders to enter, YEP files to take.
  void List(Frame& frame) {
    DIR* dir = nullptr;
    const int copy = ::dup(frame.fd);  // the folder's own handle stays open for openat
    if (copy >= 0) dir = ::fdopendir(copy);
    if (!dir) {
      const int error = errno;
      if (copy >= 0) ::close(copy);
      return RootOrFolderProblem(frame.relative, error);
    }
    for (;;) {
      errno = 0;
      const dirent* entry = ::readdir(dir);
      if (!entry) break;
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      unsigned char type = entry->d_type;
      if (type == DT_UNKNOWN) {  // a file system that does not say
        struct stat st {};
        if (::fstatat(frame.fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
          Problem(Joined(frame.relative, name), errno, false);
          continue;
        }
        type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISLNK(st.st_mode) ? DT_LNK : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
      }
      if (type == DT_DIR) {
        frame.folders.push_back(name);
      } else if (takes_(name)) {
        // A link to a file is followed; one that loops or dangles names no file and is passed.
        struct stat st {};
        const bool file =
            type == DT_REG || (type == DT_LNK && ::fstatat(frame.fd, name.c_str(), &st, 0) == 0 && S_ISREG(st.st_mode));
        if (file) {
          WalkedFile found;
          found.relative = Joined(frame.relative, name);
          found.path = root_ / found.relative;
          walk_.files.push_back(std::move(found));
        }
      }
    }
    if (const int error = errno; error != 0) RootOrFolderProblem(frame.relative, error);  // listed in part
    ::closedir(dir);
  }

  const fs::path root_;
  const FileNameRule takes_;
  FolderWalk& walk_;
  std::vector<Frame> stack_;
};

}  // namespace

FolderWalk WalkFolder(const fs::path& folder, FileNameRule takes, const std::stop_token& stop) {
  FolderWalk walk;
  Walker(folder, takes, walk).Run(stop);
  std::sort(walk.files.begin(), walk.files.end(),
            [](const WalkedFile& a, const WalkedFile& b) { return a.relative < b.relative; });
  return walk;
}

}  // namespace quorvan
