#include "ShortenedLabel.h"

#include <QPainter>
#include <QStyle>

namespace quorvan::ui {

ShortenedLabel::ShortenedLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
}

void ShortenedLabel::SetText(const QString& text) {
  setText(text);
  setToolTip(text);
}

QSize ShortenedLabel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

void ShortenedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect room = contentsRect();
  const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
  style()->drawItemText(&painter, room, static_cast<int>(alignment()), palette(), isEnabled(), shown,
                        foregroundRole());
}

}  // namespace quorvan::ui
