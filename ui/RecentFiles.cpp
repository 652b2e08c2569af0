#include "RecentFiles.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include <QByteArray>
#include <QStringList>

#include "Controls.h"
#include "UserSettings.h"
#include "system/Utf8Path.h"

namespace quorvan::ui {
namespace {

// The paths' bytes one after another, each ended by a zero byte (which no path holds). The
// list of texts that earlier versions kept is read where there is no such list.
const QString kRecentKey = QStringLiteral("recent/paths");
const QString kRecentTextsKey = QStringLiteral("recent/files");

// The list is written to the settings file on a thread of its own, one write after another:
// a settings file reaches the disk before its write returns, and an open or a save does not
// wait for that. Until a write is done, the list it writes is the one read.
struct Writes {
  std::mutex lock;
  std::optional<std::vector<std::string>> writing;
  std::thread writer;
  ~Writes() { Wait(); }
  void Wait() {
    if (writer.joinable()) writer.join();
  }
};

Writes& TheWrites() {
  static Writes writes;
  return writes;
}

void Keep(const std::vector<std::string>& files) {
  Writes& writes = TheWrites();
  writes.Wait();
  QByteArray kept;
  for (const std::string& file : files) kept.append(file.data(), static_cast<qsizetype>(file.size())).append('\0');
  const QString file = UserSettings().fileName();  // the settings file as it is now, portable or not
  {
    const std::lock_guard hold(writes.lock);
    writes.writing = files;
  }
  writes.writer = std::thread([&writes, kept, file] {
    {
      QSettings settings(file, QSettings::IniFormat);
      settings.setValue(kRecentKey, kept);
      settings.remove(kRecentTextsKey);
    }  // written here
    const std::lock_guard hold(writes.lock);
    writes.writing.reset();
  });
}

// `path` as it is when it is absolute (its separators too), else from the working folder.
std::string Absolute(const std::string& path) {
  const std::filesystem::path file = Utf8Path(path);
  if (file.is_absolute()) return path;
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
  return ec ? path : Utf8Text(absolute);
}

}  // namespace

std::vector<std::string> RecentFiles() {
  Writes& writes = TheWrites();
  {
    const std::lock_guard hold(writes.lock);
    if (writes.writing) return *writes.writing;
  }
  const QSettings settings = UserSettings();
  std::vector<std::string> files;
  if (settings.contains(kRecentKey)) {
    const QByteArray kept = settings.value(kRecentKey).toByteArray();
    for (qsizetype from = 0, end; (end = kept.indexOf('\0', from)) >= 0; from = end + 1) {
      files.emplace_back(kept.constData() + from, static_cast<std::size_t>(end - from));
    }
  } else {
    for (const QString& text : settings.value(kRecentTextsKey).toStringList()) files.push_back(S(text));
  }
  if (files.size() > static_cast<std::size_t>(kRecentFiles)) files.resize(kRecentFiles);
  return files;
}

void AddRecentFile(const std::string& path) {
  const std::string absolute = Absolute(path);
  std::vector<std::string> files = RecentFiles();
  std::erase(files, absolute);
  files.insert(files.begin(), absolute);
  if (files.size() > static_cast<std::size_t>(kRecentFiles)) files.resize(kRecentFiles);
  Keep(files);
}

void ForgetRecentFile(const std::string& path) {
  std::vector<std::string> files = RecentFiles();
  std::erase(files, Absolute(path));
  Keep(files);
}

void WaitForRecentFiles() { TheWrites().Wait(); }

}  // namespace quorvan::ui
