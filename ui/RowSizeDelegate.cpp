#include "RowSizeDelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace quorvan::ui {

QString RowTip(const QModelIndex& index) {
  const QString own = index.data(Qt::ToolTipRole).toString();
  const QString same = index.data(kSameSoundRole).toString();
  if (same.isEmpty()) return own;
  return own.isEmpty() ? same : own + QStringLiteral("\n") + same;
}

void RowSizeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  const QString size = index.data(kSizeRole).toString();
  const QString codes = index.data(kCodesRole).toString();
  const bool marked = !index.data(kSameSoundRole).toString().isEmpty();
  if (size.isEmpty() && codes.isEmpty() && !marked) return;
  const bool selected = option.state & QStyle::State_Selected;
  QColor colour = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
  colour.setAlphaF(selected ? 0.75 : 0.5);
  painter->save();
  painter->setPen(colour);
  const QRect text = option.rect.adjusted(0, 0, -6, 0);
  painter->drawText(text, Qt::AlignRight | Qt::AlignVCenter, size);
  // The codes in a column of their own, as wide as the widest size figure.
  const int sizeColumn = option.fontMetrics.horizontalAdvance(QStringLiteral("000.0 KB")) + 12;
  painter->drawText(text.adjusted(0, 0, -sizeColumn, 0), Qt::AlignRight | Qt::AlignVCenter, codes);
  if (marked) {
    // In front of the codes' column, in the text's full colour.
    const int codesColumn = option.fontMetrics.horizontalAdvance(QStringLiteral("000-000-000")) + 12;
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(text.adjusted(0, 0, -sizeColumn - codesColumn, 0), Qt::AlignRight | Qt::AlignVCenter,
                      QStringLiteral("="));
  }
  painter->restore();
}

bool RowSizeDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                const QModelIndex& index) {
  if (event->type() != QEvent::ToolTip || index.data(kSameSoundRole).toString().isEmpty()) {
    return QStyledItemDelegate::helpEvent(event, view, option, index);
  }
  QToolTip::showText(event->globalPos(), RowTip(index), view);
  return true;
}

}  // namespace quorvan::ui
