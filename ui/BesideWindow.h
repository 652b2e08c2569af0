#pragma once
// Where a second window opens: beside the main window, not over it.
#include <optional>

#include <QRect>

namespace quorvan::ui {

// The frame of a window of `size` (its frame) beside `mainFrame` within `screen` (the
// screen's available area): to the right of it when it fits there, else to the left, else on
// the side with more room, narrowed to that room but no narrower than `minimumWidth`; its
// top level with the main window's as far as the screen allows, and no taller than the
// screen. None when neither side has room for `minimumWidth`.
std::optional<QRect> BesideRect(const QRect& screen, const QRect& mainFrame, QSize size, int minimumWidth);

}  // namespace quorvan::ui
