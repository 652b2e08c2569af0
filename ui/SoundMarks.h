#pragma once
// The marks of the voices of both panes that come from their sounds: "=" in the row of a
// voice whose sound the other pane also holds, with the row's tooltip saying which voice of
// the other file has it; and the marks the sounds' store gives the voice's sound (a star for
// a favourite, the tags and the note in the tooltip), looked up by the fingerprints of the
// voices, made while the store holds any marks. No edit waits for them:
//
// - They are worked out on a thread of their own, a short pause after the last change of
//   either document, so that a burst of edits (a held Delete key, undo after undo) starts one
//   working out, for the documents as they stand at its end.
// - The thread only reads the documents; before either changes it is told to stop, and it
//   stops within a voice's work. A result it had not finished is dropped, never shown.
// - What each document's voices sound like (FileSounds) and their fingerprints are kept for
//   the last states of each pane (as the history numbers them), and the "=" marks for the
//   last pairs of states: after an edit of one pane the other's sounds are not read again,
//   and an undo or a redo back to a state worked out shows its marks at once.
//
// The "=" marks are read by the lists' delegates as they paint: a change of them repaints the
// rows in sight and sets nothing on the rows.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>
#include <QTimer>

#include "SoundTags.h"
#include "library/SameSounds.h"

namespace quorvan {
class EditHistory;
struct Pane;
}  // namespace quorvan

namespace quorvan::ui {

class PaneView;

// How long after the last change of a document its marks are begun.
inline constexpr int kMarksPauseMs = 60;

class SoundMarks final : public QObject {
  Q_OBJECT
 public:
  // The history tells the state of each document; `tags` gives the store's marks, whose
  // changes are shown at once.
  SoundMarks(QObject* parent, const std::array<Pane, 2>& panes, const std::array<PaneView*, 2>& views,
             const EditHistory& history, const SoundTags& tags);
  ~SoundMarks() override;

  // A document is about to change: the thread ends, and no "=" mark is known until Changed.
  void Stale();
  // Pane p's document changed (or may have): the marks of the documents as they stand, kept
  // or worked out again.
  void Changed(int p);
  // Per voice of pane p, the voice (from 1) of the other pane with its sound, 0 for none;
  // null while they are worked out (or could not be, for a damaged file).
  const std::vector<std::size_t>* Of(int p) const;
  // From Changed until the marks are shown, or the thread gave them up (a damaged file).
  bool Working() const { return working_; }
  // Whether row `row` of pane p has a "=" mark, and the line of its tooltip ("The other file
  // has this sound as voice N NAME"; empty for none).
  bool Marked(int p, int row) const;
  QString Line(int p, int row) const;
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
  using States = std::array<std::uint64_t, 2>;
  using Marks = std::optional<SameSoundsBothWays>;          // none: not to be had (a damaged file)
  using Prints = std::shared_ptr<const VoiceFingerprints>;  // null: not to be had
  // What the thread reads of one document in one state: refused (a damaged file), or its
  // voices' sound files, as far as they are made.
  struct DocumentSounds {
    std::uint64_t state = 0;
    bool refused = false;
    FileSounds sounds;
  };
  // One working out: what it is for, what the thread reads, and what it leaves.
  struct Job {
    States states{};
    bool marks = false;                                     // the "=" marks are wanted
    std::array<bool, 2> print{};                            // the fingerprints of that pane are wanted
    std::array<std::shared_ptr<DocumentSounds>, 2> sounds;  // kept ones, and those it made
    Marks found;
    bool marked = false;                          // `found` was worked out to its end
    std::array<std::optional<Prints>, 2> prints;  // worked out to their end
    std::atomic<bool> stop{false};
  };

  States Now() const;
  // The marks or fingerprints kept for these states; none when none are kept.
  std::optional<std::shared_ptr<const Marks>> KeptMarks(const States& states) const;
  std::optional<Prints> KeptPrints(int p, std::uint64_t state) const;
  bool PrintsWanted(int p) const;
  // A pause before the thread, while anything is wanted and no document changes.
  void MaybeStart();
  void Start();
  static void Work(Job& job, const std::array<Pane, 2>& panes);
  // Ends the thread, keeping what it had made to its end; true when it ran to its end.
  void EndJob();
  void Keep(int p, const std::shared_ptr<DocumentSounds>& sounds);
  void Show(std::shared_ptr<const Marks> marks);
  // The store's marks of pane p's rows, from its fingerprints (none while they are unknown).
  void ShowTags(int p);
  // Both panes' after the store's marks changed; fingerprints wanted now are made.
  void TagsChanged();

  const std::array<Pane, 2>& panes_;
  const std::array<PaneView*, 2>& views_;
  const EditHistory& history_;
  const SoundTags& tags_;
  QTimer pause_;
  std::thread worker_;
  std::shared_ptr<Job> job_;  // the job of worker_; a late result of another is dropped
  std::array<std::deque<std::shared_ptr<DocumentSounds>>, 2> keptSounds_;  // per pane, the latest first
  std::array<std::deque<std::pair<std::uint64_t, Prints>>, 2> keptPrints_;
  std::deque<std::pair<States, std::shared_ptr<const Marks>>> keptMarks_;
  std::shared_ptr<const Marks> shown_;
  std::array<Prints, 2> prints_;
  bool working_ = false;
  bool stale_ = false;  // from Stale to Changed: a document changes, no thread may read it
};

}  // namespace quorvan::ui
