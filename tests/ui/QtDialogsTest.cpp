// The Qt version of the standard dialogs, driven while they are up: where the file dialogs
// start, what they read to show a folder, and how wide the message boxes are.
#include <QFileDialog>
#include <QFileIconProvider>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStyle>
#include <QTest>

#include "FileNameIcons.h"
#include "QtDialogs.h"
#include "WindowFixture.h"

using namespace quorvan;
using namespace quorvan::ui;
using namespace quorvan::ui::test;

namespace {

// What a file dialog showed when it came up.
struct Shown {
  QString folder;
  QString name;
  bool native = true, confirmsOverwrite = true, nameOnlyIcons = false;
  QFileDialog::FileMode mode = QFileDialog::ExistingFile;
};

// Runs `open` and, once its file dialog is up, records it, types `typed` into the name box
// when given and presses Enter, or else cancels.
Shown WhileFileDialog(const std::function<void()>& open, const QString& typed = QString()) {
  Shown shown;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    shown.folder = dialog->directory().absolutePath();
    shown.name = name != nullptr ? name->text() : QStringLiteral("(no name box)");
    shown.native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
    shown.confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
    shown.nameOnlyIcons = dynamic_cast<FileNameIcons*>(dialog->iconProvider()) != nullptr;
    shown.mode = dialog->fileMode();
    if (typed.isEmpty() || name == nullptr) {
      dialog->reject();
      return;
    }
    name->setText(typed);
    QTest::keyClick(name, Qt::Key_Return);
  });
  open();
  return shown;
}

}  // namespace

class QtDialogsTest : public QObject {
  Q_OBJECT
 public:
  // Qt's file dialog keeps its state in the user's settings: the test's go to a test folder.
  QtDialogsTest() { QStandardPaths::setTestModeEnabled(true); }

 private slots:
  void fileDialogsStartInTheirFolderWithTheirName();
  void aTypedNameIsTakenWhetherOrNotItExists();
  void listingAFolderReadsNoFile();
  void messageBoxesGiveTheirTitleRoom();
};

void QtDialogsTest::fileDialogsStartInTheirFolderWithTheirName() {
  QTemporaryDir dir;
  const QString folder = dir.path();
  WriteFixture(dir, QStringLiteral("a2000a-new.yep"), {'x'});  // the file saved last
  QtDialogs dialogs;
  struct Case {
    const char* what;
    std::function<void()> open;
    QString folder, name;
  };
  const Case cases[] = {
      {"open from the program folder", [&] { dialogs.OpenName(nullptr, folder + QLatin1Char('/')); }, folder, ""},
      {"open from a folder that is gone", [&] { dialogs.OpenName(nullptr, folder + QStringLiteral("/gone/deeper/")); },
       folder, ""},
      {"save next to the opened file",
       [&] { dialogs.SaveName(nullptr, folder + QStringLiteral("/a2000a-new.yep")); }, folder, "a2000a-new.yep"},
      {"save of the blank file", [&] { dialogs.SaveName(nullptr, QStringLiteral("No name-new.yep")); },
       QDir::currentPath(), "No name-new.yep"},
  };
  for (const Case& c : cases) {
    const Shown shown = WhileFileDialog(c.open);
    QVERIFY2(shown.folder == c.folder, c.what);
    QVERIFY2(shown.name == c.name, c.what);
    QVERIFY2(!shown.native, c.what);  // Qt's own dialog, with the icons below
    QVERIFY2(shown.nameOnlyIcons, c.what);
    QVERIFY2(!shown.confirmsOverwrite, c.what);
    QVERIFY2(shown.mode == QFileDialog::AnyFile, c.what);
  }
}

void QtDialogsTest::aTypedNameIsTakenWhetherOrNotItExists() {
  QTemporaryDir dir;
  QtDialogs dialogs;
  std::optional<QString> chosen;
  WhileFileDialog([&] { chosen = dialogs.OpenName(nullptr, dir.path() + QLatin1Char('/')); }, QStringLiteral("absent"));
  QCOMPARE(chosen, std::optional<QString>(dir.filePath(QStringLiteral("absent"))));  // no extension added
  WhileFileDialog([&] { chosen = dialogs.SaveName(nullptr, dir.filePath(QStringLiteral("x-new.yep"))); });
  QCOMPARE(chosen, std::nullopt);  // cancelled
}

// A file whose name says nothing about its type: Qt's own provider reads its first bytes to
// name it, the dialogs' provider does not (a file that blocks on reading would hang them).
void QtDialogsTest::listingAFolderReadsNoFile() {
  QTemporaryDir dir;
  const QFileInfo pdf(WriteFixture(dir, QStringLiteral("notes"), {'%', 'P', 'D', 'F', '-', '1', '.', '4', '\n'}));
  const QFileInfo blank(WriteFixture(dir, QStringLiteral("blank"), {}));
  const QFileInfo folder(dir.path());
  QVERIFY(QFileIconProvider().type(pdf) != QFileIconProvider().type(blank));  // the content shows
  QtDialogs dialogs;
  QString pdfType, blankType, folderType;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    pdfType = dialog->iconProvider()->type(pdf);
    blankType = dialog->iconProvider()->type(blank);
    folderType = dialog->iconProvider()->type(folder);
    dialog->reject();
  });
  dialogs.OpenName(nullptr, dir.path());
  QVERIFY(!pdfType.isEmpty());
  QCOMPARE(pdfType, blankType);
  QCOMPARE(folderType, QFileIconProvider().type(folder));
}

void QtDialogsTest::messageBoxesGiveTheirTitleRoom() {
  struct Case {
    const char* text;
    MessageIcon icon;
  };
  const Case cases[] = {{"YEP file is saved", MessageIcon::None},
                        {"Already Used.", MessageIcon::Warning},
                        {"File is too big.", MessageIcon::Warning}};
  QtDialogs dialogs;
  for (const Case& c : cases) {
    int width = 0, needed = 0, textLeft = 0, textFrom = 0;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      QFont bold = box->font();
      bold.setBold(true);
      // The title, and beside it the window icon and three buttons as wide as the bar is high.
      needed = QFontMetrics(bold).horizontalAdvance(box->windowTitle()) +
               4 * box->style()->pixelMetric(QStyle::PM_TitleBarHeight);
      width = box->width();
      textLeft = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->x();
      // Without an icon the text starts at the margin; with one, right of it.
      const QLabel* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
      textFrom = c.icon == MessageIcon::None ? box->layout()->contentsMargins().left() : icon->geometry().right() + 1;
      box->accept();
    });
    dialogs.Message(nullptr, QString::fromLatin1(c.text), c.icon, kAppTitle);
    QVERIFY2(needed > 0, c.text);
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1: %2 < %3").arg(c.text).arg(width).arg(needed)));
    if (c.icon == MessageIcon::None) {
      QVERIFY2(textLeft == textFrom, qPrintable(QStringLiteral("%1: text at %2").arg(c.text).arg(textLeft)));
    } else {
      QVERIFY2(textLeft > textFrom, c.text);
    }
  }
}

QTEST_MAIN(QtDialogsTest)
#include "QtDialogsTest.moc"
