// The main window's commands as actions: the menu bar, the shortcuts wherever the focus is,
// the buttons and the lists' context menus that run them, Open Recent, and Save in place.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <filesystem>

#include "Controls.h"
#include "RecentFiles.h"
#include "UserSettings.h"
#include "WindowFixture.h"
#include "app/SaveFile.h"

using namespace quorvan;
using namespace quorvan::ui;
using namespace quorvan::ui::test;

namespace {

// The captions of a menu's entries, "-" for a separator, a submenu's own caption.
QStringList Captions(const QMenu* menu) {
  QStringList captions;
  for (const QAction* a : menu->actions()) captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return captions;
}

QByteArray Bytes(const Document& doc) {
  return QByteArray(reinterpret_cast<const char*>(doc.image.Bytes().data()),
                    static_cast<qsizetype>(doc.image.Length()));
}

// The window's action of that caption, or nullptr.
QAction* ActionNamed(const Window& win, const QString& caption) {
  for (QAction* a : win.w->actions()) {
    if (a->text() == caption) return a;
  }
  return nullptr;
}

}  // namespace

class WindowActionsTest : public QObject {
  Q_OBJECT
 private slots:
  void menusListEveryCommandWithItsShortcut();
  void shortcutsWorkWhereverTheFocusIs();
  void buttonsRunTheirActionAndShowTheShortcut();
  void contextMenuHoldsEveryCommandOnVoices();
  void openRecentListsTheLastFilesNewestFirst();
  void aNameThatIsNotUtf8IsSavedAndReopenedByItsBytes();
  void aboutNamesTheVersionAndLicence();
  void saveWritesThePaneBackToItsFile();
};

void WindowActionsTest::menusListEveryCommandWithItsShortcut() {
  Window win;
  struct Menu {
    const char* title;
    QStringList captions;
  };
  const Menu menus[] = {
      {"&File",
       {"Open Left...", "Open Right...", "Open Recent", "-", "Save", "Save As...", "-", "Export Selected Voices...",
        "Export Voice List...", "-", "Quit"}},
      {"&Edit", {"Undo", "Redo", "-", "Select All", "Select Repeats", "Select Missing", "-", "Delete"}},
      {"&Voice", {"Copy to Other Pane", "Rename", "Voice Codes", "Voice Set", "-", "Voice List"}},
      {"V&iew", {"&Language"}},
      {"&Library", {"Voice Library"}},
      {"&Help", {"Help", "-", "About Quorvan"}},
  };
  const QList<QAction*> bar = win.w->menuBar()->actions();
  QCOMPARE(bar.size(), qsizetype(std::size(menus)));
  for (std::size_t i = 0; i < std::size(menus); ++i) {
    QCOMPARE(bar[static_cast<qsizetype>(i)]->text(), QString::fromLatin1(menus[i].title));
    QCOMPARE(Captions(bar[static_cast<qsizetype>(i)]->menu()), menus[i].captions);
  }
  struct Keys {
    const char* caption;
    const char* shortcuts;
  };
  const Keys keys[] = {
      {"Open Left...", "Ctrl+O"},
      {"Open Right...", "Ctrl+Shift+O"},
      {"Save", "Ctrl+S"},
      {"Save As...", "Ctrl+Shift+S"},
      {"Quit", "Ctrl+Q"},
      {"Undo", "Ctrl+Z"},
      {"Redo", "Ctrl+Y, Ctrl+Shift+Z"},
      {"Select All", "Ctrl+A"},
      {"Select Repeats", "Ctrl+R"},
      {"Delete", "Del"},
      {"Copy to Other Pane", "F5"},
      {"Rename", "F2"},
      {"Voice Codes", ""},
      {"Voice Set", "F4"},
      {"Voice List", "F3"},
      {"Voice Library", "F6"},
      {"Help", "F1"},
      {"About Quorvan", ""},
      {"Select Missing", "Ctrl+M"},
      {"Export Selected Voices...", ""},
      {"Export Voice List...", ""},
  };
  for (const Keys& k : keys) {
    const QAction* action = ActionNamed(win, QString::fromLatin1(k.caption));
    QVERIFY2(action != nullptr, k.caption);
    QStringList shortcuts;
    for (const QKeySequence& s : action->shortcuts()) shortcuts << s.toString(QKeySequence::PortableText);
    QVERIFY2(shortcuts.join(QStringLiteral(", ")) == QString::fromLatin1(k.shortcuts), k.caption);
    QVERIFY2(!action->statusTip().isEmpty(), k.caption);
  }
}

// A key runs its command once wherever the focus is in the window: on a list (on the
// release), on a button, on the other pane's controls. A text field keeps the keys that edit it.
void WindowActionsTest::shortcutsWorkWhereverTheFocusIs() {
  struct Case {
    const char* what;
    std::function<QWidget*(Window&)> focus;
  };
  const Case places[] = {
      {"the active list", [](Window& win) { return static_cast<QWidget*>(win.list(0)); }},
      {"a command button", [](Window& win) { return static_cast<QWidget*>(win.w->voiceListButton); }},
      {"the other pane's open button", [](Window& win) { return static_cast<QWidget*>(win.w->View(1).openButton); }},
  };
  for (const Case& place : places) {
    Window win;
    win.open(0, VoicesFile(kThree), QStringLiteral("a.yep"));
    win.open(1, VoicesFile({{"Solo", 0, 0, 9}}), QStringLiteral("b.yep"));
    Click(win.list(0), 1);
    QWidget* focus = place.focus(win);
    focus->setFocus(Qt::TabFocusReason);
    QVERIFY2(focus->hasFocus(), place.what);
    QTest::keyClick(focus, Qt::Key_F2);
    QVERIFY2(win.dialogs.inputs.size() == 1 && win.dialogs.inputs[0].proposed == QStringLiteral("Two"), place.what);
    focus->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focus, Qt::Key_F5);
    QVERIFY2(Rows(win.list(1)) == QStringList({"Solo", "Two"}), place.what);
    focus->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focus, Qt::Key_Delete);
    QVERIFY2(Rows(win.list(0)) == QStringList({"One", "Three"}), place.what);
    focus->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY2(Rows(win.list(0)) == QStringList({"One", "Two", "Three"}), place.what);
    focus->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QVERIFY2(win.list(0)->SelectedRows() == std::vector<int>({0, 1, 2}), place.what);
    QVERIFY2(win.dialogs.messages.empty(), place.what);
  }
  // A text field in the window takes the keys typed into it; the function keys still run.
  Window win;
  win.open(0, VoicesFile(kThree));
  Click(win.list(0), 1);
  auto* field = new QLineEdit(QStringLiteral("abc"), win.w->centralWidget());
  field->show();
  field->setFocus(Qt::TabFocusReason);
  field->setCursorPosition(0);
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(field->text(), QStringLiteral("bc"));
  QCOMPARE(field->selectedText(), QStringLiteral("bc"));
  QCOMPARE(Rows(win.list(0)), QStringList({"One", "Two", "Three"}));
  QCOMPARE(win.list(0)->SelectedRows(), std::vector<int>{1});
  QTest::keyClick(field, Qt::Key_F2);
  QCOMPARE(win.dialogs.inputs.size(), std::size_t{1});
}

void WindowActionsTest::buttonsRunTheirActionAndShowTheShortcut() {
  Window win;
  win.open(0, VoicesFile(kThree));
  struct Case {
    QPushButton* button;
    const char* caption;
    const char* key;
  };
  const Case cases[] = {
      {win.w->helpButton, "Help", "F1"},
      {win.w->renameButton, "Rename", "F2"},
      {win.w->voiceListButton, "Voice List", "F3"},
      {win.w->voiceSetButton, "Voice Set", "F4"},
      {win.w->copyButton, "Copy to Other Pane", "F5"},
      {win.w->libraryButton, "Voice Library", "F6"},
      {win.w->deleteButton, "Delete", "Del"},
      {win.w->voiceCodesButton, "Voice Codes", nullptr},
      {win.w->View(0).openButton, "Open Left...", "Ctrl+O"},
      {win.w->View(1).openButton, "Open Right...", "Ctrl+Shift+O"},
  };
  for (const Case& c : cases) {
    QAction* action = ActionNamed(win, QString::fromLatin1(c.caption));
    QVERIFY2(action != nullptr, c.caption);
    if (c.key != nullptr) {
      QVERIFY2(c.button->toolTip().endsWith(QStringLiteral("(%1)").arg(QString::fromLatin1(c.key))),
               qPrintable(c.button->toolTip()));
    }
    QVERIFY2(c.button->toolTip().startsWith(action->statusTip()), qPrintable(c.button->toolTip()));
    // The button runs that action: seen by a connection of the test's own.
    int triggered = 0;
    const QMetaObject::Connection seen = connect(action, &QAction::triggered, [&] { ++triggered; });
    QTimer::singleShot(0, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    QTest::mouseClick(c.button, Qt::LeftButton);
    disconnect(seen);
    QVERIFY2(triggered == 1, c.caption);
    if (QWidget* library = QApplication::activeWindow(); library != nullptr && library != win.w.get()) library->close();
  }
  QVERIFY(win.w->View(0).saveButton->toolTip().contains(QStringLiteral("Ctrl+Shift+S")));
}

void WindowActionsTest::contextMenuHoldsEveryCommandOnVoices() {
  Window win;
  win.open(1, VoicesFile(kThree));
  QStringList captions;
  QTimer::singleShot(0, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      captions = Captions(menu);
      menu->close();
    }
  });
  const QPoint at = RowCentre(win.list(1), 2);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, win.list(1)->viewport()->mapToGlobal(at));
  QApplication::sendEvent(win.list(1)->viewport(), &event);
  QCOMPARE(captions,
           QStringList({"Copy to Other Pane", "Rename", "Voice Codes", "Voice Set", "Delete", "-", "Select All",
                        "Select Repeats", "Select Missing", "-", "Voice List", "-", "Add to Favourites", "Tags..."}));
  QCOMPARE(win.w->ActivePane(), 1);
  // An entry runs on the menu's list.
  QApplication::setActiveWindow(win.w.get());
  QVERIFY(ContextMenuAction(win.list(1)->viewport(), QStringLiteral("Delete")));
  QCOMPARE(Rows(win.list(1)).size(), 2);
}

void WindowActionsTest::openRecentListsTheLastFilesNewestFirst() {
  Window win;
  UserSettings().remove(QStringLiteral("recent"));
  QStringList opened;
  for (int i = 0; i < kRecentFiles + 2; ++i) {
    opened.prepend(win.open(i % 2, VoicesFile(kThree), QStringLiteral("f%1.yep").arg(i)));
  }
  win.open(0, VoicesFile(kThree), QStringLiteral("f5.yep"));  // again: to the front, once
  opened.removeAll(win.dir.filePath(QStringLiteral("f5.yep")));
  opened.prepend(win.dir.filePath(QStringLiteral("f5.yep")));
  std::vector<std::string> expected;
  for (const QString& file : opened.mid(0, kRecentFiles)) expected.push_back(S(file));
  QCOMPARE(RecentFiles(), expected);
  QMenu* menu = win.w->Actions().openRecent;
  emit menu->aboutToShow();
  QCOMPARE(menu->actions().size(), qsizetype(kRecentFiles));
  QCOMPARE(menu->actions()[0]->text(), QStringLiteral("1 f5.yep"));
  QCOMPARE(menu->actions()[1]->text(), QStringLiteral("2 f11.yep"));
  // An entry opens its file in the active pane.
  WriteFixture(win.dir, QStringLiteral("f11.yep"), VoicesFile({{"Fresh", 0, 0, 0}}));
  win.list(1)->setFocus(Qt::TabFocusReason);
  menu->actions()[1]->trigger();
  QCOMPARE(Rows(win.list(1)), QStringList({"Fresh"}));
  QCOMPARE(win.w->View(1).fileNameBox->text(), QStringLiteral("f11.yep"));
}

// A file name whose bytes are not UTF-8 ("caf\xe9.yep", Latin-1), chosen in the save dialog
// (a lone surrogate U+DC80 + (byte - 0x80) standing for each such byte), is saved under exactly
// those bytes, proposed by them at the next Save As, kept by them for Open Recent, and opened
// by them from there.
void WindowActionsTest::aNameThatIsNotUtf8IsSavedAndReopenedByItsBytes() {
#ifdef Q_OS_WIN
  QSKIP("names are UTF-16 there");
#else
  Window win;
  UserSettings().remove(QStringLiteral("recent"));
  win.open(0, VoicesFile(kThree), QStringLiteral("src.yep"));
  const std::string folder = S(win.dir.path()) + "/";
  const std::string latin1 = folder + "caf\xe9.yep";
  win.dialogs.saveNames.push_back(win.dir.path() + QStringLiteral("/caf") + QChar(char16_t{0xDCE9}) +
                                  QStringLiteral(".yep"));
  QTest::mouseClick(win.w->View(0).saveButton, Qt::LeftButton);
  QVERIFY(win.SavedNote());
  QVERIFY(std::filesystem::is_regular_file(latin1));
  QCOMPARE(win.w->PanePath(0), latin1);
  QCOMPARE(win.w->View(0).fileNameBox->text(), QStringLiteral("caf\uFFFD.yep"));
  QCOMPARE(RecentFiles().front(), latin1);
  // The next Save As proposes a name beside it, by its bytes.
  QTest::mouseClick(win.w->View(0).saveButton, Qt::LeftButton);
  QCOMPARE(PathBytes(win.dialogs.savesProposed.back()), folder + "caf\xe9-new.yep");
  // Open Recent shows it with a replacement character and opens it by its bytes.
  QMenu* menu = win.w->Actions().openRecent;
  emit menu->aboutToShow();
  QCOMPARE(menu->actions()[0]->text(), QStringLiteral("1 caf\uFFFD.yep"));
  win.list(1)->setFocus(Qt::TabFocusReason);
  menu->actions()[0]->trigger();
  QVERIFY(win.dialogs.messages.empty());
  QCOMPARE(win.w->PanePath(1), latin1);
  QCOMPARE(Rows(win.list(1)), QStringList({"One", "Two", "Three"}));
  // An export's save dialog takes the same names: proposed beside the file, written by the
  // name chosen.
  win.list(1)->SelectRows({0}, 0);
  win.dialogs.saveNames.push_back(win.dir.path() + QStringLiteral("/caf") + QChar(char16_t{0xDCE9}) +
                                  QStringLiteral("-one"));
  QVERIFY(win.w->ExportSelection());
  QCOMPARE(PathBytes(win.dialogs.savesProposed.back()), folder + "caf\xe9-selection.yep");
  QVERIFY(std::filesystem::is_regular_file(folder + "caf\xe9-one.yep"));
#endif
}

void WindowActionsTest::aboutNamesTheVersionAndLicence() {
  Window win;
  ActionNamed(win, QStringLiteral("About Quorvan"))->trigger();
  QCOMPARE(win.dialogs.messages.size(), std::size_t{1});
  QCOMPARE(win.dialogs.messages[0].title, QStringLiteral("About Quorvan"));
  QVERIFY(win.dialogs.messages[0].text.startsWith(QStringLiteral("Quorvan " QUORVAN_VERSION "\n")));
  QVERIFY(win.dialogs.messages[0].text.contains(QStringLiteral("GNU General Public License, version 3")));
}

// Ctrl+S writes the active pane back to its file with no dialog: its bytes, atomically, within
// the size limit, after a question (No by default) when someone changed the file meanwhile.
// A pane of no file asks for a name.
void WindowActionsTest::saveWritesThePaneBackToItsFile() {
  Window win;
  const QString path = win.open(0, VoicesFile(kThree), QStringLiteral("mine.yep"));
  Click(win.list(0), 0);
  QTest::keyRelease(win.list(0), Qt::Key_Delete);
  QTest::keyClick(win.list(0), Qt::Key_S, Qt::ControlModifier);
  QVERIFY(win.dialogs.savesProposed.empty());
  QVERIFY(win.dialogs.questions.empty());
  QVERIFY(win.SavedNote());
  QCOMPARE(ReadAll(path), Bytes(win.w->PaneDocument(0)));
  QVERIFY(!win.w->History().Unsaved(0));

  // Changed on disk: No (the default) keeps their bytes, Yes writes ours.
  Click(win.list(0), 0);
  QTest::keyRelease(win.list(0), Qt::Key_Delete);
  QVERIFY(QFile::remove(path));
  WriteFixture(win.dir, QStringLiteral("mine.yep"), VoicesFile({{"Theirs", 0, 0, 9}}));
  const QByteArray theirs = ReadAll(path);
  for (const bool overwrite : {false, true}) {
    win.dialogs.questions.clear();
    win.dialogs.yesNo.push_back(overwrite);
    QTest::keyClick(win.list(0), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(win.dialogs.questions.size(), std::size_t{1});
    QCOMPARE(win.dialogs.questions[0].text, QString::fromLatin1(kChangedOnDiskQuestion));
    QCOMPARE(win.dialogs.questions[0].enter, Answer::No);
    QCOMPARE(ReadAll(path), overwrite ? Bytes(win.w->PaneDocument(0)) : theirs);
  }
  QVERIFY(win.SavedNote());

  // The right pane, blank: the save dialog, as Save As.
  win.list(1)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(win.list(1), Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(win.dialogs.savesProposed, std::vector<QString>{QStringLiteral("No name-new.yep")});

  // Past the size limit: refused, the file as it was.
  const QString big = win.open(1, FileOfLength(16777216), QStringLiteral("big.yep"));
  const QByteArray before = ReadAll(big);
  win.list(1)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(win.list(1), Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(win.dialogs.messages.size(), std::size_t{1});
  QVERIFY(win.dialogs.TakeMessage().startsWith(QStringLiteral("File is too big.")));
  QCOMPARE(ReadAll(big), before);
}

QTEST_MAIN(WindowActionsTest)
#include "WindowActionsTest.moc"
