// A picture of the library showing the sounds' marks, for looking at:
// ui_library_tags_screenshot OUT.png [EDITOR.png]. Run it under a display server (Xvfb): the voices of two
// copies of one file and of another, some of their sounds tagged (one a favourite) and one
// with a note, whose tooltip is shown over its row; the screen is taken with ImageMagick's
// import. EDITOR.png: then the Tags editor over it, completing the tag being typed.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "LibraryModel.h"
#include "SoundTags.h"
#include "LibraryWindow.h"
#include "Quorvan.h"
#include "TagsDialog.h"
#include "ScriptedDialogs.h"
#include "UserSettings.h"
#include "support/ThreeVoices.h"
#include "system/Utf8Path.h"
#include "tags/FilePrints.h"
#include "tags/SoundStore.h"

using namespace quorvan;
using namespace quorvan::ui;

namespace {

// Writes three small voice files, marks two sounds in a sound store and takes pictures of the
// library showing them. Settings and data are redirected to a temporary folder first, then the
// files and the store are written, and the window is created last, so that it finds both in place.
// Marks belong to a sound's fingerprint and not to a file, so tagging the sounds of one file also
// marks the rows of its copy.
void Write(const QString& path, const quorvan::test::TestFile& f) {
  const std::vector<Byte> bytes = quorvan::test::BuildFile(f);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly))
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir dir;
  // This and XDG_DATA_HOME are set before the application and the store exist, which keeps the run
  // away from the user's own settings and marks.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
  qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit());
  QApplication app(argc, argv);
  const QString out = QApplication::arguments().value(1, QStringLiteral("/tmp/quorvan-library-tags.png"));
  QDir(dir.path()).mkpath(QStringLiteral("lib/Indian sets"));
  const quorvan::test::TestFile keys = quorvan::test::ThreeSounds();
  const QString first = dir.filePath(QStringLiteral("lib/Stage keys.yep"));
  Write(first, keys);
  Write(dir.filePath(QStringLiteral("lib/Indian sets/Copy of stage keys.yep")), keys);
  quorvan::test::TestFile other;
  other.model = "PSR-A2000";
  other.voices = {{"Koto", 4, 0, 1}, {"Warm Pad", 4, 0, 2}};
  const auto b = quorvan::test::AddBlock(other, 8, 3);
  // Both voices of this file play the one wave: each entry below refers to wave 0.
  other.waves = {{{{{b}, 8}}}};
  other.entries = {{4, 0, 1, {0}}, {4, 0, 2, {0}}};
  Write(dir.filePath(QStringLiteral("lib/Indian sets/Koto.yep")), other);

  {
    // The braces close the store before the window is created. Prints follow the order of the
    // file's voices: 0 is Grand Piano, 2 is Sitar.
    const FilePrints prints = ReadFilePrints(Utf8Path(first.toStdString()));
    std::vector<std::string> notices;
    SoundStore store(DefaultStoreFile(), notices);
    store.KeepPrints(Utf8Path(first.toStdString()), {prints.stamp, prints.prints});
    store.AddTags(std::vector{*prints.prints[0]}, std::vector<std::string>{"favourite", "warm", "live set"});
    store.AddTags(std::vector{*prints.prints[2]}, std::vector<std::string>{"oriental"});
    store.SetNote(*prints.prints[2], "from pack 3, needs the sustain pedal");
  }

  quorvan::ui::test::ScriptedDialogs dialogs;
  Quorvan window(dialogs, QFileInfo(QDir::tempPath()).filesystemFilePath());
  window.move(20, 20);
  window.show();
  window.ShowLibrary();
  LibraryWindow* library = window.Library();
  library->ScanFolder(dir.filePath(QStringLiteral("lib")));
  while (library->Scanning() || library->ComparingSounds() || window.Tags().Reading()) QTest::qWait(20);
  library->setGeometry(140, 80, 1100, 420);  // whole on the screen, over the main window
  library->raise();
  library->activateWindow();
  QTest::qWait(300);
  // Sitar carries the note. Both copies have one, and the first row shown is taken; row 0 stands
  // in if none is found.
  const int row = [&] {
    for (int r = 0; r < library->Model().rowCount(); ++r) {
      if (library->Model().index(r, static_cast<int>(LibraryColumn::Name)).data().toString() == "Sitar") return r;
    }
    return 0;
  }();
  const QModelIndex cell = library->Model().index(row, static_cast<int>(LibraryColumn::Name));
  // visualRect answers in the viewport's coordinates, so the viewport does the mapping to the
  // screen.
  const QPoint at = library->table->viewport()->mapToGlobal(library->table->visualRect(cell).center());
  // No mouse rests on the row, so the tooltip is shown by hand with the text the model gives for
  // it.
  QToolTip::showText(at, cell.data(Qt::ToolTipRole).toString(), library->table->viewport());
  QTest::qWait(500);
  // Waits for import to end and returns its exit code, or a negative number if it could not start
  // or crashed; main passes this on as its own result.
  const auto shoot = [](const QString& file) {
    return QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), file});
  };
  if (const int failed = shoot(out)) return failed;
  const QString editor = QApplication::arguments().value(2);
  if (editor.isEmpty()) return 0;
  QToolTip::hideText();
  // Opened with show() and not exec(), so that main goes on to type into it.
  TagsDialog dialog(library, QStringLiteral("favourite, live set, warm"),
                    {"favourite", "live set", "oriental", "warm"});
  dialog.show();
  dialog.tagsBox->setFocus();
  // Moves the cursor to the end without selecting, so the typing is appended: "favourite, live
  // set, warm, or". Of the four tags in use, "oriental" alone begins with "or".
  dialog.tagsBox->end(false);
  QTest::keyClicks(dialog.tagsBox, QStringLiteral(", or"));
  QTest::qWait(500);
  return shoot(editor);
}
