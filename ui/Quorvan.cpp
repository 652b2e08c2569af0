#include "Quorvan.h"

#include <filesystem>
#include <new>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

#include "CommandProgress.h"
#include "Controls.h"
#include "ElidedLabel.h"
#include "HelpWindow.h"
#include "LibraryWindow.h"
#include "PaneList.h"
#include "PaneView.h"
#include "RecentFiles.h"
#include "MessageText.h"
#include "SizesView.h"
#include "SoundTags.h"
#include "StepProgress.h"
#include "UserSettings.h"
#include "VoiceCodesDialog.h"
#include "VoiceListDialog.h"
#include "VoiceSetDialog.h"
#include "app/ConvertPaneModel.h"
#include "app/OpenFile.h"
#include "app/SaveFile.h"
#include "SizeTexts.h"
#include "format/Model.h"
#include "system/Utf8Path.h"
#include "app/Startup.h"
#include "app/VoiceList.h"
#include "text/EscapedText.h"
#include "editors/EditVoiceSet.h"
#include "ops/ManyVoices.h"
#include "ops/RenameMove.h"

namespace quorvan::ui {
namespace {

const QString kPlaceKey = QStringLiteral("window/main");
// How long "YEP file is saved" stays in the status bar.
constexpr int kSavedMessageMs = 4000;
// What a window manager's borders take of a screen's width.
constexpr int kFrameWidth = 16;

}  // namespace

Quorvan::Quorvan(Dialogs& dialogs, const StartupFolders& folders, QWidget* parent, std::size_t historyBudget)
    : QMainWindow(parent), dialogs_(dialogs), history_(historyBudget), progressDelayMs_(kProgressDelayMs) {
  setObjectName(QStringLiteral("Quorvan"));
  setWindowTitle(kAppTitle);
  BuildControls();
  BuildActions();
  BuildMenus();
  BuildLayout();
  // Room for a few dozen rows at first, within the screen with room for a window frame and
  // title bar.
  QSize start = minimumSizeHint().expandedTo(QSize(minimumSizeHint().width() * 5 / 4, 600));
  if (const QScreen* at = screen()) start = start.boundedTo(at->availableSize() - QSize(16, 48));
  resize(start.expandedTo(minimumSizeHint()));
  RestorePlace(*this, kPlaceKey);
  StartUp(folders);
}

// The sizes' thread reads the documents, which go before the child objects do.
Quorvan::~Quorvan() {
  sizes_->Stale();
  WaitForRecentFiles();  // the next window reads them
}

void Quorvan::BuildControls() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("centralWidget"));
  setCentralWidget(central);
  for (int p = 0; p < 2; ++p) {
    view_[p] = new PaneView(central, p, pane_[p]);
    WirePane(p);
  }
  helpButton = Button(central, QStringLiteral("helpButton"), tr("Help [F1]"));
  renameButton = Button(central, QStringLiteral("renameButton"), tr("Rename [F2]"));
  voiceListButton = Button(central, QStringLiteral("voiceListButton"), tr("Voice List [F3]"));
  voiceSetButton = Button(central, QStringLiteral("voiceSetButton"), tr("Voice Set [F4]"));
  copyButton = Button(central, QStringLiteral("copyButton"), tr("Copy [F5]"));
  voiceCodesButton = Button(central, QStringLiteral("voiceCodesButton"), tr("MSB LSB PC"));
  deleteButton = Button(central, QStringLiteral("deleteButton"), tr("Delete [Del]"));
  libraryButton = Button(central, QStringLiteral("libraryButton"), tr("Library [F6]"));
  sizes_ = new SizesView(this, pane_, view_, history_);
  tags_ = new SoundTags(this);
  marks_ = new SoundMarks(this, pane_, view_, history_, *tags_);
  for (PaneView* view : view_) view->ShowMarks(*marks_);
  connect(sizes_, &SizesView::DocumentsStale, marks_, &SoundMarks::Stale);
  connect(sizes_, &SizesView::DocumentChanged, marks_, &SoundMarks::Changed);
  // The status line is cut to the window's width, never widens it.
  sizes_->StatusLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  sizes_->StatusLine->setAccessibleName(tr("Status"));
  statusBar()->addWidget(sizes_->StatusLine, 1);
}

void Quorvan::BuildLayout() {
  auto* grid = new QGridLayout(centralWidget());
  grid->setContentsMargins(6, 6, 6, 2);  // the status bar below has a margin of its own
  int columnWidth = 0;
  for (int p = 0; p < 2; ++p) {
    PaneView& view = *view_[p];
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    buttons->addWidget(view.openButton);
    buttons->addWidget(view.saveButton);
    buttons->addStretch();
    if (p == 0) buttons->addWidget(libraryButton);  // in the gap between the two panes' buttons
    auto* file = new QHBoxLayout;
    file->addWidget(view.fileLabel);
    file->addWidget(view.fileNameBox, 1);
    auto* model = new QHBoxLayout;
    model->addWidget(view.modelLabel);
    model->addWidget(view.modelBox);
    model->addWidget(view.changeButton);
    model->addStretch();
    grid->addLayout(buttons, 0, p);
    grid->addLayout(file, 1, p);
    grid->addLayout(model, 2, p);
    grid->addWidget(view.voiceList, 3, p);
    for (const QLayout* row :
         {static_cast<QLayout*>(buttons), static_cast<QLayout*>(file), static_cast<QLayout*>(model)}) {
      columnWidth = std::max(columnWidth, row->minimumSize().width());
    }
  }
  // The two panes are as wide as each other.
  for (int p = 0; p < 2; ++p) {
    grid->setColumnMinimumWidth(p, columnWidth);
    grid->setColumnStretch(p, 1);
  }
  grid->setRowStretch(3, 1);
  // The command buttons in one row between the gauges; in two when their captions (in a
  // language of longer words) would make the row wider than the screen.
  QPushButton* const order[] = {helpButton, renameButton,     voiceListButton, voiceSetButton,
                                copyButton, voiceCodesButton, deleteButton};
  constexpr int kSpacing = 4;
  int rowWidth = grid->contentsMargins().left() + grid->contentsMargins().right() +
                 view_[0]->sizeGauge->minimumSizeHint().width() + view_[1]->sizeGauge->minimumSizeHint().width();
  for (const QPushButton* button : order) {
    rowWidth += kSpacing + button->minimumSizeHint().expandedTo(button->minimumSize()).width();
  }
  const QScreen* shown = screen();
  const int room = shown != nullptr ? shown->availableGeometry().width() - kFrameWidth : rowWidth;
  const int rows = rowWidth + kSpacing > room ? 2 : 1;
  const int perRow = (static_cast<int>(std::size(order)) + rows - 1) / rows;
  auto* commands = new QGridLayout;
  commands->setHorizontalSpacing(kSpacing);
  commands->setVerticalSpacing(kSpacing);
  commands->addWidget(view_[0]->sizeGauge, 0, 0, rows, 1, Qt::AlignVCenter);
  commands->setColumnStretch(1, 1);
  for (int i = 0; i < static_cast<int>(std::size(order)); ++i) {
    commands->addWidget(order[i], i / perRow, 2 + i % perRow);
  }
  commands->setColumnStretch(2 + perRow, 1);
  commands->addWidget(view_[1]->sizeGauge, 0, 3 + perRow, rows, 1, Qt::AlignVCenter);
  grid->addLayout(commands, 4, 0, 1, 2);

  // Tab goes as the controls stand: row by row from the top, each row in reading order (in a
  // mirrored window the layouts put the left file's pane on the right, and this order then
  // goes from the right).
  QWidget* const tab[] = {view_[0]->openButton,   view_[0]->saveButton, libraryButton,
                          view_[1]->openButton,   view_[1]->saveButton, view_[0]->changeButton,
                          view_[1]->changeButton, view_[0]->voiceList,  view_[1]->voiceList};
  for (std::size_t i = 0; i + 1 < std::size(tab); ++i) setTabOrder(tab[i], tab[i + 1]);
  setTabOrder(tab[std::size(tab) - 1], order[0]);
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

void Quorvan::WirePane(int p) {
  PaneView* view = view_[p];
  connect(view->saveButton, &QPushButton::clicked, this, [this, p] { Run([this, p] { Save(p); }); });
  connect(view->changeButton, &QPushButton::clicked, this, [this, p] { Run([this, p] { Change(p); }); });
  connect(view, &PaneView::FocusGained, this, [this, p](bool byMouse) { ListFocusGained(p, byMouse); });
  connect(view, &PaneView::DroppedOnRow, this, [this, p](int row) {
    view_[1 - p]->voiceList->ShowDropAt(-1);
    Run([this, p, row] { MoveOnDrop(p, row); });
  });
  connect(view, &PaneView::DragMoved, this, [this, p](const QPoint& global) {
    view_[1 - p]->voiceList->ShowDropAt(view_[1 - p]->voiceList->InsertGap(global));
  });
  connect(view, &PaneView::DroppedOutside, this, [this, p](const QPoint& global) {
    view_[1 - p]->voiceList->ShowDropAt(-1);
    Run([this, p, global] { CopyOnDrop(p, global); });
  });
  connect(view, &PaneView::KeyReleased, this, [this](int key) { FunctionKey(key); });
  connect(view, &PaneView::FileDropped, this, [this, p](const QString& path) { OpenFile(p, path); });
  view->voiceList->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(view->voiceList, &QWidget::customContextMenuRequested, this,
          [this, p](const QPoint& at) { ListMenu(p, at); });
}

void Quorvan::Run(const std::function<void()>& command) {
  if (busy_) return;
  busy_ = true;
  // Nothing thrown leaves an event handler: an edit that ran short of memory was rolled back
  // (Edit), an open leaves the pane as it was.
  try {
    command();
  } catch (const std::bad_alloc&) {
    QApplication::restoreOverrideCursor();
    dialogs_.Message(this, tr("Not enough memory for that; both panes are as they were."), MessageIcon::Error);
  } catch (const std::exception& e) {
    QApplication::restoreOverrideCursor();
    dialogs_.Message(this, tr("That failed: %1").arg(Q(e.what())), MessageIcon::Error);
  }
  busy_ = false;
}

void Quorvan::Edit(int p, const std::function<void()>& edit, SizesView::Figures figures) {
  Edit(p, view_[p]->Selection(), edit, figures);
}

void Quorvan::Edit(int p, RowSelection before, const std::function<void()>& edit, SizesView::Figures figures) {
  const int rowsBefore = view_[p]->voiceList->count();
  history_.Begin(pane_[p].doc);
  sizes_->Stale();
  try {
    edit();
  } catch (const std::bad_alloc&) {
    history_.Abort(pane_[p].doc);  // the pane as it was before the edit
    view_[p]->Show();
    sizes_->Changed(p);
    throw;
  }
  RowSelection after = view_[p]->Selection();
  const int rowsAfter = view_[p]->voiceList->count();
  if (rowsAfter > rowsBefore) {  // voices copied in: the new rows are what the step changed
    const int first = addedAt_ >= 0 ? addedAt_ : rowsBefore;
    after = {{}, first};
    for (int row = first; row < first + rowsAfter - rowsBefore; ++row) after.rows.push_back(row);
  }
  addedAt_ = -1;
  history_.Commit(p, pane_[p].doc, std::move(before), std::move(after));
  sizes_->Changed(p, figures);
  ShowTitle();
}

void Quorvan::Undo() {
  if (const std::optional<int> p = history_.UndoPane()) {
    sizes_->Stale();
    Document& doc = pane_[*p].doc;
    RowSelection rows;
    RunStep(this, tr("Undoing..."), progressDelayMs_, [&] { rows = history_.Undo(doc); });
    ShowStep(*p, rows);
  }
}

void Quorvan::Redo() {
  if (const std::optional<int> p = history_.RedoPane()) {
    sizes_->Stale();
    Document& doc = pane_[*p].doc;
    RowSelection rows;
    RunStep(this, tr("Redoing..."), progressDelayMs_, [&] { rows = history_.Redo(doc); });
    ShowStep(*p, rows);
  }
}

// A step with rows to select makes its list the active one, those rows selected. A step
// without (a copy from the active pane undone, a pane converted while the other was active)
// leaves the focus where it is; the active list then keeps a row selected: after a copy
// into it is undone, the row above the voices taken back.
void Quorvan::ShowStep(int p, const RowSelection& rows) {
  PaneView* view = view_[p];
  view->ShowDocument();
  view->RestoreRows(rows);
  const int last = view->voiceList->count() - 1;
  if (view->SelectedIndex() >= 0) {
    view->voiceList->setFocus();
  } else if (p == activePane_ && last >= 0) {
    view->RestoreRows({{last}, last});
  }
  sizes_->Changed(p);
  ShowTitle();
}

void Quorvan::ShowTitle() {
  QStringList parts;
  for (int p = 0; p < 2; ++p)
    parts << PathText(pane_[p].FileName) + (history_.Unsaved(p) ? QStringLiteral("*") : QString());
  parts << kAppTitle;
  setWindowTitle(parts.join(QStringLiteral(" - ")));
}

QString Quorvan::PaneName(int p) const {
  const QString side = p == 0 ? tr("left") : tr("right");
  return pane_[p].FileName.empty() ? tr("the %1 file").arg(side) : tr("%1 (%2)").arg(PathText(pane_[p].FileName), side);
}

bool Quorvan::MayDiscard(int p) {
  if (!history_.Unsaved(p)) return true;
  const QString name = pane_[p].FileName.empty() ? tr("the %1 file").arg(p == 0 ? tr("left") : tr("right"))
                                                 : PathText(pane_[p].FileName);
  const QString text = tr("The changes to %1 are not saved.\r\nDo you want to discard them?").arg(name);
  // Enter, as Escape, keeps the edits.
  return dialogs_.AskYesNo(this, text, kAppTitle, MessageIcon::Warning, Answer::No);
}

bool Quorvan::SaveOrDiscard() {
  for (int p = 0; p < 2; ++p) {
    if (!history_.Unsaved(p)) continue;
    switch (dialogs_.AskSaveChanges(this, PaneName(p), kAppTitle)) {
      case SaveChoice::Save: {
        bool saved = false;
        Run([&] { saved = SaveInPlace(p); });
        if (!saved) return false;  // a save cancelled or failed keeps the window open
        break;
      }
      case SaveChoice::Discard:
        break;
      case SaveChoice::Cancel:
        return false;
    }
  }
  return true;
}

void Quorvan::closeEvent(QCloseEvent* event) {
  if (busy_ || !SaveOrDiscard()) {
    event->ignore();
    return;
  }
  SavePlace(*this, kPlaceKey);
  WaitForRecentFiles();
  event->accept();
}

void Quorvan::FunctionKey(int key) {
  switch (key) {
    case Qt::Key_Delete:
      actions_.deleteVoices->trigger();
      break;
    case Qt::Key_F1:
      actions_.help->trigger();
      break;
    case Qt::Key_F2:
      actions_.rename->trigger();
      break;
    case Qt::Key_F3:
      actions_.voiceList->trigger();
      break;
    case Qt::Key_F4:
      actions_.voiceSet->trigger();
      break;
    case Qt::Key_F5:
      actions_.copy->trigger();
      break;
    case Qt::Key_F6:
      actions_.library->trigger();
      break;
    default:
      break;
  }
}

// The focus rule. A press that gives the list the focus keeps the pressed item: it counts as
// having cleared RestoreOnFocus before the focus arrived.
void Quorvan::ListFocusGained(int p, bool byMouse) {
  activePane_ = p;
  // The two selection changes below would each touch the status line; it is held meanwhile and
  // shown once at the end for the pane that got the focus.
  sizes_->HoldStatus(true);
  // Clearing the other list keeps the selection in one pane, the one the commands read through
  // activePane_.
  view_[1 - p]->SelectIndex(-1);
  view_[p]->ApplyFocusRule(byMouse);
  sizes_->HoldStatus(false);
  // Set again for both views after the rule has been applied, so a flag cleared before this focus
  // counts for this focus alone.
  for (PaneView* view : view_) view->SetRestoreOnFocus(true);
  sizes_->ShowStatus(p);
}

void Quorvan::Refuse(const QString& text) { dialogs_.Message(this, text, MessageIcon::Warning); }

// Row 0 is voice 1. An empty result means the refusal has already been shown, so callers just
// return.
std::vector<std::size_t> Quorvan::SelectedVoices(const QString& refusal) {
  std::vector<std::size_t> numbers;
  for (const int row : view_[activePane_]->SelectedRows()) numbers.push_back(static_cast<std::size_t>(row) + 1);
  if (numbers.empty()) Refuse(refusal);
  return numbers;
}

// Takes the view's one selected index rather than the whole selection. As voices count from 1, 0
// is free to mean none.
std::size_t Quorvan::SelectedVoice(const QString& refusal) {
  const int row = view_[activePane_]->SelectedIndex();
  if (row < 0) {
    Refuse(refusal);
    return 0;
  }
  return static_cast<std::size_t>(row) + 1;
}

void Quorvan::Help() {
  HelpWindow help(this);
  help.exec();
}

void Quorvan::Rename() {
  const std::size_t n = SelectedVoice(tr("Nothing to rename."));
  if (n == 0) return;
  const int p = activePane_;
  PaneView* view = view_[p];
  const QString answer = dialogs_.VoiceName(this, tr("Enter new voice name:"), kAppTitle,
                                            view->voiceList->item(static_cast<int>(n) - 1)->text());
  bool changed = false;
  Status status = Status::Ok();
  Edit(
      p, [&] { status = RenameVoice(pane_[p].doc, n, NameBytes(answer), changed); }, SizesView::Figures::Same);
  if (!status.ok()) {
    Refuse(MessageText::Of(status.said()));
    return;
  }
  if (!changed) return;
  view->ShowName(static_cast<int>(n) - 1);
  view->voiceList->setFocus();
}

void Quorvan::Copy() {
  const std::vector<std::size_t> numbers = SelectedVoices(tr("Nothing to copy."));
  if (!numbers.empty()) CopyVoicesAcross(activePane_, numbers);
}

void Quorvan::CopyVoicesAcross(int s, const std::vector<std::size_t>& numbers, int at) {
  const int t = 1 - s;
  const KnownHeaderLists lists = sizes_->ListsForCopy(s);  // kept with the row sizes
  const std::size_t had = pane_[t].doc.index.VoiceCount();
  Edit(t, [&] {
    Status status = Status::Ok();
    {
      CommandProgress progress(this, tr("Copying voices..."), numbers.size(), progressDelayMs_);
      status = CopyVoices(pane_[s].doc, numbers, pane_[t].doc, std::ref(progress), {}, lists);
    }
    if (!status.ok()) {
      if (status.code() != StatusCode::Cancelled) Refuse(MessageText::Of(status.said()));
      return;
    }
    // Dropped onto a row: the copies, appended, move in front of it in the same step.
    const std::size_t has = pane_[t].doc.index.VoiceCount();
    if (at >= 0 && static_cast<std::size_t>(at) < had) {
      std::vector<std::size_t> copies;
      for (std::size_t n = had + 1; n <= has; ++n) copies.push_back(n);
      if (const Status moved = MoveVoices(pane_[t].doc, copies, static_cast<std::size_t>(at) + 1); !moved.ok()) {
        Refuse(MessageText::Of(moved.said()));
      } else {
        addedAt_ = at;
        view_[t]->ShowDocument();
        view_[t]->voiceList->ScrollToRows(at, at + static_cast<int>(copies.size()) - 1);
        return;
      }
    }
    view_[t]->ShowAddedVoices();
    view_[t]->ShowGauge();
  });
}

void Quorvan::ShowLibrary() {
  if (library_ == nullptr) library_ = new LibraryWindow(*this, dialogs_);
  library_->show();
  library_->raise();
  library_->activateWindow();
}

bool Quorvan::CopyIntoPane(int p, std::size_t voices,
                           const std::function<Status(Document&, const VoiceProgress&)>& copy) {
  if (busy_) return false;
  bool copied = false;
  Run([&] {
    Edit(p, [&] {
      Status status = Status::Ok();
      {
        CommandProgress progress(this, tr("Copying voices..."), voices, progressDelayMs_);
        status = copy(pane_[p].doc, std::ref(progress));
      }
      if (!status.ok()) {
        if (status.code() != StatusCode::Cancelled) Refuse(MessageText::Of(status.said()));
        return;
      }
      copied = true;
      view_[p]->ShowAddedVoices();
      view_[p]->ShowGauge();
    });
  });
  return copied;
}

void Quorvan::Delete() {
  const std::vector<std::size_t> numbers = SelectedVoices(tr("Nothing to delete."));
  if (numbers.empty()) return;
  const int p = activePane_;
  Edit(p, [&] {
    Status status = Status::Ok();
    {
      CommandProgress progress(this, tr("Deleting voices..."), numbers.size(), progressDelayMs_);
      status = DeleteVoices(pane_[p].doc, numbers, std::ref(progress));
    }
    if (!status.ok()) {
      if (status.code() != StatusCode::Cancelled) Refuse(MessageText::Of(status.said()));
      return;
    }
    view_[p]->RemoveRows(view_[p]->SelectedRows());
    view_[p]->voiceList->setFocus();
    view_[p]->ShowGauge();
  });
}

void Quorvan::MoveOnDrop(int p, int row) {
  PaneView* view = view_[p];
  const std::vector<int> rows = view->SelectedRows();
  const int pressed = view->DragSource();
  if (rows.empty() || pressed < 0) return;
  std::vector<std::size_t> numbers;
  for (const int r : rows) numbers.push_back(static_cast<std::size_t>(r) + 1);
  const std::size_t before = DropBefore(static_cast<std::size_t>(pressed) + 1, static_cast<std::size_t>(row) + 1);
  Edit(p, {rows, pressed}, [&] {
    const Status status = MoveVoices(pane_[p].doc, numbers, before);
    if (!status.ok()) {
      Refuse(MessageText::Of(status.said()));
      return;
    }
    view->MoveRows(rows, static_cast<int>(before) - 1);
  });
}

void Quorvan::CopyOnDrop(int p, const QPoint& global) {
  const int gap = view_[1 - p]->voiceList->InsertGap(global);
  if (gap < 0) return;
  std::vector<std::size_t> numbers;
  for (const int row : view_[p]->SelectedRows()) numbers.push_back(static_cast<std::size_t>(row) + 1);
  if (!numbers.empty()) CopyVoicesAcross(p, numbers, gap);
}

void Quorvan::Change(int p) {
  Edit(
      p,
      [&] {
        const Status status = ConvertPaneModel(pane_[p]);
        if (!status.ok()) {
          Refuse(MessageText::Of(status.said()));
          return;
        }
        view_[p]->ShowModel();
      },
      SizesView::Figures::Same);
}

void Quorvan::OpenFile(int p, const QString& path) { OpenFile(p, PathBytes(path)); }

void Quorvan::OpenFile(int p, const std::string& path) {
  Run([this, p, path] {
    // Anything there but a folder is for the read to take or refuse (a FIFO: not a regular
    // file). The path's bytes go to the system as they are; U+FFFD stands only in what is shown.
    std::error_code ec;
    const std::filesystem::path file = Utf8Path(path);
    if (const auto type = std::filesystem::status(file, ec).type();
        !ec && type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::directory) {
      if (!MayDiscard(p)) return;
      const std::string previous = pane_[p].PanePath;
      pane_[p].PanePath = path;
      const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
      lastPath_ = ec ? path : Utf8Text(absolute);  // the open dialog starts beside it
      LoadPaneFile(p, previous);
    } else if (ec == std::errc::too_many_symbolic_link_levels) {
      dialogs_.Message(this, tr("The file %1 is a link that leads to itself.").arg(PathText(path)), MessageIcon::Error);
    } else {
      ForgetRecentFile(path);
      dialogs_.Message(this, tr("The file %1 does not exist.").arg(PathText(path)), MessageIcon::Error);
    }
  });
}

void Quorvan::Open(int p) {
  if (!MayDiscard(p)) return;
  const std::string previous = pane_[p].PanePath;
  const std::optional<QString> name = dialogs_.OpenName(this, PathString(OpenDialogFolder(lastPath_)));
  if (AfterOpenDialog(pane_[p], lastPath_, name ? std::optional<std::string>(PathBytes(*name)) : std::nullopt)) {
    LoadPaneFile(p, previous);
  }
}

void Quorvan::StartUp(const StartupFolders& folders) {
  StartupState state = quorvan::StartUp(folders);
  lastPath_ = std::move(state.LastPath);
  for (int p = 0; p < 2; ++p) {
    pane_[p] = std::move(state.panes[p]);
    view_[p]->Show();
  }
  // The store's marks before the panes' marks are worked out, which then fingerprint the voices.
  tags_->LoadIfKept();
  QStringList notices;
  for (const std::string& notice : tags_->TakeNotices()) notices << Q(notice);
  if (!notices.isEmpty()) statusBar()->showMessage(notices.join(QLatin1Char(' ')));
  for (int p = 0; p < 2; ++p) sizes_->Changed(p);
  ShowTitle();
}

// The file named, what is wrong in plain words, and below it the reader's own detail. `path`
// is the file refused.
QString Quorvan::OpenRefusal(const QString& name, const std::string& path, const Status& status) const {
  const Message& said = status.said();
  if (status.code() == StatusCode::NoMemory) return MessageText::Of(said);  // names the file and what it needs
  // The reader's refusals in plain words, and below them its detail: what is wrong with the
  // file's bytes, the system's reason, or the file's length.
  QString plain, detail;
  if (said.id == MessageId::BadFile) {
    plain = tr("it is not a YEP file of the PSR-S650 or the PSR-A2000, or it is damaged");
    detail = MessageText::Of(said.args.front());
  } else if (said.id == MessageId::CannotBeRead) {
    std::error_code ec;
    const bool loop = std::filesystem::status(Utf8Path(path), ec).type() == std::filesystem::file_type::none &&
                      ec == std::errc::too_many_symbolic_link_levels;
    plain = loop ? tr("it is a link that leads to itself") : tr("it cannot be read");
    detail = MessageText::Of(said.args.front()) + QLatin1Char('.');
  } else if (said.id == MessageId::TooLargeToRead) {
    plain = tr("it cannot be read");
    detail = tr("Too large for a YEP file: %1 bytes.").arg(MessageText::Of(said.args.front()));
  } else {
    plain = MessageText::Of(said);
  }
  const QString text = tr("%1 cannot be opened: %2.").arg(name, plain);
  return detail.isEmpty() ? text : text + QStringLiteral("\n\n") + detail;
}

void Quorvan::LoadPaneFile(int p, const std::string& previousPath) {
  sizes_->Stale();
  view_[p]->StartLoad(Q(PathFileName(pane_[p].PanePath)));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // A refused file leaves the pane as it was, its path and name box included.
  const std::string previousName = pane_[p].FileName;
  const Status status = quorvan::LoadPaneFile(pane_[p]);
  QApplication::restoreOverrideCursor();
  if (status.ok()) {
    history_.Opened(p);
    AddRecentFile(pane_[p].PanePath);
  } else {
    const QString name = PathText(pane_[p].FileName);
    const QString refusal = OpenRefusal(name, pane_[p].PanePath, status);
    pane_[p].PanePath = previousPath;
    pane_[p].FileName = previousName;
    dialogs_.Message(this, refusal, MessageIcon::Error);
  }
  view_[p]->Show();
  sizes_->Forget(p);
  sizes_->Changed(p);
  ShowTitle();
}

bool Quorvan::RefusedTooBig(int p) {
  const Document& doc = pane_[p].doc;
  if (CheckSizeLimit(doc).ok()) return false;
  const std::uint64_t length = doc.image.Length(), limit = SizeLimit(ModelOf(doc));
  Refuse(tr("File is too big.\nIt is %1; the %2 takes at most %3: delete voices that free %4.")
             .arg(SizeTexts::Short(length), Q(ModelText(doc)), SizeTexts::Short(limit - 1),
                  SizeTexts::Short(length - limit + 1)));
  return true;
}

bool Quorvan::Save(int p) {
  Pane& pane = pane_[p];
  if (RefusedTooBig(p)) return false;
  const Status checked = PrepareSave(pane);
  if (!checked.ok()) {
    Refuse(MessageText::Of(checked.said()));
    return false;
  }
  const std::string lastPath = lastPath_;
  const std::optional<QString> name = dialogs_.SaveName(this, PathString(pane.SavePath));
  SaveNext next = AfterSaveDialog(pane, lastPath_, name ? std::optional<std::string>(PathBytes(*name)) : std::nullopt);
  if (next == SaveNext::AskOverwrite) {
    const bool yes =
        dialogs_.AskYesNo(this, tr("A file with this name already exists.\r\nDo you want to overwrite it?"),
                          tr("Save As"), MessageIcon::Warning, Answer::No);
    next = yes ? SaveNext::Write : SaveNext::Stop;
  }
  // Someone else's changes to the file since it was opened are overwritten only after a Yes
  // (Enter keeps them).
  const bool overwriteChanged = next == SaveNext::Write && SavePathChangedOnDisk(pane);
  if (overwriteChanged &&
      !dialogs_.AskYesNo(this, tr(kChangedOnDiskQuestion), tr("Save As"), MessageIcon::Warning, Answer::No)) {
    next = SaveNext::Stop;
  }
  // A save that failed leaves the open dialog's folder where it was.
  const bool written = next == SaveNext::Write && WritePaneFile(p, overwriteChanged);
  if (next == SaveNext::Write && !written) lastPath_ = lastPath;
  view_[p]->voiceList->setFocus();
  return written;
}

bool Quorvan::SaveInPlace(int p) {
  Pane& pane = pane_[p];
  if (!pane.onDisk) return Save(p);  // a blank pane, or one whose file is beyond knowing: a name is asked
  if (RefusedTooBig(p)) return false;
  pane.SavePath = pane.PanePath;
  // Someone else's changes to the file since it was opened are overwritten only after a Yes.
  const bool overwriteChanged = SavePathChangedOnDisk(pane);
  if (overwriteChanged &&
      !dialogs_.AskYesNo(this, tr(kChangedOnDiskQuestion), tr("Save"), MessageIcon::Warning, Answer::No)) {
    return false;
  }
  return WritePaneFile(p, overwriteChanged);
}

bool Quorvan::WritePaneFile(int p, bool overwriteChanged) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::optional<Message> notice;  // a file that could not keep its owner
  const Status status = quorvan::WritePaneFile(pane_[p], SystemSaveSteps(), overwriteChanged, &notice);
  QApplication::restoreOverrideCursor();
  if (!status.ok()) {
    // The file named, then why it was not saved.
    const QString name = PathText(PathFileName(pane_[p].SavePath));
    dialogs_.Message(this, tr("%1 was not saved.").arg(name) + QStringLiteral("\n\n") + MessageText::Of(status.said()),
                     MessageIcon::Error);
    return false;
  }
  history_.Saved(p);
  ShowSavedFile(pane_[p]);
  view_[p]->fileNameBox->setText(Q(pane_[p].FileName));
  AddRecentFile(pane_[p].PanePath);
  // A file that could not keep its owner says so until the next message.
  if (!notice) {
    statusBar()->showMessage(tr(kSaved), kSavedMessageMs);
  } else {
    statusBar()->showMessage(MessageText::Of(*notice));
  }
  ShowTitle();
  return true;
}

void Quorvan::ShowVoiceList() {
  const int p = activePane_;
  // The text begins with the file name line; the name is put in front as the window shows
  // it, the rest with the voice names as the lists show them.
  VoiceListDialog frm(view_[p]->fileNameBox->text() + Q(VoiceListText("", pane_[p].doc, "\r\n", VisibleNameUtf8)),
                      this);
  frm.exec();
}

void Quorvan::EditVoiceSet() {
  const std::size_t n = SelectedVoice(tr("Nothing to edit."));
  if (n == 0) return;
  Edit(activePane_, [&] {
    const Status status = quorvan::EditVoiceSet(pane_[activePane_].doc, n, [this](VoiceSetState& state) {
      VoiceSetDialog frm(state, this);
      frm.exec();
    });
    if (!status.ok()) Refuse(MessageText::Of(status.said()));
  });
}

void Quorvan::EditVoiceCodes() {
  const std::size_t n = SelectedVoice(tr("Nothing to edit."));
  if (n == 0) return;
  const int p = activePane_;
  Document& doc = pane_[p].doc;
  CodeTexts texts = VoiceCodeTexts(doc, n);
  for (;;) {
    VoiceCodesDialog frm(texts, dialogs_, this);
    frm.exec();
    if (frm.CodesCancelled()) return;
    texts = frm.Texts();
    Status status = Status::Ok();
    Edit(p, [&] { status = ApplyVoiceCodes(doc, n, texts); });
    if (status.ok()) {
      view_[p]->ShowCodes(static_cast<int>(n) - 1, static_cast<int>(n) - 1);
      view_[p]->ShowGauge();  // a voice leaving a shared entry gets its own copy
      return;
    }
    Refuse(MessageText::Of(status.said()));
    // "Already Used.": the dialog opens again with the texts just entered.
    if (status.code() != StatusCode::AlreadyUsed) return;
  }
}

}  // namespace quorvan::ui
