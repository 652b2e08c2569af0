// The editor: quorvan [LEFT.yep [RIGHT.yep]]
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

#include "QtDialogs.h"
#include "Quorvan.h"
#include "Translations.h"
#include "UserSettings.h"
#include "app/Startup.h"

namespace {

// Handles the command line and starts the two-pane editor. Version and help requests are answered
// on standard output and end the program before any Qt object exists. Otherwise main creates the
// application object, works out the startup folders from it, passes them to the settings and the
// window, then opens up to two named files and enters the event loop.
constexpr char kHelp[] =
    "Usage: quorvan [LEFT.yep [RIGHT.yep]]\n"
    "  or:  quorvan --help | --version\n"
    "\n"
    "Edits the voice files of PSR-S650 and PSR-A2000 keyboards in two panes side by side:\n"
    "voices are copied from one file into the other with the waves they need, deleted,\n"
    "renamed, reordered and converted between the two models, their parameters and codes\n"
    "edited, and the files saved within the keyboard's size limit. LEFT.yep opens in the\n"
    "left pane and RIGHT.yep in the right one; a pane without a file starts with a blank\n"
    "file. File names that begin with '-' follow a \"--\". The same operations run from a\n"
    "terminal with quorvan-cli.\n"
    "\n"
    "A save replaces the file with a new one: another hard link of it keeps the old bytes.\n"
    "The new file keeps the old one's permissions, its group and, where the system allows,\n"
    "its owner; where it does not, the status bar names the new owner.\n"
    "\n"
    "Voices that sound the same, whatever their names and codes (equal parameters, parameter\n"
    "entries, waves and wave data, compared as they would be in a PSR-S650 file):\n"
    "the Voice Library counts them in its \"Same sound\" column and \"One of each sound\"\n"
    "hides the repeats; Ctrl+R (\"Select Repeats\") selects, in the active pane, every voice\n"
    "that sounds like an earlier one of its file, for one Delete. quorvan-cli --help says\n"
    "exactly what is compared.\n"
    "\n"
    "Options:\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n";

// Compares whole arguments and stops at the first "--", so "quorvan -- --help" finds no flag here
// and "--help" remains a file name.
bool Named(int argc, char** argv, const char* flag) {
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (std::strcmp(argv[i], flag) == 0) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // Answered before Qt starts, so that they need no display.
  if (Named(argc, argv, "--version")) {
    std::fputs("quorvan " QUORVAN_VERSION "\n", stdout);
    return 0;
  }
  // The version test comes first, so a command line with both flags prints only the version.
  if (Named(argc, argv, "--help") || Named(argc, argv, "-h")) {
    std::fputs(kHelp, stdout);
    return 0;
  }

  // QApplication takes argc by reference and removes the options it recognises from argc and argv.
  // The folder lookup below also needs this object to exist.
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quorvan"));
  QApplication::setApplicationVersion(QStringLiteral(QUORVAN_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("quorvan"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(QUORVAN_WINDOW_ICON)));

  // Declared ahead of the window, so it is destroyed after it.
  quorvan::ui::QtDialogs dialogs;
  // Qt's own conversion of the folder: UTF-16 as it is on Windows, UTF-8 elsewhere.
  const quorvan::StartupFolders folders =
      quorvan::UserStartupFolders(QFileInfo(QApplication::applicationDirPath()).filesystemFilePath());
  quorvan::ui::UseSettingsOf(folders);
  quorvan::ui::InstallTranslations();
  quorvan::ui::Quorvan window(dialogs, folders);
  window.show();
  // The files named, past the options Qt took: on POSIX the bytes as they were given (a name
  // need not be UTF-8), on Windows from the wide command line.
  std::vector<std::string> files;
#ifdef _WIN32
  // mid(1) skips the program name.
  for (const QString& file : QApplication::arguments().mid(1)) files.push_back(file.toStdString());
#else
  // Both bounds rely on argc and argv as QApplication left them.
  files.assign(argv + 1, argv + argc);
#endif
  // Only the first "--" is dropped; a later one stays as a file name. "-- -a.yep b.yep" leaves
  // "-a.yep" for pane 0 and "b.yep" for pane 1.
  if (const auto dashes = std::find(files.begin(), files.end(), "--"); dashes != files.end()) files.erase(dashes);
  // Names after the second are ignored, and with no names the loop does nothing.
  for (std::size_t p = 0; p < 2 && p < files.size(); ++p) window.OpenFile(static_cast<int>(p), files[p]);
  return app.exec();
}
