#pragma once
// Paints a voice row as the list would, then what deleting the voice frees right-aligned in
// the row, in a quieter colour (the text under kSizeRole).
#include <QStyledItemDelegate>

namespace quorvan::ui {

inline constexpr int kSizeRole = Qt::UserRole + 1;

class RowSizeDelegate final : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace quorvan::ui
