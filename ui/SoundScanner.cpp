/*
 * Runs GroupSounds on a worker thread and hands its progress and result to the object's own thread
 * as queued calls. Each call carries the number of its pass and is dropped once pass_ has moved
 * on.
 */
#include "SoundScanner.h"

namespace quorvan::ui {

SoundScanner::~SoundScanner() { Cancel(); }

void SoundScanner::Start(std::vector<LibraryFile> files) {
  Cancel();
  const unsigned pass = ++pass_;
  running_ = true;
  for (LibraryFile& file : files) file.voices.clear();  // the pass lists them again
  thread_ = std::jthread([this, pass, files = std::move(files)](std::stop_token stop) {
    const auto post = [this, pass](auto deliver) {
      QMetaObject::invokeMethod(
          this,
          [this, pass, deliver = std::move(deliver)] {
            if (pass == pass_) deliver();
          },
          Qt::QueuedConnection);
    };
    std::vector<SoundedFile> sounded;
    SoundEvents events;
    events.sounded = [&](SoundedFile&& file) { sounded.push_back(std::move(file)); };
    events.progress = [&](std::size_t done, std::size_t count) {
      post([this, done, count] { emit Progress(static_cast<int>(done), static_cast<int>(count)); });
    };
    GroupSounds(files, events, stop);
    if (stop.stop_requested()) return;
    post([this, sounded = std::move(sounded)] {
      running_ = false;
      emit Finished(sounded);
    });
  });
}

// A pass that ended by itself is still joinable, so this also collects its thread. If its Finished
// is still queued, the raised pass_ drops it and the signal is never emitted.
void SoundScanner::Cancel() {
  if (!thread_.joinable()) return;
  thread_.request_stop();
  thread_.join();
  running_ = false;
  ++pass_;  // what the stopped pass still posted is dropped
}

}  // namespace quorvan::ui
