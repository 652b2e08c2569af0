#pragma once
// The row sizes of both panes and the status line under the command buttons: what deleting
// each voice frees, and what deleting the active pane's selection would free and copying it
// add to the other pane. The figures of a document are made again after each change of it
// (FreedSizes, AddedSizes) and read on every change of the selection.
#include <array>
#include <memory>

#include <QObject>

#include "ops/VoiceSizes.h"

class QLabel;
class QWidget;

namespace quorvan {
struct Pane;
}

namespace quorvan::ui {

class PaneView;

// The status line's height: the window is that much taller than its panes and buttons need.
inline constexpr int kStatusLineHeight = 20;

class SizesView final : public QObject {
  Q_OBJECT
 public:
  // The status line on `window` at x, y, width; `panes` and `views` are the window's.
  SizesView(QWidget* window, int x, int y, int width, const std::array<Pane, 2>& panes,
            const std::array<PaneView*, 2>& views);
  ~SizesView() override;

  QLabel* StatusLine;

  // A document is about to change: nothing of the figures is read until Changed.
  void Stale();
  // Pane p's document changed: its row sizes, the figures of copies either way, the status line.
  void Changed(int p);
  // The active pane's selection as it stands now.
  void ShowStatus(int activePane);

 private:
  const std::array<Pane, 2>& panes_;
  const std::array<PaneView*, 2>& views_;
  std::array<std::unique_ptr<FreedSizes>, 2> freed_;
  std::array<std::unique_ptr<AddedSizes>, 2> added_;  // copies from pane p into the other
  bool fresh_ = false;
  int active_ = 0;
};

}  // namespace quorvan::ui
