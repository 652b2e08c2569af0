#pragma once
// The library's sound pass (GroupSounds) on a thread of its own, after the scan: the files
// read whole once more, their voices fingerprinted and grouped. Its results arrive on the
// window's thread together when it ends; a new pass or Cancel ends the one running, whose
// late results are dropped.
#include <thread>
#include <vector>

#include <QObject>

#include "library/SoundGroups.h"

namespace quorvan::ui {

class SoundScanner final : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~SoundScanner() override;

  // `files` as the scan listed them (path and relative name are used).
  void Start(std::vector<LibraryFile> files);
  void Cancel();
  bool Running() const { return running_; }

 signals:
  void Progress(int done, int files);
  // The pass read every file: the sounds of those it could read, in the order given.
  void Finished(const std::vector<quorvan::SoundedFile>& sounded);

 private:
  std::jthread thread_;
  unsigned pass_ = 0;  // the pass whose results count
  bool running_ = false;
};

}  // namespace quorvan::ui
