/*
 * Scans a folder on a worker thread and brings the results to the object's own thread as queued
 * calls, each stamped with its scan's number. Start and the destructor both go through Cancel,
 * which asks the worker to stop and waits for it, so there is one worker at most.
 */
#include "LibraryScanner.h"

#include "Controls.h"
#include "library/ScanFolder.h"

namespace quorvan::ui {

LibraryScanner::~LibraryScanner() { Cancel(); }

template <class Deliver>
void LibraryScanner::Post(unsigned scan, Deliver&& deliver) {
  QMetaObject::invokeMethod(
      this,
      [this, scan, deliver = std::forward<Deliver>(deliver)]() mutable {
        // Compared when the call runs, not when it is posted, so calls already queued can still be
        // dropped.
        if (scan == scan_) deliver();
      },
      Qt::QueuedConnection);
}

void LibraryScanner::Start(const QString& folder) {
  Cancel();
  const unsigned scan = ++scan_;
  running_ = true;
  const std::filesystem::path root(folder.toStdU16String());
  thread_ = std::jthread([this, scan, root](std::stop_token stop) {
    ScanEvents events;
    events.walked = [&](std::size_t files) { Post(scan, [this, files] { emit Walked(static_cast<int>(files)); }); };
    events.listed = [&](LibraryFile&& file) { Post(scan, [this, file = std::move(file)] { emit Listed(file); }); };
    events.unreadable = [&](const ScanProblem& problem) { Post(scan, [this, problem] { emit Unreadable(problem); }); };
    events.progress = [&](std::size_t done, std::size_t files) {
      Post(scan, [this, done, files] { emit Progress(static_cast<int>(done), static_cast<int>(files)); });
    };
    const ScanResult result = ScanFolder(root, events, stop);
    Post(scan, [this, cancelled = result.cancelled, error = Q(result.folderError)] {
      running_ = false;
      emit Finished(cancelled, error);
    });
  });
}

void LibraryScanner::Cancel() {
  if (!thread_.joinable()) return;
  thread_.request_stop();
  thread_.join();
  // Still set when the worker is done but its last call waits in the queue; the new number keeps
  // Finished from coming twice.
  if (running_) {
    running_ = false;
    ++scan_;  // what the stopped scan still posted is dropped
    emit Finished(true, {});
  }
}

}  // namespace quorvan::ui
