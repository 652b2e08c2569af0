/*
 * Keeps the size figures of both panes in step with their documents and shows them in the rows and
 * the status line. Stale() ends all workers and holds the status back until Changed() has put the
 * pane's figures right; ShowStatus() then combines them with the selection. The copy figure of a
 * large selection is worked out on a thread and comes back through a queued call, so widgets are
 * touched on the window's thread only.
 */
#include "SizesView.h"

#include <algorithm>

#include <QLabel>
#include <QListWidget>

#include "Controls.h"
#include "ElidedLabel.h"
#include "PaneList.h"
#include "PaneView.h"
#include "MessageText.h"
#include "SizeTexts.h"
#include "history/EditHistory.h"
#include "app/Pane.h"

namespace quorvan::ui {

SizesView::SizesView(QWidget* window, const std::array<Pane, 2>& panes, const std::array<PaneView*, 2>& views,
                     const EditHistory& history)
    : QObject(window), panes_(panes), views_(views), history_(history) {
  StatusLine = new ElidedLabel(window);
  StatusLine->setObjectName(QStringLiteral("StatusLine"));
  for (PaneView* view : views_) {
    connect(view->voiceList, &QListWidget::itemSelectionChanged, this, [this] { ShowStatus(active_); });
  }
}

// The workers use `this`, and destroying a joinable std::thread would end the program.
SizesView::~SizesView() { JoinWorkers(); }

// Only asks the worker to stop, so that a change of selection does not wait for it. The thread is
// set aside for JoinWorkers().
void SizesView::StopWorker() {
  if (!worker_.joinable()) return;
  stop_->store(true);
  stopping_.push_back(std::move(worker_));
}

void SizesView::JoinWorkers() {
  StopWorker();
  for (std::thread& t : stopping_) t.join();
  stopping_.clear();
}

void SizesView::Stale() {
  // Joined, not just stopped: a worker may still be reading the documents' wave data.
  JoinWorkers();
  fresh_ = false;
  emit DocumentsStale();
}

void SizesView::Changed(int p, Figures figures) {
  JoinWorkers();
  const std::uint64_t state = history_.State(p);
  std::array<KeptFreed, 2>& kept = freed_[p];
  const auto isFor = [state](const KeptFreed& k) {
    return k.sizes && std::find(k.states.begin(), k.states.end(), state) != k.states.end();
  };
  // kept[0] holds the figures shown until now: they are those of the new state too after a
  // rename or a conversion, and after an undo or redo back to a state that shares them.
  const bool same = kept[0].sizes && (figures == Figures::Same || isFor(kept[0]));
  if (same) {
    // One set of figures can serve several states. After a rename from state 5 to 6 it holds {5,
    // 6}; an edit to 7 moves it to kept[1], and an undo to 6 swaps it back without working
    // anything out.
    if (!isFor(kept[0])) kept[0].states.push_back(state);
  } else if (isFor(kept[1])) {
    std::swap(kept[0], kept[1]);
  } else {
    kept[1] = std::move(kept[0]);
    kept[0] = {{state}, std::make_shared<const FreedSizes>(panes_[p].doc)};
  }
  // The copy figures read the wave data where it lies: they stay only while it does. (The
  // models change which bytes a copy writes, not how many.)
  const Byte* const imageAt = panes_[p].doc.image.Bytes().data();
  // Clears the copy figures of both directions, since each is made from both panes.
  if (!same || imageAt != imageAt_[p]) added_ = {};
  imageAt_[p] = imageAt;
  for (int q = 0; q < 2; ++q) {
    // Fills in a pane that has no figures yet or was forgotten, as the status needs those of both.
    if (!freed_[q][0].sizes) freed_[q][0] = {{history_.State(q)}, std::make_shared<const FreedSizes>(panes_[q].doc)};
  }
  if (!same) views_[p]->ShowRowSizes(Freed(p));  // the same rows show the same figures
  fresh_ = true;
  ShowStatus(active_);
  emit DocumentChanged(p);
}

void SizesView::Forget(int p) {
  JoinWorkers();
  freed_[p] = {};
}

void SizesView::ShowStatus(int activePane) {
  // Kept even when nothing is shown now, so that the next Changed() shows the right pane.
  active_ = activePane;
  if (!fresh_ || held_) return;
  StopWorker();
  // A result already queued by an earlier worker carries a lower number and is dropped on arrival.
  ++shown_;
  const int p = activePane, other = 1 - p;
  const Document& doc = panes_[p].doc;
  std::vector<std::size_t> voices;
  for (const int row : views_[p]->voiceList->SelectedRows()) {
    const std::size_t n = static_cast<std::size_t>(row) + 1;
    // Rows count from 0, voices from 1.
    if (n <= doc.index.VoiceCount()) voices.push_back(n);
  }

  const FreedSizes& freed = Freed(p);
  if (freed.Damage()) {
    StatusLine->SetFullText(MessageText::Of(*freed.Damage()));
    StatusLine->setToolTip(StatusLine->FullText());
    // Takes back the red that an earlier selection may have left.
    StatusLine->setPalette(StatusLine->parentWidget()->palette());
    return;
  }
  SelectionFigures figures;
  figures.voices = voices.size();
  figures.freed = SelectionFreed(p, voices);
  figures.unplayed = freed.Unplayed();
  figures.otherLength = panes_[other].doc.image.Length();
  figures.otherModel = ModelOf(panes_[other].doc);
  figures.otherPane = other;
  if (!voices.empty()) {
    if (!added_[p]) added_[p] = std::make_shared<const AddedSizes>(Freed(p), Freed(other));
    const auto take = [&figures](const Added& added) {
      figures.added = added.bytes;
      figures.refusal = added.refusal;
    };
    if (voices.size() <= kVoicesWorkedOutAtOnce) {
      take(added_[p]->Selection(voices));
    } else {
      figures.addedPending = true;
      // A new flag for each worker: the old one stays set for a worker still winding down.
      stop_ = std::make_shared<std::atomic<bool>>(false);
      worker_ = std::thread([this, sizes = added_[p], stop = stop_, voices, figures, shown = shown_]() mutable {
        const Added added = sizes->Selection(voices, stop.get());
        if (stop->load()) return;
        figures.addedPending = false;
        figures.added = added.bytes;
        figures.refusal = added.refusal;
        QMetaObject::invokeMethod(
            this,
            [this, figures, shown] {
              if (shown == shown_ && fresh_) Show(figures);
            },
            Qt::QueuedConnection);
      });
    }
  }
  // With a worker running this shows "Copy adds ..."; its queued result can only follow once
  // control is back in the event loop.
  Show(figures);
}

KnownHeaderLists SizesView::ListsForCopy(int source) const {
  const auto list = [this](int p) -> const HeaderList* {
    const KeptFreed& kept = freed_[p][0];
    // Stricter than for the figures: front() is the state the list was read in. Later states in
    // `states` share the sizes, but their document may differ, so they get null.
    if (!fresh_ || !kept.sizes || kept.states.front() != history_.State(p)) return nullptr;
    return kept.sizes->List();
  };
  return {list(source), list(1 - source)};
}

std::size_t SizesView::SelectionFreed(int p, const std::vector<std::size_t>& voices) {
  const std::shared_ptr<const FreedSizes>& sizes = freed_[p][0].sizes;
  // Remembers the last answer only, for the same figures and the same voices in the same order.
  if (lastFreed_.sizes != sizes || lastFreed_.voices != voices) {
    lastFreed_ = {sizes, voices, sizes->Selection(voices)};
  }
  return lastFreed_.freed;
}

void SizesView::Show(const SelectionFigures& figures) {
  StatusLine->SetFullText(SizeTexts::Selection(figures));
  StatusLine->setToolTip(StatusLine->FullText() + SizeTexts::SelectionTip(figures));
  // Starts from the parent's palette each time, so the red goes once the copy fits.
  QPalette palette = StatusLine->parentWidget()->palette();
  if (CopyTooBig(figures)) palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
  StatusLine->setPalette(palette);
}

}  // namespace quorvan::ui
