/*
 * Paints a label's text itself, elided to the width at hand. Nothing about the shortening is
 * stored: painting and the tooltip each measure the text against the contents rectangle, so a
 * resize or a new text needs no update here.
 */
#include "ShortenedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace quorvan::ui {

ShortenedLabel::ShortenedLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

// One line of the font, whatever the text (a glyph from another font may be taller or lower).
int ShortenedLabel::LineHeight() const {
  const QMargins margins = contentsMargins();
  return fontMetrics().height() + 2 * margin() + margins.top() + margins.bottom();
}

QSize ShortenedLabel::minimumSizeHint() const { return {0, LineHeight()}; }

QSize ShortenedLabel::sizeHint() const { return {QLabel::sizeHint().width(), LineHeight()}; }

bool ShortenedLabel::Shortened() const { return fontMetrics().horizontalAdvance(text()) > contentsRect().width(); }

bool ShortenedLabel::event(QEvent* event) {
  // A tooltip set on the label goes before the whole text.
  if (event->type() != QEvent::ToolTip || !toolTip().isEmpty()) return QLabel::event(event);
  if (Shortened()) {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
  } else {
    // Takes away a tip still showing from when the text did not fit.
    QToolTip::hideText();
  }
  return true;
}

// QLabel's own painting is not called, so only plain text appears.
void ShortenedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect room = contentsRect();
  const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
  style()->drawItemText(&painter, room, static_cast<int>(alignment()), palette(), isEnabled(), shown, foregroundRole());
}

}  // namespace quorvan::ui
