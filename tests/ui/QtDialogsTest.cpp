// The Qt version of the standard dialogs, driven while they are up: where the file dialogs
// start, what they read to show a folder, how wide the message boxes are, and how the save
// question is asked in Windows' ways and in Qt's.
#include <QFileDialog>
#include <QDialogButtonBox>
#include <QFileIconProvider>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTest>

#include "FileNameIcons.h"
#include "QtDialogs.h"
#include "RenameDialog.h"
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
  QStringList filters;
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
    shown.filters = dialog->nameFilters();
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
  void theSaveQuestionInEachWaysWords();
  void buttonsStandInTheOrderOfTheStyle();
};

void QtDialogsTest::fileDialogsStartInTheirFolderWithTheirName() {
  QTemporaryDir dir;
  const QString folder = dir.path();
  WriteFixture(dir, QStringLiteral("a2000a-new.yep"), {'x'});  // the file saved last
  QtDialogs qt(DialogWays::Qt), windows(DialogWays::Windows);
  const QStringList qtFilters{QStringLiteral("YEP file (*.yep)")};
  const QStringList windowsFilters{QStringLiteral("YEP voice files (*.yep)"), QStringLiteral("All files (*.*)")};
  struct Case {
    const char* what;
    std::function<void()> open;
    QString folder, name;
    bool native;  // the system's own dialog asked for (where the platform has one)
    QFileDialog::FileMode mode;
    QStringList filters;
  };
  const Case cases[] = {
      {"open from the program folder", [&] { qt.OpenName(nullptr, folder + QLatin1Char('/')); }, folder, "", false,
       QFileDialog::AnyFile, qtFilters},
      {"open from a folder that is gone", [&] { qt.OpenName(nullptr, folder + QStringLiteral("/gone/deeper/")); },
       folder, "", false, QFileDialog::AnyFile, qtFilters},
      {"save next to the opened file", [&] { qt.SaveName(nullptr, folder + QStringLiteral("/a2000a-new.yep")); },
       folder, "a2000a-new.yep", false, QFileDialog::AnyFile, qtFilters},
      {"save of the blank file", [&] { qt.SaveName(nullptr, QStringLiteral("No name-new.yep")); }, QDir::currentPath(),
       "No name-new.yep", false, QFileDialog::AnyFile, qtFilters},
      {"Explorer's open", [&] { windows.OpenName(nullptr, folder + QStringLiteral("/gone/")); }, folder, "", true,
       QFileDialog::ExistingFile, windowsFilters},
      {"Explorer's save", [&] { windows.SaveName(nullptr, folder + QStringLiteral("/a2000a-new.yep")); }, folder,
       "a2000a-new.yep", true, QFileDialog::AnyFile, windowsFilters},
  };
  for (const Case& c : cases) {
    const Shown shown = WhileFileDialog(c.open);
    QVERIFY2(shown.folder == c.folder, c.what);
    QVERIFY2(shown.name == c.name, c.what);
    QVERIFY2(shown.native == c.native, c.what);
    QVERIFY2(shown.nameOnlyIcons, c.what);  // where Qt's own dialog shows
    QVERIFY2(!shown.confirmsOverwrite, c.what);
    QVERIFY2(shown.mode == c.mode, c.what);
    QVERIFY2(shown.filters == c.filters, qPrintable(shown.filters.join(QLatin1Char('|'))));
  }
}

void QtDialogsTest::aTypedNameIsTakenWhetherOrNotItExists() {
  QTemporaryDir dir;
  QtDialogs dialogs(DialogWays::Qt);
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
  QtDialogs dialogs(DialogWays::Qt);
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

namespace {

// The question that is up: its text, its buttons' texts from left to right, and the default.
struct Asked {
  QString text, defaultButton;
  QStringList buttons;
};

Asked Look(const QMessageBox& box) {
  QList<QAbstractButton*> buttons = box.buttons();
  std::sort(buttons.begin(), buttons.end(), [](const QAbstractButton* a, const QAbstractButton* b) {
    return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
  });
  Asked asked{box.text(), box.defaultButton() != nullptr ? box.defaultButton()->text() : QString(), {}};
  for (const QAbstractButton* button : buttons) asked.buttons << button->text();
  return asked;
}

// A style that lays out the buttons of dialogs as one desktop or another does.
class ButtonLayoutStyle final : public QProxyStyle {
 public:
  ButtonLayoutStyle(const QString& base, QDialogButtonBox::ButtonLayout layout) : QProxyStyle(base), layout_(layout) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    return hint == SH_DialogButtonLayout ? layout_ : QProxyStyle::styleHint(hint, option, widget, data);
  }

 private:
  QDialogButtonBox::ButtonLayout layout_;
};

}  // namespace

// Windows asks in one line with Save, Don't Save and Cancel; elsewhere the question says what
// is unsaved and offers Qt's Save, Discard and Cancel. Either way Save is the default and
// Escape cancels.
void QtDialogsTest::theSaveQuestionInEachWaysWords() {
  struct Case {
    DialogWays ways;
    QString name, text;
    QStringList buttons;  // left to right in Windows' order of buttons
    Qt::Key key;
    SaveChoice answer;
  };
  const Case cases[] = {
      {DialogWays::Windows,
       QStringLiteral("left.yep (left)"),
       QStringLiteral("Save changes to left.yep (left)?"),
       {"Save", "Don't Save", "Cancel"},
       Qt::Key_Return,
       SaveChoice::Save},
      {DialogWays::Windows,
       QStringLiteral("the right file"),
       QStringLiteral("Save changes to the right file?"),
       {"Save", "Don't Save", "Cancel"},
       Qt::Key_Escape,
       SaveChoice::Cancel},
      {DialogWays::Qt,
       QStringLiteral("left.yep (left)"),
       QStringLiteral("The changes to left.yep (left) are not saved.\nDo you want to save them?"),
       {"Save", "Discard", "Cancel"},
       Qt::Key_Escape,
       SaveChoice::Cancel},
  };
  const QString style = QApplication::style()->name();
  QApplication::setStyle(new ButtonLayoutStyle(style, QDialogButtonBox::WinLayout));
  for (const Case& c : cases) {
    QtDialogs dialogs(c.ways);
    Asked asked;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !Activate(box)) return;
      asked = Look(*box);
      QTest::keyClick(box, c.key);
    });
    const SaveChoice answer = dialogs.AskSaveChanges(nullptr, c.name, kAppTitle);
    QCOMPARE(asked.text, c.text);
    QCOMPARE(asked.buttons, c.buttons);
    QCOMPARE(asked.defaultButton, QStringLiteral("Save"));
    QVERIFY(answer == c.answer);
  }
  QApplication::setStyle(style);
}

// OK stands left of Cancel where the style says Windows' order, right of it where it says
// GNOME's; Save, Don't Save and Cancel follow the same rule.
void QtDialogsTest::buttonsStandInTheOrderOfTheStyle() {
  struct Case {
    QDialogButtonBox::ButtonLayout layout;
    QStringList rename, save;
  };
  const Case cases[] = {
      {QDialogButtonBox::WinLayout, {"OK", "Cancel"}, {"Save", "Don't Save", "Cancel"}},
      {QDialogButtonBox::GnomeLayout, {"Cancel", "OK"}, {"Don't Save", "Cancel", "Save"}},
  };
  const QString style = QApplication::style()->name();
  QtDialogs dialogs(DialogWays::Windows);
  for (const Case& c : cases) {
    QApplication::setStyle(new ButtonLayoutStyle(style, c.layout));
    QStringList rename;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<RenameDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !Activate(dialog)) return;
      const bool okFirst =
          dialog->okButton->mapToGlobal(QPoint()).x() < dialog->cancelButton->mapToGlobal(QPoint()).x();
      rename = okFirst ? QStringList{dialog->okButton->text(), dialog->cancelButton->text()}
                       : QStringList{dialog->cancelButton->text(), dialog->okButton->text()};
      dialog->reject();
    });
    dialogs.VoiceName(nullptr, QStringLiteral("Enter new voice name:"), kAppTitle, QStringLiteral("Old"));
    Asked asked;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !Activate(box)) return;
      asked = Look(*box);
      box->reject();
    });
    dialogs.AskSaveChanges(nullptr, QStringLiteral("a.yep"), kAppTitle);
    QCOMPARE(rename, c.rename);
    QCOMPARE(asked.buttons, c.save);
  }
  QApplication::setStyle(style);
}

QTEST_MAIN(QtDialogsTest)
#include "QtDialogsTest.moc"
