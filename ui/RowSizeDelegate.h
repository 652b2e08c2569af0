#pragma once
// Paints a voice row as the list would, then what deleting the voice frees right-aligned in
// the row (the text under kSizeRole) and in front of it the voice's codes, MSB-LSB-PC (the
// text under kCodesRole), in a quieter colour: two voices named alike can be told apart.
#include <QStyledItemDelegate>

namespace quorvan::ui {

inline constexpr int kSizeRole = Qt::UserRole + 1;
inline constexpr int kCodesRole = Qt::UserRole + 2;

class RowSizeDelegate final : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace quorvan::ui
