#include "Stretch.h"

#include <cmath>

namespace quorvan::ui {
namespace {

int Part(double part, int extra) { return static_cast<int>(std::lround(part * extra)); }

}  // namespace

void Stretch::Add(QWidget* control, Parts parts) { entries_.push_back({control, control->geometry(), parts}); }

// Both edges of a control are rounded on their own, so that controls that share an edge at
// the smallest size (the two lists and their gap) share it at every size.
void Stretch::Apply(QSize extra) const {
  const int dx = std::max(0, extra.width()), dy = std::max(0, extra.height());
  for (const Entry& e : entries_) {
    if (e.control.isNull()) continue;
    const Parts& p = e.parts;
    const int left = e.base.left() + Part(p.moveX, dx);
    const int top = e.base.top() + Part(p.moveY, dy);
    const int right = e.base.left() + e.base.width() + Part(p.moveX + p.growX, dx);
    const int bottom = e.base.top() + e.base.height() + Part(p.moveY + p.growY, dy);
    e.control->setGeometry(left, top, right - left, bottom - top);
  }
}

}  // namespace quorvan::ui
