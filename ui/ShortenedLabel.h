#pragma once
// A one-line label whose text may be longer than the room it is given: it shows as much as
// fits, ending in an ellipsis, and the whole text in its tooltip then. It would like the width
// of its text but needs none, so that a long text never makes its window wider than the
// screen. text() (and what a screen reader reads) stays the whole text.
#include <QLabel>

namespace quorvan::ui {

class ShortenedLabel final : public QLabel {
  Q_OBJECT
 public:
  explicit ShortenedLabel(QWidget* parent = nullptr);

  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;
  // Whether the text is shown shortened.
  bool Shortened() const;

 protected:
  bool event(QEvent* event) override;  // the tooltip
  int LineHeight() const;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorvan::ui
