// The main window's commands as actions, the menu bar and the lists' context menus that list
// them, and the buttons that run them.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "Controls.h"
#include "PaneList.h"
#include "PaneView.h"
#include "Quorvan.h"
#include "RecentFiles.h"
#include "Translations.h"

namespace quorvan::ui {

namespace {

// How long the status bar says that a new language needs a new start.
constexpr int kLanguageMessageMs = 10000;

}  // namespace

// Creates the actions held in actions_ and hooks the existing buttons up to them. BuildMenus reads
// those pointers, so this has to run first, and the buttons and both pane views must already exist
// when it does.
void Quorvan::BuildActions() {
  // A command that runs under the busy guard; its shortcut works anywhere in the window.
  const auto make = [this](const QString& caption, const QString& tip, const QList<QKeySequence>& keys,
                           std::function<void()> command) {
    auto* action = new QAction(caption, this);
    action->setStatusTip(tip);
    action->setShortcuts(keys);
    // A window shortcut fires only while the action belongs to a widget of the active window. The
    // addAction call below ties it to the main window itself, so the key does not depend on the
    // action being listed in a menu.
    action->setShortcutContext(Qt::WindowShortcut);
    action->setAutoRepeat(false);  // a held key runs its command once
    addAction(action);
    // Menu entry, shortcut and button click all end in this one signal, so each route reaches the
    // command through Run. The command is moved into the connection and lives as long as it, ready
    // to be run any number of times.
    connect(action, &QAction::triggered, this, [this, command = std::move(command)] { Run(command); });
    return action;
  };
  const auto key = [](QKeyCombination keys) { return QList<QKeySequence>{QKeySequence(keys)}; };
  WindowActions& a = actions_;
  // Pane 0 is the left one and pane 1 the right one, here as in view_.
  a.openLeft =
      make(tr("Open Left..."), tr("Open a YEP file in the left pane"), key(Qt::CTRL | Qt::Key_O), [this] { Open(0); });
  a.openRight = make(tr("Open Right..."), tr("Open a YEP file in the right pane"),
                     key(Qt::CTRL | Qt::SHIFT | Qt::Key_O), [this] { Open(1); });
  // This is a submenu, not a command, so it bypasses make. Its entries are filled in each time it
  // is about to open.
  a.openRecent = new QMenu(tr("Open Recent"), this);
  a.openRecent->setObjectName(QStringLiteral("openRecentMenu"));
  connect(a.openRecent, &QMenu::aboutToShow, this, &Quorvan::ShowRecentFiles);
  // The lambda captures the window, not the pane number, so activePane_ is read when the command
  // runs and follows the user from pane to pane.
  a.save = make(tr("Save"), tr("Save the active pane to its file"), key(Qt::CTRL | Qt::Key_S),
                [this] { SaveInPlace(activePane_); });
  a.saveAs = make(tr("Save As..."), tr("Save the active pane under a name you choose"),
                  key(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { Save(activePane_); });
  a.exportSelection = make(tr("Export Selected Voices..."),
                           tr("Save the selected voices, in list order, as a new file of the pane's model"), {},
                           [this] { ExportSelection(); });
  a.exportVoiceList = make(tr("Export Voice List..."),
                           tr("Write the active pane's voices as CSV for a spreadsheet, or as an HTML page to print"),
                           {}, [this] { ExportVoiceList(); });
  // The zero timer posts the close to the event loop instead of calling it from inside the command
  // that Run is still executing.
  a.quit = make(tr("Quit"), tr("Close the window"), key(Qt::CTRL | Qt::Key_Q),
                [this] { QTimer::singleShot(0, this, &QWidget::close); });
  a.undo = make(tr("Undo"), tr("Undo the last edit of either pane"), key(Qt::CTRL | Qt::Key_Z), [this] { Undo(); });
  a.redo =
      make(tr("Redo"), tr("Redo the edit last undone"),
           {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, [this] { Redo(); });
  a.selectAll = make(tr("Select All"), tr("Select every voice of the active pane"), key(Qt::CTRL | Qt::Key_A),
                     [this] { SelectAll(); });
  a.selectRepeats = make(tr("Select Repeats"), tr("Select the voices that sound like an earlier voice of the file"),
                         key(kSelectRepeatsKey), [this] { SelectRepeats(); });
  a.selectMissing = make(tr("Select Missing"), tr("Select the voices whose sound the other pane lacks"),
                         key(kSelectMissingKey), [this] { SelectMissing(); });
  a.deleteVoices =
      make(tr("Delete"), tr("Delete the selected voices"), key(QKeyCombination(Qt::Key_Delete)), [this] { Delete(); });
  a.copy = make(tr("Copy to Other Pane"), tr("Copy the selected voices into the other pane"),
                key(QKeyCombination(Qt::Key_F5)), [this] { Copy(); });
  a.rename =
      make(tr("Rename"), tr("Rename the selected voice"), key(QKeyCombination(Qt::Key_F2)), [this] { Rename(); });
  a.voiceCodes = make(tr("Voice Codes"), tr("Edit the bank select MSB, LSB and program change of the selected voice"),
                      {}, [this] { EditVoiceCodes(); });
  a.voiceSet = make(tr("Voice Set"), tr("Edit the parameters of the selected voice"), key(QKeyCombination(Qt::Key_F4)),
                    [this] { EditVoiceSet(); });
  a.voiceList = make(tr("Voice List"), tr("Show the active pane's voices as text"), key(QKeyCombination(Qt::Key_F3)),
                     [this] { ShowVoiceList(); });
  a.help = make(tr("Help"), tr("Show how the editor works"), key(QKeyCombination(Qt::Key_F1)), [this] { Help(); });
  a.about = make(tr("About Quorvan"), tr("Show the version and the licence"), {}, [this] { About(); });
  // The library is a window beside this one: it opens while a command runs too.
  a.library = new QAction(tr("Voice Library"), this);
  // Built without make, so triggering it does not pass through Run. The shortcut context needs no
  // setting, as a window shortcut is QAction's default.
  a.library->setStatusTip(tr("Find voices in every YEP file of a folder"));
  a.library->setShortcut(QKeySequence(Qt::Key_F6));
  a.library->setAutoRepeat(false);
  addAction(a.library);
  connect(a.library, &QAction::triggered, this, &Quorvan::ShowLibrary);

  // ButtonFor copies the tip and shortcut text once, so these calls must come after the actions
  // have theirs. A shortcut changed later would leave the tooltips stale.
  ButtonFor(helpButton, a.help);
  ButtonFor(renameButton, a.rename);
  ButtonFor(voiceListButton, a.voiceList);
  ButtonFor(voiceSetButton, a.voiceSet);
  ButtonFor(copyButton, a.copy);
  ButtonFor(voiceCodesButton, a.voiceCodes);
  ButtonFor(deleteButton, a.deleteVoices);
  ButtonFor(libraryButton, a.library);
  ButtonFor(view_[0]->openButton, a.openLeft);
  ButtonFor(view_[1]->openButton, a.openRight);
  // The save buttons do not go through ButtonFor: a.saveAs saves whichever pane is active, which
  // need not be the one the button sits in. Only its shortcut is quoted in the tooltip.
  for (PaneView* view : view_) {
    // Each pane's own save button asks for a name, as Save As does for the active pane.
    view->saveButton->setToolTip(tr("Save this pane under a name you choose (%1 for the active pane)")
                                     .arg(a.saveAs->shortcut().toString(QKeySequence::NativeText)));
    view->changeButton->setToolTip(tr("Convert the file to the other keyboard type"));
  }
}

void Quorvan::ButtonFor(QPushButton* button, QAction* action) {
  connect(button, &QPushButton::clicked, action, &QAction::trigger);
  const QString keys = action->shortcut().toString(QKeySequence::NativeText);
  // Open Left gives "Open a YEP file in the left pane (Ctrl+O)" where keys are spelled that way;
  // Voice Codes has no shortcut and shows its status tip alone.
  button->setToolTip(keys.isEmpty() ? action->statusTip() : tr("%1 (%2)").arg(action->statusTip(), keys));
  button->setStatusTip(action->statusTip());
}

// One list of actions per menu, in menu order (nullptr: a separator).
void Quorvan::BuildMenus() {
  const WindowActions& a = actions_;
  // The list can hold only actions, so the Open Recent submenu is passed as its menuAction() and
  // recognised by that pointer below, where it is added as a menu again.
  const auto fill = [this, &a](const QString& title, const char* name, std::initializer_list<QAction*> actions) {
    QMenu* menu = menuBar()->addMenu(title);
    menu->setObjectName(QString::fromLatin1(name));
    for (QAction* action : actions) {
      if (action == nullptr) {
        menu->addSeparator();
      } else if (action == a.openRecent->menuAction()) {
        menu->addMenu(a.openRecent);
      } else {
        menu->addAction(action);
      }
    }
    return menu;
  };
  fill(tr("&File"), "fileMenu",
       {a.openLeft, a.openRight, a.openRecent->menuAction(), nullptr, a.save, a.saveAs, nullptr, a.exportSelection,
        a.exportVoiceList, nullptr, a.quit});
  fill(tr("&Edit"), "editMenu",
       {a.undo, a.redo, nullptr, a.selectAll, a.selectRepeats, a.selectMissing, nullptr, a.deleteVoices});
  fill(tr("&Voice"), "voiceMenu", {a.copy, a.rename, a.voiceCodes, a.voiceSet, nullptr, a.voiceList});
  // The mnemonic is the i, since Voice already uses V.
  QMenu* view = menuBar()->addMenu(tr("V&iew"));
  view->setObjectName(QStringLiteral("viewMenu"));
  view->addMenu(LanguageMenu(view, [this] {
    statusBar()->showMessage(tr("The new language shows when Quorvan starts again."), kLanguageMessageMs);
  }));
  fill(tr("&Library"), "libraryMenu", {a.library});
  fill(tr("&Help"), "helpMenu", {a.help, nullptr, a.about});
}

void Quorvan::ShowRecentFiles() {
  QMenu* menu = actions_.openRecent;
  // Clearing also deletes the entries of the last showing, which the menu owns, and their
  // connections with them, so nothing piles up from one opening to the next.
  menu->clear();
  const std::vector<std::string> files = RecentFiles();
  // The disabled line keeps the submenu from opening blank; the loop below then adds nothing.
  if (files.empty()) menu->addAction(tr("No recent files"))->setEnabled(false);
  for (std::size_t i = 0; i < files.size(); ++i) {
    // Each entry's lambda keeps its own copy of the path, because the vector is gone by the time
    // the entry is clicked.
    const std::string path = files[i];
    // Numbering starts at 1. The file name is substituted last, so a name containing something
    // like "%1" is shown as it is. Files of the same name in different folders look alike here and
    // are told apart by the full path in the status tip.
    QAction* entry = menu->addAction(tr("%1 %2").arg(i + 1).arg(PathText(PathFileName(path))));
    entry->setStatusTip(PathText(path));
    entry->setToolTip(PathText(path));
    connect(entry, &QAction::triggered, this, [this, path] { OpenFile(activePane_, path); });
  }
}

// Every command on voices, for the list's own pane.
void Quorvan::ListMenu(int p, const QPoint& at) {
  view_[p]->voiceList->setFocus();  // the menu's pane is the active one
  const WindowActions& a = actions_;
  // The menu lives on the stack, but the shared actions belong to the main window and outlast it.
  QMenu menu(this);
  // The casts are needed because every element of a braced list in a range-for must have the same
  // type; a bare nullptr would not compile.
  for (QAction* action : {a.copy, a.rename, a.voiceCodes, a.voiceSet, a.deleteVoices, static_cast<QAction*>(nullptr),
                          a.selectAll, a.selectRepeats, a.selectMissing, static_cast<QAction*>(nullptr), a.voiceList}) {
    if (action == nullptr) {
      menu.addSeparator();
    } else {
      menu.addAction(action);
    }
  }
  menu.addSeparator();
  AddTagEntries(menu, p);
  // The point is relative to the list's viewport, not the window. exec blocks until the menu
  // closes, which keeps the local menu alive while it is shown.
  menu.exec(view_[p]->voiceList->viewport()->mapToGlobal(at));
}

void Quorvan::SelectAll() {
  PaneList* list = view_[activePane_]->voiceList;
  list->setFocus();
  list->selectAll();
}

void Quorvan::About() {
  // QStringLiteral needs QUORVAN_VERSION to be a string literal. The adjacent pieces form one
  // translation key, so changing any of them orphans the existing translations.
  dialogs_.Message(this,
                   tr("Quorvan %1\n\nAn editor of YEP voice files for the PSR-S650 and PSR-A2000 keyboards.\n\n"
                      "Licence: the GNU General Public License, version 3 or (at your option) any later version. "
                      "The program comes with no warranty.")
                       .arg(QStringLiteral(QUORVAN_VERSION)),
                   MessageIcon::None, tr("About Quorvan"));
}

}  // namespace quorvan::ui
