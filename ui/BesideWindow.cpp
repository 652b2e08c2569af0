/*
 * Places a second window from rectangles alone: picks the side, narrows to its room, then fits
 * height and top to the screen.
 */
#include "BesideWindow.h"

#include <algorithm>

namespace quorvan::ui {

std::optional<QRect> BesideRect(const QRect& screen, const QRect& mainFrame, QSize size, int minimumWidth) {
  const int right = screen.right() - mainFrame.right();  // the room on each side
  const int left = mainFrame.left() - screen.left();
  const bool onRight = right >= size.width() || (left < size.width() && right >= left);
  const int width = std::min(size.width(), onRight ? right : left);
  if (width < minimumWidth) return std::nullopt;
  const int height = std::min(size.height(), screen.height());
  // The height cap above keeps the upper bound from falling below screen.top(), which std::clamp
  // needs.
  const int top = std::clamp(mainFrame.top(), screen.top(), screen.bottom() + 1 - height);
  return QRect(onRight ? mainFrame.right() + 1 : mainFrame.left() - width, top, width, height);
}

}  // namespace quorvan::ui
