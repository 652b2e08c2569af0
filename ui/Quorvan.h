#pragma once
// The main window: two pane views side by side (each with its file, keyboard model, voice list
// and size gauge), and the command buttons that act on the selected voice of the active pane.
// Every command is one action, shared by the menu bar, the buttons and the lists' context
// menus, its shortcut working wherever the focus is in the window. The window runs the
// commands, the flows between the panes and the edit history; every change of a file is made
// by the core.
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <QMainWindow>

#include "Dialogs.h"
#include "SizesView.h"
#include "SoundMarks.h"
#include "history/EditHistory.h"
#include "app/Pane.h"
#include "app/Startup.h"
#include "format/Status.h"
#include "ops/ManyVoices.h"

class QAction;
class QMenu;
class QPushButton;

namespace quorvan::ui {

class PaneView;
class LibraryWindow;
class SoundTags;

inline constexpr QKeyCombination kSelectRepeatsKey = Qt::CTRL | Qt::Key_R;
inline constexpr QKeyCombination kSelectMissingKey = Qt::CTRL | Qt::Key_M;

// The window's commands, each with its caption, shortcut and status tip.
struct WindowActions {
  // File
  QAction *openLeft, *openRight, *save, *saveAs, *exportSelection, *exportVoiceList, *quit;
  QMenu* openRecent;
  // Edit
  QAction *undo, *redo, *selectAll, *selectRepeats, *selectMissing, *deleteVoices;
  // Voice
  QAction *copy, *rename, *voiceCodes, *voiceSet, *voiceList;
  QAction* library;
  // Help
  QAction *help, *about;
};

class Quorvan final : public QMainWindow {
  Q_OBJECT
 public:
  // `folders` say where settings.ini is and where the dialogs start; `dialogs` outlives the
  // window. The edit history keeps its steps within `historyBudget` bytes.
  Quorvan(Dialogs& dialogs, const StartupFolders& folders, QWidget* parent = nullptr,
          std::size_t historyBudget = kHistoryBudget);
  ~Quorvan() override;

  // Opens `path` (as PathString gives a path) into pane p as the open button does once a file
  // is chosen.
  void OpenFile(int p, const QString& path);
  // The same for a path as a pane holds it (PanePath): its bytes on POSIX, whatever they are,
  // UTF-8 on Windows.
  void OpenFile(int p, const std::string& path);

  // The view of pane p (0 left, 1 right) with its controls, and the command buttons.
  PaneView& View(int p) const { return *view_[p]; }
  // The row sizes and the status line.
  SizesView& Sizes() const { return *sizes_; }
  // The marks of the voices whose sound the other pane holds, and those of the sounds' store.
  SoundMarks& Marks() const { return *marks_; }
  // The sounds' store of both windows.
  SoundTags& Tags() const { return *tags_; }
  QPushButton *helpButton, *renameButton, *voiceListButton, *voiceSetButton, *copyButton, *voiceCodesButton,
      *deleteButton, *libraryButton;
  const WindowActions& Actions() const { return actions_; }

  // Window state, readable by tests.
  int ActivePane() const { return activePane_; }
  bool Busy() const { return busy_; }
  const Document& PaneDocument(int p) const { return pane_[p].doc; }
  const std::string& PanePath(int p) const { return pane_[p].PanePath; }
  const std::string& SavePath(int p) const { return pane_[p].SavePath; }
  const std::string& LastPath() const { return lastPath_; }
  const EditHistory& History() const { return history_; }

  // The commands of the buttons, for the active pane.
  void Help();
  void Rename();
  void ShowVoiceList();
  void EditVoiceSet();
  void Copy();
  void EditVoiceCodes();
  void Delete();
  // Selects the voices of the active pane whose sound an earlier voice of its file has
  // (Ctrl+R, or the list's context menu).
  void SelectRepeats();
  // Selects the voices of the active pane whose sound no voice of the other pane has (Ctrl+M,
  // the Edit menu or the list's context menu): a Copy then gives the other file every sound.
  void SelectMissing();
  // The list's context menu's "Add to Favourites" (or "Remove from Favourites" when every
  // selected voice is one) and "Tags..." (the current voice's tags to edit): for the sounds
  // of the active pane's selected voices, shown at once on every voice of the same sounds in
  // both panes and the library.
  void ToggleFavourite();
  void EditTags();
  // Export Selected Voices...: the selected voices of the active pane, in list order, as a
  // new file of its model ("NAME-selection.yep" proposed). True when written.
  bool ExportSelection();
  // Export Voice List...: the active pane's voice table as CSV, or as an HTML page for a name
  // ending in .html or .htm ("NAME.csv" proposed). True when written.
  bool ExportVoiceList();
  void Open(int p);
  // Save As: asks for a name. True when written.
  bool Save(int p);
  // Saves pane p back to the file it came from (a pane of no file: Save As). True when written.
  bool SaveInPlace(int p);
  void Change(int p);
  // The voice library window (F6), made when first shown.
  void ShowLibrary();
  LibraryWindow* Library() const { return library_; }
  // Runs `copy` of `voices` voices on pane p's document as Copy runs a copy from the other
  // pane: one step of the history with its progress dialog, the new rows and the gauge shown,
  // or the refusal shown and nothing changed. True when copied.
  bool CopyIntoPane(int p, std::size_t voices, const std::function<Status(Document&, const VoiceProgress&)>& copy);
  // Ctrl+Z, and Ctrl+Y or Ctrl+Shift+Z, anywhere in the window.
  void Undo();
  void Redo();
  // Selects every voice of the active pane.
  void SelectAll();
  // The version and the licence.
  void About();

  // A command over several voices that runs longer than `ms` shows its progress dialog.
  void SetProgressDelay(int ms) { progressDelayMs_ = ms; }

 protected:
  // Asks to save each pane's unsaved edits; Cancel keeps the window open. A window that
  // closes keeps its size and place in the user's settings.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  // The arrangement: the two panes side by side, each with its buttons and boxes above its
  // list; the gauges and the command buttons below them, the status bar under everything.
  void BuildLayout();
  // The actions of every command and the menu bar that lists them (ui/WindowMenus.cpp).
  void BuildActions();
  void BuildMenus();
  // The last files opened or saved, newest first, each opening into the active pane.
  void ShowRecentFiles();
  // `button` runs `action`, and its tooltip names the action's shortcut.
  void ButtonFor(QPushButton* button, QAction* action);
  void StartUp(const StartupFolders& folders);
  void WirePane(int p);
  // Runs `command` unless another command is running: the busy guard.
  void Run(const std::function<void()>& command);
  // A key released in a list: its function keys run their actions there (on the release, as
  // the list keeps them from the shortcuts).
  void FunctionKey(int key);
  // Runs `edit`, which may change pane p's document, as one step of the history, from the
  // rows selected now or from `before`. An undo selects those rows again, a redo the rows
  // selected after the edit, or the rows it added.
  void Edit(int p, const std::function<void()>& edit, SizesView::Figures figures = SizesView::Figures::Remade);
  void Edit(int p, RowSelection before, const std::function<void()>& edit,
            SizesView::Figures figures = SizesView::Figures::Remade);
  // Shows pane p after an undo or a redo put its document back, with `rows` selected.
  void ShowStep(int p, const RowSelection& rows);
  // True when pane p holds no unsaved edits, or the user agrees to lose them.
  bool MayDiscard(int p);
  // Before the window closes: for each pane with unsaved edits, Save (the default), Discard
  // or Cancel. True when the window may close.
  bool SaveOrDiscard();
  // The title names both files, an unsaved one marked: "left.yep* - right.yep - Quorvan".
  void ShowTitle();
  // "name (left)" of pane p, for the questions.
  QString PaneName(int p) const;

  void ListFocusGained(int p, bool byMouse);
  // The context menu of list p at `at` (in its viewport).
  void ListMenu(int p, const QPoint& at);
  // The Favourites and Tags... entries of the context menu of list p.
  void AddTagEntries(QMenu& menu, int p);
  // Gives `add` to the sounds of pane p's selected voices and takes `remove` off them; a
  // refusal shown.
  void ChangeTags(int p, const std::vector<std::string>& add, const std::vector<std::string>& remove);
  // The fingerprints of pane p's voices, made now when the thread has not made them; null
  // after showing why they cannot be.
  const VoiceFingerprints* PanePrints(int p);
  // The voices dragged in list p dropped onto its row `row`: they move there as one block.
  void MoveOnDrop(int p, int row);
  // The voices dragged out of list p dropped at `global`: onto the other list, they are copied.
  void CopyOnDrop(int p, const QPoint& global);
  // Copies `numbers` of pane s into the other pane, as one step: behind its last voice, or in
  // front of its row `at` (a drop onto that row) as the copy and a move of the copies there.
  void CopyVoicesAcross(int s, const std::vector<std::size_t>& numbers, int at = -1);

  // Reads PanePath[p] into the pane; a file that cannot be read or parsed leaves the pane on
  // its previous file, with `previousPath` (the PanePath before the open) and its name box.
  void LoadPaneFile(int p, const std::string& previousPath);
  // False when the file could not be written (the message is shown). `overwriteChanged`: the
  // user chose to save over a file that changed on disk since it was opened.
  bool WritePaneFile(int p, bool overwriteChanged);
  // "File is too big." with by how much and what to do, when pane p's file is at or past its
  // model's limit; false when it is within.
  bool RefusedTooBig(int p);
  // The message of a file `name` (at `path`) that could not be opened with `status`.
  QString OpenRefusal(const QString& name, const std::string& path, const Status& status) const;
  // Message box with a warning icon and the application title.
  void Refuse(const QString& text);
  // The current voice (from 1) of the active pane, or 0 after showing `refusal`.
  std::size_t SelectedVoice(const QString& refusal);
  // The selected voices (from 1, in list order) of the active pane, or none after showing
  // `refusal`.
  std::vector<std::size_t> SelectedVoices(const QString& refusal);

  Dialogs& dialogs_;
  std::array<Pane, 2> pane_;
  std::array<PaneView*, 2> view_{};  // children of the window, showing pane_
  LibraryWindow* library_ = nullptr;
  SizesView* sizes_ = nullptr;
  SoundMarks* marks_ = nullptr;
  SoundTags* tags_ = nullptr;
  EditHistory history_;
  WindowActions actions_{};
  std::string lastPath_;

  int activePane_ = 0;
  int addedAt_ = -1;  // the row of the first voice a copy inserted in front of others, for Edit
  int progressDelayMs_;
  bool busy_ = false;  // the KeyBusy flag, held by every command
};

}  // namespace quorvan::ui
