/*
 * Builds the window of the voice library and ties its parts together. A scan fills the table in
 * batches; when it has ended uncancelled, a second pass compares the sounds of the files listed.
 * Copies, tag edits and the figures start from the selected rows. Changes to the model can lay the
 * rows out anew, so a selection that is to survive one is taken before it as VoiceRefs with
 * SelectedRefs and given back after it with Select. Marks come from the main window's tags, and
 * their Changed signal brings the table up to date.
 */
#include "LibraryWindow.h"

#include <map>
#include <unordered_set>

#include <QCheckBox>
#include <QCompleter>
#include <QDragEnterEvent>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "BesideWindow.h"
#include "Controls.h"
#include "MessageText.h"
#include "LibraryFigures.h"
#include "LibraryModel.h"
#include "LibraryScanner.h"
#include "PaneList.h"
#include "PaneView.h"
#include "Quorvan.h"
#include "ShortenedLabel.h"
#include "SoundScanner.h"
#include "SoundTags.h"
#include "TagsDialog.h"
#include "UserSettings.h"
#include "library/CopySource.h"

namespace quorvan::ui {
namespace {

const QString kFolderKey = QStringLiteral("library/folder");
const QString kGeometryKey = QStringLiteral("library/geometry");

// A scanned file's path as a pane holds it (PanePath). On POSIX its bytes, which need not be
// UTF-8. On Windows as the open dialog gives one: the scan names files in the long form
// ("\\?\C:\...", "\\?\UNC\server\..."), which a pane would show and save to as it stands.
std::string PanePathOf(const std::filesystem::path& path) {
#ifdef _WIN32
  QString text = QString::fromStdWString(path.wstring());
  // The longer prefix is tested first, because the shorter one matches these paths too.
  if (text.startsWith(QStringLiteral("\\\\?\\UNC\\"))) {
    // The 8 characters of the prefix become two backslashes: \\?\UNC\server\voices turns into
    // \\server\voices.
    text.replace(0, 8, QStringLiteral("\\\\"));
  } else if (text.startsWith(QStringLiteral("\\\\?\\"))) {
    text.remove(0, 4);
  }
  return S(QDir::fromNativeSeparators(text));
#else
  return path.native();
#endif
}

}  // namespace

// The order of the steps counts here: the table gets its model before its columns are sized and
// moved and before its selection model is connected, since a view makes a new selection model when
// a model is set. ShowCounts reads the labels, the search box and the model, so it comes at the
// end.
LibraryWindow::LibraryWindow(Quorvan& window, Dialogs& dialogs)
    : QWidget(&window, Qt::Window),
      window_(window),
      dialogs_(dialogs),
      model_(new LibraryModel(this)),
      figures_(std::make_unique<LibraryFigures>(this, window)),
      scanner_(new LibraryScanner(this)),
      sounds_(new SoundScanner(this)),
      flushTimer_(new QTimer(this)),
      figuresTimer_(new QTimer(this)) {
  setObjectName(QStringLiteral("LibraryWindow"));
  setWindowTitle(tr("Voice Library"));
  resize(944, 540);  // every column at its width

  folderBox = new QLineEdit(this);
  folderBox->setObjectName(QStringLiteral("folderBox"));
  folderBox->setPlaceholderText(tr("A folder: type its path and press Enter, or choose it"));
  folderBox->setCompleter(FolderCompleter());
  chooseButton = new QPushButton(tr("Folder..."), this);
  rescanButton = new QPushButton(tr("Scan Again"), this);
  searchBox = new QLineEdit(this);
  searchBox->setObjectName(QStringLiteral("searchBox"));
  searchBox->setPlaceholderText(tr("Voice name, file name, or codes such as 063-000-001"));
  searchBox->setClearButtonEnabled(true);

  table = new QTableView(this);
  table->setObjectName(QStringLiteral("table"));
  table->setModel(model_);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setDragEnabled(true);
  table->setDragDropMode(QAbstractItemView::DragOnly);
  table->setWordWrap(false);
  table->setTabKeyNavigation(false);  // Tab goes on to the buttons
  // The filter sees Enter before the table does; see eventFilter.
  table->installEventFilter(this);
  table->setAlternatingRowColors(true);
  table->verticalHeader()->hide();
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
  // Switching sorting on below sorts at once by the section marked here. With -1 that is no
  // column, which the model takes as the scan's order.
  table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  table->horizontalHeader()->setStretchLastSection(true);
  table->setSortingEnabled(true);
  // Each caption with room for the sort arrow beside it.
  const int widths[kLibraryColumns] = {170, 96, 90, 80, 220, 160, 84};
  for (int c = 0; c < kLibraryColumns; ++c) {
    // A caption that needs more than the width chosen, as a translated one may, gets what it
    // needs.
    table->setColumnWidth(c, std::max(widths[c], table->horizontalHeader()->sectionSizeHint(c)));
  }
  // "Same sound" stands beside "Freed"; the folder stays last, taking the room left.
  table->horizontalHeader()->moveSection(static_cast<int>(LibraryColumn::SameSound),
                                         static_cast<int>(LibraryColumn::FileName));
  table->setColumnWidth(kStarColumn, std::max(28, table->horizontalHeader()->sectionSizeHint(kStarColumn)));
  table->setColumnWidth(kTagsColumn, std::max(140, table->horizontalHeader()->sectionSizeHint(kTagsColumn)));
  // The star first, the tags beside the name.
  table->horizontalHeader()->moveSection(kStarColumn, 0);
  // moveSection counts positions as shown, not columns. Moving the star to the front pushed the
  // voices' columns one to the right but left the tags where they stood, so kTagsColumn is still
  // their position. Position 2 then follows the star at 0 and the first column at 1.
  table->horizontalHeader()->moveSection(kTagsColumn, 2);
  table->setContextMenuPolicy(Qt::CustomContextMenu);

  scanBar = new QProgressBar(this);
  scanBar->setObjectName(QStringLiteral("scanBar"));
  cancelButton = new QPushButton(tr("Cancel"), this);
  countLabel = new ShortenedLabel(this);
  countLabel->setObjectName(QStringLiteral("countLabel"));
  problemsButton = new QPushButton(this);
  problemsButton->setToolTip(tr("Show why"));
  copyLeftButton = new QPushButton(tr("Copy to Left Pane"), this);
  copyRightButton = new QPushButton(tr("Copy to Right Pane"), this);
  oneOfEachBox = new QCheckBox(tr("One of each sound"), this);
  oneOfEachBox->setObjectName(QStringLiteral("oneOfEachBox"));
  oneOfEachBox->setToolTip(tr("Hide the voices that sound like a voice listed before them"));

  // What a screen reader reads: the table's name, each button its caption, each field its label.
  table->setAccessibleName(tr("Library voices"));
  folderBox->setAccessibleName(tr("Folder"));
  searchBox->setAccessibleName(tr("Search"));
  scanBar->setAccessibleName(tr("Scan progress"));
  countLabel->setAccessibleName(tr("Voices listed"));
  for (QPushButton* button : {chooseButton, rescanButton, cancelButton, copyLeftButton, copyRightButton}) {
    button->setAccessibleName(button->text());
  }
  for (QLabel* line : {figures_->selectionLabel, figures_->paneFigures[0], figures_->paneFigures[1]}) {
    line->setAccessibleDescription(tr("Copy figures"));
  }

  auto* folderRow = new QHBoxLayout;
  auto* folderLabel = new QLabel(tr("Folder:"), this);
  folderLabel->setBuddy(folderBox);
  folderRow->addWidget(folderLabel);
  folderRow->addWidget(folderBox, 1);
  folderRow->addWidget(chooseButton);
  folderRow->addWidget(rescanButton);
  auto* searchRow = new QHBoxLayout;
  auto* searchLabel = new QLabel(tr("Search:"), this);
  searchLabel->setBuddy(searchBox);
  searchRow->addWidget(searchLabel);
  searchRow->addWidget(searchBox, 1);
  searchRow->addWidget(oneOfEachBox);
  auto* statusRow = new QHBoxLayout;
  statusRow->addWidget(scanBar, 1);
  statusRow->addWidget(cancelButton);
  statusRow->addWidget(countLabel, 1);
  statusRow->addWidget(problemsButton);
  statusRow->addStretch();
  statusRow->addWidget(copyLeftButton);
  statusRow->addWidget(copyRightButton);
  // The figures of each pane on a line of its own, beside "2 voices selected:".
  auto* figuresRows = new QGridLayout;
  figuresRows->addWidget(figures_->selectionLabel, 0, 0, Qt::AlignTop);
  figuresRows->addWidget(figures_->paneFigures[0], 0, 1);
  figuresRows->addWidget(figures_->paneFigures[1], 1, 1);
  figuresRows->setColumnStretch(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(folderRow);
  layout->addLayout(searchRow);
  layout->addWidget(table, 1);
  layout->addLayout(figuresRows);
  layout->addLayout(statusRow);

  // Tab goes as the controls stand: row by row from the top, each row from the left.
  QWidget* order[] = {folderBox, chooseButton, rescanButton,   searchBox,      oneOfEachBox,
                      table,     cancelButton, problemsButton, copyLeftButton, copyRightButton};
  // Each step ties one control to the next, so the ten controls take nine steps; the loop ends
  // before it would reach past the last.
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

  flushTimer_->setSingleShot(true);
  // Files listed within 150 ms go into the table together, because each batch costs a new layout
  // with its selection and scroll position put back.
  flushTimer_->setInterval(150);
  connect(flushTimer_, &QTimer::timeout, this, &LibraryWindow::Flush);
  // Each change in a pane starts this timer over, so a burst of changes gives one update, 50 ms
  // after the last of them.
  figuresTimer_->setSingleShot(true);
  figuresTimer_->setInterval(50);
  connect(figuresTimer_, &QTimer::timeout, this, &LibraryWindow::ShowFigures);
  // Rows that go take their selection with them without a selection change: a new scan,
  // another search, "Show every voice", a file gone from disk.
  connect(model_, &QAbstractItemModel::modelReset, this, &LibraryWindow::ShowFigures);
  connect(model_, &QAbstractItemModel::rowsRemoved, this, &LibraryWindow::ShowFigures);
  connect(chooseButton, &QPushButton::clicked, this, &LibraryWindow::ChooseFolder);
  connect(folderBox, &QLineEdit::returnPressed, this, [this] { ScanFolder(folderBox->text()); });
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
  connect(rescanButton, &QPushButton::clicked, this, [this] { ScanFolder(folderBox->text()); });
  connect(cancelButton, &QPushButton::clicked, this, &LibraryWindow::Cancel);
  connect(problemsButton, &QPushButton::clicked, this, &LibraryWindow::ShowProblems);
  connect(copyLeftButton, &QPushButton::clicked, this, [this] { CopySelected(0); });
  connect(copyRightButton, &QPushButton::clicked, this, [this] { CopySelected(1); });
  connect(table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { OpenRow(index.row()); });
  connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &LibraryWindow::ShowFigures);
  connect(searchBox, &QLineEdit::textChanged, this, [this](const QString& text) {
    const std::vector<VoiceRef> selected = SelectedRefs();
    // Showing one sound ends before the search is set, so that the text is looked for among every
    // voice and not among those of that sound.
    if (model_->ShowingSameSound()) model_->ShowSameSound(std::nullopt);
    model_->SetSearch(text);
    Select(selected);
    ShowCounts();
  });
  // The maximum is at least 1, since a range of 0 to 0 would make the bar run as busy instead of
  // standing empty.
  connect(scanner_, &LibraryScanner::Walked, this, [this](int files) { scanBar->setRange(0, std::max(files, 1)); });
  connect(scanner_, &LibraryScanner::Progress, this, [this](int done, int) { scanBar->setValue(done); });
  connect(scanner_, &LibraryScanner::Listed, this, &LibraryWindow::Listed);
  connect(scanner_, &LibraryScanner::Unreadable, this, &LibraryWindow::Unreadable);
  connect(scanner_, &LibraryScanner::Finished, this, &LibraryWindow::Finished);
  connect(sounds_, &SoundScanner::Progress, this, [this](int done, int files) {
    scanBar->setRange(0, std::max(files, 1));
    scanBar->setValue(done);
  });
  connect(sounds_, &SoundScanner::Finished, this, &LibraryWindow::SoundsFound);
  connect(oneOfEachBox, &QCheckBox::toggled, this, [this](bool on) {
    const std::vector<VoiceRef> selected = SelectedRefs();
    model_->SetOneOfEach(on);
    Select(selected);
    ShowCounts();
  });
  connect(table, &QWidget::customContextMenuRequested, this, &LibraryWindow::TableMenu);
  // Marks given here, in the main window or read again by a scan show at once.
  model_->SetMarks(&window_.Tags().Marks());
  connect(&window_.Tags(), &SoundTags::Changed, this, &LibraryWindow::ShowMarks);
  for (int p = 0; p < 2; ++p) {
    QAbstractItemView* list = window_.View(p).voiceList;
    // Drag and drop events go to a list's viewport rather than to the list, so the filter has to
    // sit there.
    list->viewport()->installEventFilter(this);
    // A pane that opened another file, or whose voices changed, changes what a copy adds: the
    // figures follow once the pane is shown whole.
    const auto stale = [this] { figuresTimer_->start(); };
    // The timer is also the context of these connections: they end when it is deleted with this
    // window, though the pane's list may live on.
    connect(list->model(), &QAbstractItemModel::modelReset, figuresTimer_, stale);
    connect(list->model(), &QAbstractItemModel::rowsInserted, figuresTimer_, stale);
    connect(list->model(), &QAbstractItemModel::rowsRemoved, figuresTimer_, stale);
  }

  scanBar->hide();
  cancelButton->hide();
  rescanButton->setEnabled(false);
  ShowCounts();
  // Set after the tab order, which does not decide where the focus starts.
  searchBox->setFocus();  // the window's first focus: typing after F6 searches
}

// Completes folder names as the Folder box is typed in. The names come from the folders
// alone: no file is listed, and no file's content is read for its icon. The folder being
// typed in is read at once, so that a path pasted whole has its names offered too.
QCompleter* LibraryWindow::FolderCompleter() {
  auto* completer = new QCompleter(this);
  auto* folders = new QFileSystemModel(completer);
  folders->setIconProvider(&folderIcons_);
  folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  // Names once read are not kept up to date by watching the disk.
  folders->setOptions(QFileSystemModel::DontWatchForChanges);
  folders->setRootPath(QString());
  completer->setModel(folders);
  // The folder is what stands before the last separator: "/music/ba" gives "/music", whose names
  // are then offered for "ba".
  const auto typedIn = [this] { return QDir::cleanPath(QFileInfo(folderBox->text()).path()); };
  // textEdited comes from the user's typing and pasting only. The path that ScanFolder puts into
  // the box does not set off a read.
  connect(folderBox, &QLineEdit::textEdited, folders, [folders, typedIn] {
    const QModelIndex folder = folders->index(typedIn());
    // A folder already read has nothing more to fetch, so further letters typed within it cost no
    // second read.
    if (folders->canFetchMore(folder)) folders->fetchMore(folder);
  });
  return completer;
}

// The completer's folder model goes before the icons it was given. A window still open when
// the program ends is remembered where it is.
LibraryWindow::~LibraryWindow() {
  // Members are destroyed before QObject deletes the child widgets. Left to that order, the model
  // would still hold a pointer to folderIcons_ after the icons are gone.
  delete folderBox->completer();
  // Once this destructor has run, a hide no longer reaches this class's hideEvent, so the place is
  // saved here.
  if (isVisible()) SavePlace(*this, kGeometryKey);
}

bool LibraryWindow::Scanning() const { return scanner_->Running(); }

bool LibraryWindow::ComparingSounds() const { return sounds_->Running(); }

void LibraryWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only the first show places the window and starts a scan. Hidden and shown again, it keeps its
  // geometry and its rows.
  if (!firstShow_) return;
  firstShow_ = false;
  Place();
  const QString folder = UserSettings().value(kFolderKey).toString();
  // A folder scanned before the window was first shown, or still being scanned, is not replaced by
  // the remembered one.
  if (!folder.isEmpty() && model_->FileCount() == 0 && !Scanning()) ScanFolder(folder);
}

void LibraryWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The panes may have changed while another window was in front, so the figures are worked out
  // again on coming back.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) ShowFigures();
}

// Not while a command of the main window runs: the panes are changing.
void LibraryWindow::ShowFigures() {
  if (window_.Busy()) {
    // Tries again every 50 ms until the command is over.
    figuresTimer_->start();
    return;
  }
  // A run still waiting would only repeat this one.
  figuresTimer_->stop();
  figures_->Show(model_->Files(), SelectedRefs());
}

void LibraryWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  SavePlace(*this, kGeometryKey);
}

// Where the window was last when that still fits the screen, or else beside the main window
// where the screen has room, or else over it; on the screen, and no larger than it.
void LibraryWindow::Place() {
  if (RestorePlace(*this, kGeometryKey)) return;
  const QRect mainFrame = window_.frameGeometry(), main = window_.geometry();
  const QRect screen = window_.screen()->availableGeometry();
  // This window is not framed yet: its frame is taken to be as wide as the main window's.
  const QMargins frame(main.left() - mainFrame.left(), main.top() - mainFrame.top(), mainFrame.right() - main.right(),
                       mainFrame.bottom() - main.bottom());
  // The wanted size includes the frame: 944 x 540 with margins of 8 left, right and below and 31
  // above gives 960 x 579, cut to the screen if that is smaller.
  const QSize wanted = size().grownBy(frame).boundedTo(screen.size());
  const std::optional<QRect> beside =
      BesideRect(screen, mainFrame, wanted, minimumSizeHint().width() + frame.left() + frame.right());
  if (beside) {
    // setGeometry takes the size without the frame, so the margins are taken off again.
    setGeometry(beside->marginsRemoved(frame));
    return;
  }
  // right() and bottom() are the last pixels inside the screen, hence the + 1: on a screen from 0
  // to 1919, a window 960 wide can start at 960 at most. The size was bounded to the screen above,
  // so the upper limit never falls below the lower one, as std::clamp requires.
  const QPoint at(std::clamp(mainFrame.left(), screen.left(), screen.right() + 1 - wanted.width()),
                  std::clamp(mainFrame.top(), screen.top(), screen.bottom() + 1 - wanted.height()));
  setGeometry(QRect(at, wanted).marginsRemoved(frame));
}

void LibraryWindow::ChooseFolder() {
  const std::optional<QString> folder = dialogs_.FolderName(this, folderBox->text());
  if (folder) ScanFolder(*folder);
}

void LibraryWindow::ScanFolder(const QString& folder) {
  if (folder.isEmpty()) return;
  // Cancelling a running scan emits Finished at once, and that slot flushes the waiting files into
  // the table and sets scanCancelled_. The lists, the flag and the model are therefore cleared
  // after it; cleared before, they would hold leftovers of the old scan.
  scanner_->Cancel();
  sounds_->Cancel();
  UserSettings().setValue(kFolderKey, folder);
  folderBox->setText(QDir::toNativeSeparators(folder));
  rescanButton->setEnabled(true);
  pending_.clear();
  problems_.clear();
  scanCancelled_ = false;
  model_->Clear();
  window_.Tags().StartReading();  // beside the scan; the rows listed meanwhile show them once read
  scanBar->setRange(0, 0);        // busy until the walk is done
  scanBar->setValue(0);
  // The sound pass of the scan before may have left its own text in the bar.
  scanBar->resetFormat();
  scanBar->show();
  cancelButton->show();
  ShowCounts();
  scanner_->Start(folder);
}

void LibraryWindow::Cancel() {
  // A running scan cleans up through its Finished signal, which hides the bar and, being
  // cancelled, starts no sound pass. Only when the sound pass was the one running is there
  // anything left to do below.
  scanner_->Cancel();
  if (!sounds_->Running()) return;
  sounds_->Cancel();
  scanBar->hide();
  cancelButton->hide();
  ShowCounts();
}

void LibraryWindow::Listed(const LibraryFile& file) {
  pending_.push_back(file);
  // The timer is not started over by later files. Files arriving without a pause would otherwise
  // put the flush off until the scan ended.
  if (!flushTimer_->isActive()) flushTimer_->start();
}

void LibraryWindow::Unreadable(const ScanProblem& problem) {
  problems_.push_back(problem);
  ShowCounts();
}

void LibraryWindow::Finished(bool cancelled, const QString& folderError) {
  // Files still waiting for the timer have to be in the model first: it is counted below, and its
  // list is what the sound pass gets.
  Flush();
  scanBar->hide();
  cancelButton->hide();
  scanCancelled_ = cancelled;
  ShowCounts();
  // A cancelled scan, a folder that could not be listed and a scan without any voice file start no
  // sound pass, so the sounds stay uncompared for them.
  if (!cancelled && folderError.isEmpty() && model_->FileCount() > 0) {
    scanBar->setRange(0, static_cast<int>(model_->FileCount()));
    scanBar->setValue(0);
    // The same bar serves the second pass. It fills in %v with its value and %m with its maximum,
    // as in "Sounds: 3 of 20 files".
    scanBar->setFormat(tr("Sounds: %v of %m files"));
    scanBar->show();
    cancelButton->show();
    sounds_->Start(model_->Files());
  }
  if (!folderError.isEmpty()) {
    dialogs_.Message(this, tr("The folder %1 %2.").arg(folderBox->text(), folderError), MessageIcon::Warning,
                     windowTitle());
  }
}

void LibraryWindow::SoundsFound(const std::vector<SoundedFile>& sounded) {
  // The pass ends while the user may be moving through the table: the rows laid out anew keep
  // its selection and its current row.
  const std::vector<VoiceRef> selected = SelectedRefs();
  const std::optional<VoiceRef> current = CurrentRef();
  model_->SetSounds(sounded);
  // Voices that the new layout does not show drop out of the selection, and a current voice no
  // longer shown leaves the current row alone.
  Select(selected, current);
  scanBar->hide();
  cancelButton->hide();
  ShowCounts();
}

void LibraryWindow::ShowSameSound(int row) {
  const std::vector<VoiceRef>& shown = model_->Shown();
  // A row outside the table, such as the -1 passed by "Show every voice", gives no voice and so
  // brings all of them back. The voice is copied out here because clearing the search below
  // changes the list that `shown` refers to.
  const std::optional<VoiceRef> ref = row >= 0 && static_cast<std::size_t>(row) < shown.size()
                                          ? std::optional(shown[static_cast<std::size_t>(row)])
                                          : std::nullopt;
  const std::vector<VoiceRef> selected = SelectedRefs();  // kept when every voice is shown again
  // Clearing a box with text in it runs its textChanged slot at once, so the rows are already laid
  // out anew, without a search, when ShowSameSound is called on the model.
  if (ref) searchBox->clear();                            // the search does not hold while one sound is shown
  model_->ShowSameSound(ref);
  if (ref) Select({*ref});
  if (!ref) Select(selected);
  ShowCounts();
}

void LibraryWindow::TableMenu(const QPoint& at) {
  // Below the last row the index is invalid and its row is -1, which the test of `row` further
  // down relies on.
  const int row = table->indexAt(at).row();
  QMenu menu(this);
  QAction* same = menu.addAction(tr("Show the same sound"));
  // The row is tested first, as Shown() must not be indexed with -1.
  same->setEnabled(row >= 0 && model_->Voice(model_->Shown()[static_cast<std::size_t>(row)]).others > 0);
  connect(same, &QAction::triggered, this, [this, row] { ShowSameSound(row); });
  if (model_->ShowingSameSound()) {
    connect(menu.addAction(tr("Show every voice")), &QAction::triggered, this, [this] { ShowSameSound(-1); });
  }
  menu.addSeparator();
  const std::vector<VoiceRef> selected = SelectedRefs();
  // std::all_of is true of an empty range, so an empty selection is ruled out first. The same test
  // in ToggleFavourite decides what the command does, and the two have to agree for the caption to
  // hold.
  const bool favourites = !selected.empty() && std::all_of(selected.begin(), selected.end(), [this](const VoiceRef& r) {
    const quorvan::SoundMarks* marks = model_->MarksOf(r);
    return marks && marks->Has(kFavouriteTag);
  });
  QAction* favourite = menu.addAction(favourites ? tr("Remove from Favourites") : tr("Add to Favourites"));
  favourite->setEnabled(!selected.empty());
  connect(favourite, &QAction::triggered, this, &LibraryWindow::ToggleFavourite);
  QAction* tags = menu.addAction(tr("Tags..."));
  tags->setEnabled(!selected.empty());
  connect(tags, &QAction::triggered, this, &LibraryWindow::EditTags);
  // The point comes in the coordinates of the viewport, not of the table with its header. exec
  // returns once the menu is closed, so the menu can live on the stack.
  menu.exec(table->viewport()->mapToGlobal(at));
}

void LibraryWindow::ShowMarks() {
  const std::vector<VoiceRef> selected = SelectedRefs();
  const std::optional<VoiceRef> current = CurrentRef();
  // The model keeps only a pointer to the marks, so it is handed the current ones at each change,
  // even if nothing else in the table is different.
  model_->SetMarks(&window_.Tags().Marks());
  Select(selected, current);
  ShowCounts();
  const std::vector<std::string> notices = window_.Tags().TakeNotices();
  if (!notices.empty()) {
    QStringList lines;
    for (const std::string& notice : notices) lines << Q(notice);
    dialogs_.Message(this, lines.join(QLatin1Char('\n')), MessageIcon::Warning);
  }
}

// Works in two passes: it collects the sounds of the given voices, then takes every listed file
// holding a voice with one of them. With sound 7 in files 0 and 3, a voice of file 0 gives {0, 3},
// so the voice's own file is among them. The indexes come in rising order, each once.
std::vector<std::uint32_t> LibraryWindow::FilesSharingSounds(std::span<const VoiceRef> refs) const {
  std::vector<std::uint32_t> files;
  // Before the sound pass has ended there is nothing to compare by, and the result is empty.
  if (!model_->SoundsKnown()) return files;
  std::unordered_set<std::uint32_t> sounds;
  for (const VoiceRef& r : refs) {
    // kNoSound marks a voice without a known sound. Two such voices do not count as alike, so it
    // is kept out of the set.
    if (model_->Voice(r).sound != kNoSound) sounds.insert(model_->Voice(r).sound);
  }
  const std::vector<LibraryFile>& listed = model_->Files();
  for (std::uint32_t f = 0; f < listed.size(); ++f) {
    if (std::any_of(listed[f].voices.begin(), listed[f].voices.end(),
                    [&](const LibraryVoice& v) { return v.sound != kNoSound && sounds.contains(v.sound); })) {
      files.push_back(f);
    }
  }
  return files;
}

// Gives the other listed files that share a sound with the voices `numbers` of `file`. The result
// is empty when the file is not in the table, when none of the numbers is found in it, or while
// the sounds are not known.
std::vector<std::filesystem::path> LibraryWindow::FilesOfSameSounds(const std::filesystem::path& file,
                                                                    std::span<const std::size_t> numbers) const {
  const std::vector<LibraryFile>& listed = model_->Files();
  const std::string key = KeptPathKey(file);
  std::vector<VoiceRef> refs;
  // The search ends with the first file that yields voices.
  for (std::uint32_t f = 0; f < listed.size() && refs.empty(); ++f) {
    if (KeptPathKey(listed[f].path) != key) continue;
    for (std::uint32_t v = 0; v < listed[f].voices.size(); ++v) {
      // `numbers` are compared with the voices' own numbers, while a VoiceRef holds the position
      // in the file's list.
      if (std::find(numbers.begin(), numbers.end(), listed[f].voices[v].number) != numbers.end())
        refs.push_back({f, v});
    }
  }
  std::vector<std::filesystem::path> paths;
  for (const std::uint32_t f : FilesSharingSounds(refs)) {
    // FilesSharingSounds includes the file asked about, so it is left out here.
    if (KeptPathKey(listed[f].path) != key) paths.push_back(listed[f].path);
  }
  return paths;
}

// Only a refusal is answered here. After a change, the rows are renewed by ShowMarks when the tags
// report it.
void LibraryWindow::ChangeTags(const std::vector<std::string>& add, const std::vector<std::string>& remove) {
  const std::vector<VoiceRef> selected = SelectedRefs();
  if (selected.empty()) return;
  // The files of the other voices of these sounds keep their fingerprints too.
  const std::string refusal = window_.Tags().Edit(model_->Files(), selected, FilesSharingSounds(selected), add, remove);
  if (!refusal.empty())
    dialogs_.Message(this, tr("The tags were not changed: %1").arg(Q(refusal)), MessageIcon::Warning);
}

void LibraryWindow::ToggleFavourite() {
  const std::vector<VoiceRef> selected = SelectedRefs();
  // The tag is taken off only when every selected voice has it. With two of three voices marked,
  // all three get it; the next call then finds three of three and removes it.
  const bool all = !selected.empty() && std::all_of(selected.begin(), selected.end(), [this](const VoiceRef& r) {
    const quorvan::SoundMarks* marks = model_->MarksOf(r);
    return marks && marks->Has(kFavouriteTag);
  });
  const std::vector<std::string> favourite{std::string(kFavouriteTag)};
  ChangeTags(all ? std::vector<std::string>{} : favourite, all ? favourite : std::vector<std::string>{});
}

void LibraryWindow::EditTags() {
  const std::vector<VoiceRef> selected = SelectedRefs();
  if (selected.empty()) return;
  const std::optional<VoiceRef> current = CurrentRef();
  // The dialog starts from the tags of one voice, the current one or else the first selected. The
  // changes read against those tags then go to all the selected voices.
  const quorvan::SoundMarks* marks = model_->MarksOf(current ? *current : selected.front());
  const std::vector<std::string> before = marks ? marks->tags : std::vector<std::string>{};
  QStringList shown, inUse;
  for (const std::string& tag : before) shown << Q(tag);
  for (const std::string& tag : window_.Tags().TagsInUse()) inUse << Q(tag);
  const std::optional<QString> typed = dialogs_.Tags(this, shown.join(QStringLiteral(", ")), inUse);
  // Only a dialog that gives nothing back ends here; an empty text goes on and is read like any
  // other.
  if (!typed) return;
  const TypedTags tags = ReadTypedTags(*typed, before);
  if (tags.refusal) {
    dialogs_.Message(this, tr("The tags were not changed: %1").arg(MessageText::Of(*tags.refusal)),
                     MessageIcon::Warning);
    return;
  }
  ChangeTags(tags.add, tags.remove);
}

void LibraryWindow::Flush() {
  // Finished calls this as well, without waiting for the timer, which must not fire once more for
  // the same files.
  flushTimer_->stop();
  if (pending_.empty()) return;
  const std::vector<VoiceRef> selected = SelectedRefs();
  // Taken before the rows are laid out and put back after the selection, so that the table does
  // not jump under the user with each batch.
  const int scrolled = table->verticalScrollBar()->value();
  model_->AddFiles(std::move(pending_));
  // A vector that was moved from has no promised content, so it is emptied before the next file is
  // added.
  pending_.clear();
  Select(selected);
  table->verticalScrollBar()->setValue(scrolled);
  ShowCounts();
}

void LibraryWindow::ShowCounts() {
  const std::size_t voices = model_->VoiceCount(), listed = model_->FileCount();
  const QString voiceCount = voices == 1 ? tr("1 voice") : tr("%Ln voices", nullptr, static_cast<int>(voices));
  QString text = listed == 1 ? tr("%1 in 1 file").arg(voiceCount)
                             : tr("%1 in %Ln files", nullptr, static_cast<int>(listed)).arg(voiceCount);
  // An empty table with an empty search box gets no "0 shown". Otherwise the part is added when
  // the numbers differ, as in "120 voices in 4 files, 7 shown".
  if (!model_->Shown().empty() || !searchBox->text().isEmpty()) {
    if (model_->Shown().size() != model_->VoiceCount())
      text = tr("%1, %Ln shown", nullptr, static_cast<int>(model_->Shown().size())).arg(text);
  }
  countLabel->setText(scanCancelled_ ? tr("%1 (scan cancelled)").arg(text) : text);
  std::size_t files = 0;
  // A problem concerns either a folder or a file. Three problems, one of them a folder, give "2
  // files and 1 folder could not be read".
  for (const ScanProblem& problem : problems_) files += problem.folder ? 0 : 1;
  const std::size_t folders = problems_.size() - files;
  QStringList parts;
  const QString fileCount = files == 1 ? tr("1 file") : tr("%Ln files", nullptr, static_cast<int>(files));
  const QString folderCount = folders == 1 ? tr("1 folder") : tr("%Ln folders", nullptr, static_cast<int>(folders));
  // Without any problem this comes to the text for 0 folders, which is not seen because the button
  // is hidden below.
  const QString unread = files > 0 && folders > 0 ? tr("%1 and %2").arg(fileCount, folderCount)
                         : files > 0              ? fileCount
                                                  : folderCount;
  problemsButton->setText(tr("%1 could not be read").arg(unread));
  problemsButton->setAccessibleName(problemsButton->text());
  problemsButton->setVisible(!problems_.empty());
}

void LibraryWindow::ShowProblems() {
  QStringList lines;
  for (const ScanProblem& problem : problems_)
    lines << PathText(problem.relative) + QStringLiteral(": ") + Q(problem.reason);
  dialogs_.Message(this, lines.join(QStringLiteral("\r\n")), MessageIcon::None, windowTitle());
}

// Gives the selected voices in the order of the table. The rows are looked up in Shown(), so this
// has to be called before the model changes, while the selection still belongs to the rows listed
// there.
std::vector<VoiceRef> LibraryWindow::SelectedRefs() const {
  std::vector<int> rows;
  for (const QModelIndex& index : table->selectionModel()->selectedRows()) rows.push_back(index.row());
  // The selection model does not promise the rows in table order: row 9 clicked before row 2 may
  // come first. CopySelected hands the voices on in the order made here.
  std::sort(rows.begin(), rows.end());
  std::vector<VoiceRef> refs;
  for (const int row : rows) refs.push_back(model_->Shown()[static_cast<std::size_t>(row)]);
  return refs;
}

// The current row is the one the keyboard moves from; it need not be selected.
std::optional<VoiceRef> LibraryWindow::CurrentRef() const {
  const QModelIndex index = table->currentIndex();
  if (!index.isValid() || static_cast<std::size_t>(index.row()) >= model_->Shown().size()) return std::nullopt;
  return model_->Shown()[static_cast<std::size_t>(index.row())];
}

// Puts a selection back after the rows have changed, and the current row if one is given. Without
// refs the selection is left as it is; if refs are given but none is shown, it is cleared.
void LibraryWindow::Select(const std::vector<VoiceRef>& refs, std::optional<VoiceRef> current) {
  if (current) {
    // RowsOf answers with one row for each voice asked about, so front() exists; -1 means that the
    // voice is not shown.
    if (const int row = model_->RowsOf({*current}).front(); row >= 0) {
      // NoUpdate moves the current row without touching the selection, which is set separately
      // below.
      table->selectionModel()->setCurrentIndex(model_->index(row, 0), QItemSelectionModel::NoUpdate);
    }
  }
  if (refs.empty()) return;
  std::vector<int> rows = model_->RowsOf(refs);
  std::erase(rows, -1);
  std::sort(rows.begin(), rows.end());
  QItemSelection selection;
  const int last = model_->columnCount() - 1;
  // Neighbouring rows are joined into one range: rows 2, 3, 4 and 9 become 2 to 4 and 9 to 9. The
  // comparison with <= also takes in a row that occurs twice. A long selection thus needs few
  // ranges instead of one for each row.
  for (std::size_t i = 0; i < rows.size();) {
    std::size_t j = i;
    while (j + 1 < rows.size() && rows[j + 1] <= rows[j] + 1) ++j;
    selection.select(model_->index(rows[i], 0), model_->index(rows[j], last));
    i = j + 1;
  }
  // One call for all the ranges, so that the selection is not rebuilt, and the figures worked out,
  // range by range.
  table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

// Reads every source file before the pane is touched, so a file that cannot be read stops the copy
// with the pane as it was. The table is corrected only after the reading loop is left or about to
// be left, because `listed` and the file indexes refer to the model's list.
void LibraryWindow::CopySelected(int p) {
  std::vector<VoiceRef> refs = SelectedRefs();
  if (refs.empty()) {
    dialogs_.Message(this, tr("Nothing to copy."), MessageIcon::Warning, windowTitle());
    return;
  }
  // The voices in the order shown, each file read once.
  const CopyChoice choice = ChooseVoices(model_->Files(), refs);
  const std::vector<std::uint32_t>& tableFiles = choice.files;
  std::vector<SourceDocument> sources(tableFiles.size());
  std::vector<LibraryFile> changed;
  for (std::size_t i = 0; i < tableFiles.size(); ++i) {
    // File() looks only at the file's index, so the voice's 0 is a filler.
    const LibraryFile& listed = model_->File({tableFiles[i], 0});
    sources[i].relative = listed.relative;
    LibraryFile now;
    const Status read = ReadCopySource(listed, choice.voices[i], sources[i].doc, now);
    const bool gone = now.model.empty();  // or no longer a voice file
    // Another stamp means that the file has changed on disk since it was listed; its rows are
    // renewed later from what was read here.
    if (!gone && now.stamp != listed.stamp) changed.push_back(std::move(now));
    if (!read.ok()) {
      // The files read so far may have changed too, and their rows are renewed even though the
      // copy stops.
      for (LibraryFile& file : changed) model_->ReplaceFile(std::move(file));
      if (gone) {
        // The rows of the other files stay selected.
        const std::uint32_t f = tableFiles[i];
        std::vector<VoiceRef> kept;
        for (const VoiceRef& ref : refs) {
          // Removing a file moves those behind it up by one: with file 2 gone, a voice of file 5
          // is found in file 4, while one of file 1 stays where it is.
          if (ref.file != f) kept.push_back({ref.file > f ? ref.file - 1 : ref.file, ref.voice});
        }
        // The path is passed from `sources`, which has its own copy; `listed` refers into the list
        // being changed.
        model_->RemoveFile(sources[i].relative);
        Select(kept);
      }
      ShowCounts();
      dialogs_.Message(this, MessageText::Of(read.said()), MessageIcon::Warning, windowTitle());
      return;
    }
  }
  const bool copied = window_.CopyIntoPane(p, refs.size(), [&](Document& target, const VoiceProgress& progress) {
    return CopyFromFiles(sources, choice.order, target, progress);
  });
  for (LibraryFile& file : changed) model_->ReplaceFile(std::move(file));
  // Renewed rows can lose their selection, which is put back before the figures are worked out
  // from it.
  if (!changed.empty()) Select(refs);
  ShowCounts();
  ShowFigures();
  if (copied) window_.activateWindow();
}

// Opens the row's file in the active pane and selects the voice there. The path and the number are
// taken from the model before the file is opened.
void LibraryWindow::OpenRow(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= model_->Shown().size()) return;
  const VoiceRef ref = model_->Shown()[static_cast<std::size_t>(row)];
  const std::string path = PanePathOf(model_->File(ref).path);
  const std::size_t number = model_->Voice(ref).number;
  const int p = window_.ActivePane();
  window_.OpenFile(p, path);
  // Not when the open was declined or refused and the pane shows another file.
  if (window_.PanePath(p) != path) return;
  // Selected, and the row the list comes back to when it gets the focus.
  const int voice = static_cast<int>(number) - 1;
  // Numbers count from 1 and the pane's rows from 0, so voice 12 is row 11. The pane's own count
  // is checked because the file may hold fewer voices now than when it was listed.
  if (number >= 1 && number <= window_.PaneDocument(p).index.VoicePos.size())
    window_.View(p).RestoreRows({{voice}, voice});
}

// Enter on a row of the table opens its file, as a double-click does. Drops of library rows
// onto either pane's list copy the selection there.
bool LibraryWindow::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (watched == table && type == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // False lets the table handle its other keys, such as the arrows, as usual.
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (table->currentIndex().isValid()) OpenRow(table->currentIndex().row());
    // Enter ends here even without a current row, so the table does not act on it as well.
    return true;
  }
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  // The events for entering and moving are derived from QDropEvent, so the cast holds for all
  // three types.
  auto* drop = static_cast<QDropEvent*>(event);
  // Drags that carry something else are left to the pane's list.
  if (!drop->mimeData()->hasFormat(kLibraryMime)) return false;
  // Accepted at every stage, since a drag refused on entering or moving would never come to a
  // drop.
  drop->acceptProposedAction();
  if (type == QEvent::Drop) {
    for (int p = 0; p < 2; ++p) {
      // The viewport that received the drop tells which pane is the target.
      if (watched == window_.View(p).voiceList->viewport()) CopySelected(p);
    }
  }
  // The list must not handle the same drop a second time.
  return true;
}

}  // namespace quorvan::ui
