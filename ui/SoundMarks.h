#pragma once
// The marks of the voices of both panes that come from their sounds: "=" in the row of a
// voice whose sound the other pane also holds, with the row's tooltip saying which voice of
// the other file has it; and the marks the sounds' store gives the voice's sound (a star for
// a favourite, the tags and the note in the tooltip). They are worked out for both panes at
// once on a thread of their own after every change of either document (as the row sizes are
// made after it), so that no edit waits for them: first the "=" marks, then the fingerprints
// of the voices of a changed document that the store's marks are looked up by (taken from the
// comparison where it made them), while the store holds any marks. The thread only reads the
// documents, and it has ended before either changes.
#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <QObject>

#include "SoundTags.h"
#include "library/SameSounds.h"

namespace quorvan {
struct Pane;
}

namespace quorvan::ui {

class PaneView;

class SoundMarks final : public QObject {
  Q_OBJECT
 public:
  // `tags` gives the store's marks; its changes are shown at once.
  SoundMarks(QObject* parent, const std::array<Pane, 2>& panes, const std::array<PaneView*, 2>& views,
             const SoundTags& tags);
  ~SoundMarks() override;

  // A document is about to change: the thread ends, and no "=" mark is known until Changed.
  void Stale();
  // Pane p's document changed: the "=" marks of both panes are worked out again, and the
  // fingerprints of pane p's voices.
  void Changed(int p);
  // Per voice of pane p, the voice (from 1) of the other pane with its sound, 0 for none;
  // null while they are worked out (or could not be, for a damaged file).
  const std::vector<std::size_t>* Of(int p) const;
  // From Changed until the marks are shown, or the thread gave them up (a damaged file).
  bool Working() const { return working_; }
  // The fingerprints of pane p's voices as its document is now, or null while they are not
  // worked out.
  const VoiceFingerprints* PrintsOf(int p) const { return prints_[p].get(); }
  // Pane p's fingerprints made elsewhere (for its document as it is now): kept, and the
  // store's marks shown by them.
  void SetPrints(int p, VoiceFingerprints prints);

 signals:
  // The "=" marks of both panes are shown.
  void Shown();
  // The store's marks of pane p's voices are shown, by fingerprints of its document as it is.
  void TagsShown(int p);

 private:
  // The thread: the "=" marks when `marks`, and the fingerprints wanted of either pane (the
  // store holds marks) that are not made nor were tried for its document.
  void Start(bool marks);
  // The fingerprints wanted, while no thread works nor a document changes: a thread for them.
  void MakePrints();
  void Show(SameSoundsBothWays marks);
  void Clear();
  // The store's marks of pane p's rows, from its fingerprints (none while they are unknown).
  void ShowTags(int p);
  // Both panes' after the store's marks changed; fingerprints wanted now are made.
  void TagsChanged();

  const std::array<Pane, 2>& panes_;
  const std::array<PaneView*, 2>& views_;
  const SoundTags& tags_;
  std::thread worker_;
  std::shared_ptr<std::atomic<bool>> stop_;
  unsigned started_ = 0;  // counts the threads started and stopped; a late result of an earlier one is dropped
  std::optional<SameSoundsBothWays> known_;
  std::array<std::shared_ptr<const VoiceFingerprints>, 2> prints_;
  std::array<bool, 2> tried_{};  // a thread made, or failed to make, the pane's fingerprints
  bool working_ = false;
  bool printing_ = false;  // the thread makes fingerprints
  bool stale_ = false;     // from Stale to Changed: a document changes, no thread may read it
};

}  // namespace quorvan::ui
