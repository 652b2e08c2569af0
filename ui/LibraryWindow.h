#pragma once
// The "Voice Library" window: every voice of the YEP files under a folder, searchable and
// sortable, copied from there into either pane of the main window. Modeless; the scan runs
// off the window's thread and the table fills as files are read. After the scan the sound
// pass reads the files whole once more and fills the "Same sound" column.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <QWidget>

#include "Dialogs.h"
#include "FileNameIcons.h"
#include "library/LibraryFile.h"
#include "library/SoundGroups.h"
#include "library/VoiceSearch.h"

class QCheckBox;
class QCompleter;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

namespace quorvan::ui {

class LibraryFigures;
class LibraryModel;
class LibraryScanner;
class ShortenedLabel;
class SoundScanner;
class Quorvan;

class LibraryWindow final : public QWidget {
  Q_OBJECT
 public:
  // A window of `window`, which it copies into; `dialogs` outlives it. The folder of the last
  // run comes from the user's settings and is scanned when the window is first shown.
  LibraryWindow(Quorvan& window, Dialogs& dialogs);
  ~LibraryWindow() override;

  QLineEdit *folderBox, *searchBox;
  QPushButton *chooseButton, *rescanButton, *cancelButton, *problemsButton, *copyLeftButton, *copyRightButton;
  QCheckBox* oneOfEachBox;  // "One of each sound"
  QTableView* table;
  QProgressBar* scanBar;
  ShortenedLabel* countLabel;

  const LibraryModel& Model() const { return *model_; }
  // What copying the selected rows would add to each pane.
  const LibraryFigures& Figures() const { return *figures_; }
  // The scan runs (the sounds' marks are read beside it: Quorvan::Tags().Reading()).
  bool Scanning() const;
  // The sound pass runs (after the scan).
  bool ComparingSounds() const;

  // Scans `folder` (and remembers it for the next run); the folder button does this after
  // its dialog.
  void ScanFolder(const QString& folder);
  void ChooseFolder();
  void Cancel();
  // Copies the selected rows into pane p (0 left, 1 right), as the buttons and a drop on a
  // pane's list do.
  void CopySelected(int p);
  // Opens the file of `row` in the active pane of the main window (the double-click).
  void OpenRow(int row);
  // The reasons of the files that could not be read, in a message box.
  void ShowProblems();
  // Only the voices that sound as the voice of `row` does ("Show the same sound"), or every
  // voice again for -1.
  void ShowSameSound(int row);
  // The selected rows' sounds made favourites, or no longer (when all of them are).
  void ToggleFavourite();
  // The Tags editor for the selected rows' sounds, proposing the current row's tags.
  void EditTags();
  // The other files listed with a voice whose sound one of the voices `numbers` of `file` has
  // (none before the sound pass, or for a file not listed): they keep their fingerprints with
  // an edit of those voices' tags, so that their rows show it at the next scan too.
  std::vector<std::filesystem::path> FilesOfSameSounds(const std::filesystem::path& file,
                                                       std::span<const std::size_t> numbers) const;

 protected:
  // The first show places the window and scans the folder of the last run.
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  // Back in the window, the figures count the panes as they are now.
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QCompleter* FolderCompleter();
  void Place();
  void Listed(const LibraryFile& file);
  void Unreadable(const ScanProblem& problem);
  void Finished(bool cancelled, const QString& folderError);
  void SoundsFound(const std::vector<SoundedFile>& sounded);
  void TableMenu(const QPoint& at);
  // The store's marks as they are now, the selection kept; what the store said on opening
  // (a damaged store moved aside) in a message.
  void ShowMarks();
  // The files listed with a voice of one of the sounds of `refs` (none before the sound pass).
  std::vector<std::uint32_t> FilesSharingSounds(std::span<const VoiceRef> refs) const;
  // Gives `add` to the selected rows' sounds and takes `remove` off them; a refusal shown.
  void ChangeTags(const std::vector<std::string>& add, const std::vector<std::string>& remove);
  // Hands the files read so far to the table, keeping the selection.
  void Flush();
  void ShowCounts();
  // The figures of the rows selected now, against the panes as they are now; while a command
  // of the main window runs, once it is done.
  void ShowFigures();
  // The voices of the selected rows, in the order shown.
  std::vector<VoiceRef> SelectedRefs() const;
  // The row of the table's current cell (where the arrow keys go on from), if any.
  std::optional<VoiceRef> CurrentRef() const;
  // Selects the rows of `refs` and, when given, makes `current`'s row the current one again.
  void Select(const std::vector<VoiceRef>& refs, std::optional<VoiceRef> current = std::nullopt);

  Quorvan& window_;
  Dialogs& dialogs_;
  FileNameIcons folderIcons_;  // the folder completer's
  LibraryModel* model_;
  std::unique_ptr<LibraryFigures> figures_;
  LibraryScanner* scanner_;
  SoundScanner* sounds_;
  QTimer* flushTimer_;
  QTimer* figuresTimer_;              // the figures shown again once the main window's command is done
  std::vector<LibraryFile> pending_;  // read, not in the table yet
  std::vector<ScanProblem> problems_;
  bool firstShow_ = true;
  bool scanCancelled_ = false;  // the counts say so until the next scan
};

}  // namespace quorvan::ui
