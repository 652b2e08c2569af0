#pragma once
// The marks of the voices whose sound the other pane also holds: "=" in the row, and the
// row's tooltip saying which voice of the other file has it. They are worked out for both
// panes at once on a thread of their own after every change of either document (as the
// row sizes are made after it), so that no edit waits for them; the thread only reads the
// documents, and it has ended before either changes.
#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <QObject>

#include "library/SameSounds.h"

namespace quorvan {
struct Pane;
}

namespace quorvan::ui {

class PaneView;

class SoundMarks final : public QObject {
  Q_OBJECT
 public:
  SoundMarks(QObject* parent, const std::array<Pane, 2>& panes, const std::array<PaneView*, 2>& views);
  ~SoundMarks() override;

  // A document is about to change: the thread ends, and no mark is known until Changed.
  void Stale();
  // A document changed: the marks of both panes are worked out again.
  void Changed();
  // Per voice of pane p, the voice (from 1) of the other pane with its sound, 0 for none;
  // null while they are worked out (or could not be, for a damaged file).
  const std::vector<std::size_t>* Of(int p) const;
  // From Changed until the marks are shown, or the thread gave them up (a damaged file).
  bool Working() const { return working_; }

 signals:
  // The marks of both panes are shown.
  void Shown();

 private:
  void Show(SameSoundsBothWays marks);
  void Clear();

  const std::array<Pane, 2>& panes_;
  const std::array<PaneView*, 2>& views_;
  std::thread worker_;
  std::shared_ptr<std::atomic<bool>> stop_;
  unsigned started_ = 0;  // counts the threads started; a late result of an earlier one is dropped
  std::optional<SameSoundsBothWays> known_;
  bool working_ = false;
};

}  // namespace quorvan::ui
