/*
 * Lets the base delegate draw the row, then writes its size text over the right end, 6 pixels in;
 * a row with no size text stays as the base drew it.
 */
#include "RowSizeDelegate.h"

#include <QPainter>

namespace quorvan::ui {

void RowSizeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  const QString size = index.data(kSizeRole).toString();
  if (size.isEmpty()) return;
  const bool selected = option.state & QStyle::State_Selected;
  QColor colour = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
  colour.setAlphaF(selected ? 0.75 : 0.5);
  // The view goes on using this painter afterwards, so the pen is put back.
  painter->save();
  painter->setPen(colour);
  painter->drawText(option.rect.adjusted(0, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter, size);
  painter->restore();
}

}  // namespace quorvan::ui
