#pragma once
// The row sizes of both panes and the status line under the command buttons: what deleting
// each voice frees, and what deleting the active pane's selection would free and copying it
// add to the other pane. The figures of a document are made again after each change of it
// (FreedSizes, AddedSizes) and read on every change of the selection. The freed figures of
// the state a document had before its last change are kept too, so that an undo, and the
// redo after it, find theirs made. The copy figure of a large selection is worked out on a thread of its
// own, so that a click never waits for it; the thread only reads the documents, and every
// such thread has ended before either changes.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include <QObject>

#include "app/SelectionStatus.h"
#include "ops/ManyVoices.h"
#include "ops/VoiceSizes.h"

class QWidget;

namespace quorvan {
class EditHistory;
struct Pane;
}  // namespace quorvan

namespace quorvan::ui {

class ElidedLabel;
class PaneView;

// Selections of more voices than this have their copy figure worked out off the window's thread.
inline constexpr std::size_t kVoicesWorkedOutAtOnce = 32;

class SizesView final : public QObject {
  Q_OBJECT
 public:
  // The status line on `window`, for the window to place; `panes`, `views` and `history` are
  // the window's: the history tells the state of each document.
  SizesView(QWidget* window, const std::array<Pane, 2>& panes, const std::array<PaneView*, 2>& views,
            const EditHistory& history);
  ~SizesView() override;

  // Cut with an ellipsis where the window is too narrow; the tooltip holds the whole text.
  ElidedLabel* StatusLine;

  // A document is about to change: the figures are not read, nor worked out, until Changed.
  void Stale();
  // How a change left a document's figures: made again, or the same as before it (a rename
  // or a model conversion, written in place: no figure reads a name or the bytes that tell
  // the models apart).
  enum class Figures { Remade, Same };
  // Pane p's document changed: its row sizes, the figures of copies either way, the status line.
  void Changed(int p, Figures figures = Figures::Remade);
  // Pane p holds another file (or tried to): none of its kept figures apply any more.
  void Forget(int p);
  // The active pane's selection as it stands now.
  void ShowStatus(int activePane);
  // The HeaderLists of both documents as they stand, for a copy out of pane `source` into
  // the other: those of the freed figures made for the states the documents are in; none for
  // a document whose figures were kept from a state before (a rename) or are not made.
  KnownHeaderLists ListsForCopy(int source) const;
  // While held, the selections' changes are not shown: a change of the active list moves
  // the selections of both and then shows the status line once.
  void HoldStatus(bool hold) { held_ = hold; }

 signals:
  // Stale was called: a document is about to change.
  void DocumentsStale();
  // Changed was called for pane p, its figures made.
  void DocumentChanged(int p);

 private:
  // The freed figures of a document, and the history states of it that they are for.
  struct KeptFreed {
    std::vector<std::uint64_t> states;  // the first: the state they were made for
    std::shared_ptr<const FreedSizes> sizes;
  };

  const FreedSizes& Freed(int p) const { return *freed_[p][0].sizes; }
  void Show(const SelectionFigures& figures);
  // Tells the thread to stop; it finishes on its own while the documents stay as they are.
  void StopWorker();
  // Waits for every thread told to stop: before a document changes.
  void JoinWorkers();

  const std::array<Pane, 2>& panes_;
  const std::array<PaneView*, 2>& views_;
  const EditHistory& history_;
  std::array<std::array<KeptFreed, 2>, 2> freed_;  // per pane: [0] of its document now, [1] of an earlier state
  // Copies from pane p into the other, made at the first use after a change of either but a
  // rename or a conversion in place (they read the wave data where it lies in memory, so
  // they are never kept for another state).
  std::array<std::shared_ptr<const AddedSizes>, 2> added_;
  // What deleting the selection last shown frees: a selection shown again (the focus coming
  // back, the other pane changed) finds it worked out.
  struct FreedSelection {
    std::shared_ptr<const FreedSizes> sizes;
    std::vector<std::size_t> voices;
    std::size_t freed = 0;
  };
  std::size_t SelectionFreed(int p, const std::vector<std::size_t>& voices);
  FreedSelection lastFreed_;
  std::array<const Byte*, 2> imageAt_{};  // where each document's bytes lay at its last change
  bool fresh_ = false;
  bool held_ = false;
  int active_ = 0;
  std::thread worker_;
  std::shared_ptr<std::atomic<bool>> stop_;
  std::vector<std::thread> stopping_;  // told to stop, not yet joined
  unsigned shown_ = 0;                 // counts the selections shown; a late figure of an earlier one is dropped
};

}  // namespace quorvan::ui
