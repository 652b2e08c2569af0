#pragma once
// The library's scan on a thread of its own. What it finds arrives on the window's thread as
// signals; a new scan or Cancel ends the one running, whose late results are dropped.
#include <thread>

#include <QObject>
#include <QString>

#include "library/LibraryFile.h"

namespace quorvan::ui {

class LibraryScanner final : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~LibraryScanner() override;

  void Start(const QString& folder);
  void Cancel();
  bool Running() const { return running_; }

 signals:
  void Walked(int files);
  void Listed(const quorvan::LibraryFile& file);
  void Unreadable(const quorvan::ScanProblem& problem);
  void Progress(int done, int files);
  // The scan ended: all read, cancelled, or the folder itself could not be listed.
  void Finished(bool cancelled, const QString& folderError);

 private:
  // Runs `deliver` on the window's thread unless a later scan has started meanwhile.
  template <class Deliver>
  void Post(unsigned scan, Deliver&& deliver);

  std::jthread thread_;
  unsigned scan_ = 0;  // the scan whose results count
  bool running_ = false;
};

}  // namespace quorvan::ui
