#pragma once
// Controls laid out at fixed positions for a window's smallest size, moved and grown as the
// window grows: each control by its own parts of the width and height that the window has
// beyond that size.
#include <vector>

#include <QPointer>
#include <QRect>
#include <QWidget>

namespace quorvan::ui {

class Stretch {
 public:
  // Of the extra width (X) and height (Y): how much the control's left (top) edge moves, and
  // how much more its right (bottom) edge moves, so that it grows by that part.
  struct Parts {
    double moveX = 0, growX = 0, moveY = 0, growY = 0;
  };
  // `control` keeps its geometry now as its place at the smallest size.
  void Add(QWidget* control, Parts parts);
  // Places every control for a window `extra` larger than its smallest size.
  void Apply(QSize extra) const;

 private:
  struct Entry {
    QPointer<QWidget> control;
    QRect base;
    Parts parts;
  };
  std::vector<Entry> entries_;
};

}  // namespace quorvan::ui
