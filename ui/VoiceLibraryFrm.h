#pragma once
// The "Voice Library" window: every voice of the YEP files under a folder, searchable and
// sortable, copied from there into either pane of the main window. Modeless; the scan runs
// off the window's thread and the table fills as files are read.
#include <vector>

#include <QWidget>

#include "Dialogs.h"
#include "FileNameIcons.h"
#include "library/LibraryFile.h"
#include "library/VoiceSearch.h"

class QCompleter;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

namespace quorvan::ui {

class LibraryModel;
class LibraryScanner;
class Quorvan;

class VoiceLibraryFrm final : public QWidget {
  Q_OBJECT
 public:
  // A window of `window`, which it copies into; `dialogs` outlives it. The folder of the last
  // run comes from the user's settings and is scanned when the window is first shown.
  VoiceLibraryFrm(Quorvan& window, Dialogs& dialogs);
  ~VoiceLibraryFrm() override;

  QLineEdit *FolderBox, *SearchBox;
  QPushButton *ChooseBtn, *RescanBtn, *CancelBtn, *ProblemsBtn, *CopyLeftBtn, *CopyRightBtn;
  QTableView* Table;
  QProgressBar* ScanBar;
  QLabel* CountLabel;

  const LibraryModel& Model() const { return *model_; }
  bool Scanning() const;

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

 protected:
  // The first show places the window and scans the folder of the last run.
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QCompleter* FolderCompleter();
  void Place();
  void Listed(const LibraryFile& file);
  void Unreadable(const ScanProblem& problem);
  void Finished(bool cancelled, const QString& folderError);
  // Hands the files read so far to the table, keeping the selection.
  void Flush();
  void ShowCounts();
  // The voices of the selected rows, in the order shown.
  std::vector<VoiceRef> SelectedRefs() const;
  void Select(const std::vector<VoiceRef>& refs);

  Quorvan& window_;
  Dialogs& dialogs_;
  FileNameIcons folderIcons_;  // the folder completer's
  LibraryModel* model_;
  LibraryScanner* scanner_;
  QTimer* flushTimer_;
  std::vector<LibraryFile> pending_;  // read, not in the table yet
  std::vector<ScanProblem> problems_;
  bool firstShow_ = true;
};

}  // namespace quorvan::ui
