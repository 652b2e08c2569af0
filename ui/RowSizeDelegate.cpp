#include "RowSizeDelegate.h"

#include <QPainter>

namespace quorvan::ui {

void RowSizeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  const QString size = index.data(kSizeRole).toString();
  const QString codes = index.data(kCodesRole).toString();
  if (size.isEmpty() && codes.isEmpty()) return;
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
  painter->restore();
}

}  // namespace quorvan::ui
