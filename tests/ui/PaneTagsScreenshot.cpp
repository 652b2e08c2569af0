// A picture of the main window's lists showing the sounds' marks, for looking at:
// ui_pane_tags_screenshot OUT.png. Run it under a display server (Xvfb): a file in the left
// pane and its copy without its first voice in the right, the sound of Sitar a favourite with
// tags and a note, and the tooltip of its row in the right pane shown; the screen is taken with
// ImageMagick's import.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "PaneList.h"
#include "PaneView.h"
#include "Quorvan.h"
#include "RowSizeDelegate.h"
#include "ScriptedDialogs.h"
#include "SoundMarks.h"
#include "support/ThreeVoices.h"
#include "system/Utf8Path.h"
#include "tags/FilePrints.h"
#include "tags/SoundStore.h"

using namespace quorvan;
using namespace quorvan::ui;

int main(int argc, char** argv) {
  QTemporaryDir dir;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
  qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit());
  QApplication app(argc, argv);
  const QString out = QApplication::arguments().value(1, QStringLiteral("/tmp/quorvan-pane-tags.png"));
  const quorvan::test::TestFile keys = quorvan::test::ThreeSounds();
  const std::vector<Byte> bytes = quorvan::test::BuildFile(keys);
  const QString left = dir.filePath(QStringLiteral("Stage keys.yep"));
  {
    QFile file(left);
    if (file.open(QIODevice::WriteOnly))
      file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  }
  QFile::copy(left, dir.filePath(QStringLiteral("Indian set.yep")));
  {
    const FilePrints prints = ReadFilePrints(Utf8Path(left.toStdString()));
    std::vector<std::string> notices;
    SoundStore store(DefaultStoreFile(), notices);
    store.AddTags(std::vector{*prints.prints[2]}, std::vector<std::string>{"favourite", "oriental"});
    store.SetNote(*prints.prints[2], "from pack 3, needs the sustain pedal");
    store.AddTags(std::vector{*prints.prints[0]}, std::vector<std::string>{"live set"});
  }

  quorvan::ui::test::ScriptedDialogs dialogs;
  Quorvan window(dialogs, QFileInfo(QDir::tempPath()).filesystemFilePath());
  window.move(20, 20);
  window.resize(900, 420);
  window.show();
  window.OpenFile(0, left);
  window.OpenFile(1, dir.filePath(QStringLiteral("Indian set.yep")));
  PaneList* right = window.View(1).voiceList;
  if (!QTest::qWaitForWindowActive(&window)) return 1;
  right->setFocus();  // the right pane the active one, for the Delete
  while (window.ActivePane() != 1) QTest::qWait(20);
  right->SelectIndex(0);
  window.Delete();
  while (!window.Marks().PrintsOf(0) || !window.Marks().PrintsOf(1) || window.Marks().Working()) QTest::qWait(20);
  window.activateWindow();
  right->SelectIndex(1);
  QTest::qWait(300);
  const QRect row = right->visualItemRect(right->item(1));
  QToolTip::showText(right->viewport()->mapToGlobal(row.center()),
                     static_cast<RowSizeDelegate*>(right->itemDelegate())->Tip(right->model()->index(1, 0)),
                     right->viewport());
  QTest::qWait(500);
  return QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), out});
}
