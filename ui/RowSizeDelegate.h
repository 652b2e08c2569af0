#pragma once
// Paints a voice row as the list would, then what deleting the voice frees right-aligned in
// the row (the text under kSizeRole) and in front of it the voice's codes, MSB-LSB-PC (the
// text under kCodesRole), in a quieter colour: two voices named alike can be told apart. In
// front of the codes, "=" when the other pane holds the voice's sound (SoundMarks: the line
// that the row's tooltip adds), and in front of that a star for a favourite sound
// (kFavouriteRole; its tags and note under kMarksRole, in the tooltip too).
#include <QColor>
#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyle>
#include <QStyledItemDelegate>

#include <optional>
#include <utility>
#include <vector>

namespace quorvan::ui {

inline constexpr int kSizeRole = Qt::UserRole + 1;
inline constexpr int kCodesRole = Qt::UserRole + 2;
inline constexpr int kFavouriteRole = Qt::UserRole + 4;
inline constexpr int kMarksRole = Qt::UserRole + 5;

class SoundMarks;

class RowSizeDelegate final : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit RowSizeDelegate(QObject* parent = nullptr);
  // The rows are those of pane p, their "=" marks as `marks` (which outlive this) say.
  void ReadMarks(const SoundMarks* marks, int p) {
    marks_ = marks;
    pane_ = p;
  }
  // The row's tooltip: its own, then the line of its "=" mark, then its sound's tags and note.
  QString Tip(const QModelIndex& index) const;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

  // The colour in which the style draws the text of `row` (an option of this delegate's
  // rows) in its state: the style's own drawing of a few letters, read back. Kept per state,
  // palette and style.
  QColor TextColour(const QStyleOptionViewItem& row) const;

 private:
  struct TextColourKey {
    QStyle::State state;
    qint64 palette;
    const QStyle* style;
    int height;
    bool operator==(const TextColourKey&) const = default;
  };
  QString MarkLine(const QModelIndex& index) const;
  // The columns' widths in the rows' font, measured once for it.
  struct Columns {
    QFont font;
    int size = 0, codes = 0, mark = 0;
  };
  const Columns& ColumnsOf(const QStyleOptionViewItem& option) const;
  // `text` at the end of `cell` (its right, or its left in a mirrored row), in the middle of
  // its height: laid out once (QStaticText) for all the rows that show it.
  void DrawAtEnd(QPainter* painter, const QRect& cell, Qt::LayoutDirection direction, const QString& text) const;

  mutable std::optional<Columns> columns_;
  mutable QHash<QString, QStaticText> texts_;  // in the font of columns_

  mutable std::vector<std::pair<TextColourKey, QColor>> textColours_;
  const SoundMarks* marks_ = nullptr;
  int pane_ = 0;
  QStringList sizeSamples_;  // the widest size figures, in the language of the window
};

}  // namespace quorvan::ui
