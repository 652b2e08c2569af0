#include "RowSizeDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>

#include "SizeTexts.h"
#include "SoundMarks.h"

namespace quorvan::ui {

QString RowSizeDelegate::MarkLine(const QModelIndex& index) const {
  return marks_ != nullptr ? marks_->Line(pane_, index.row()) : QString();
}

QString RowSizeDelegate::Tip(const QModelIndex& index) const {
  QStringList lines;
  for (const QString& line :
       {index.data(Qt::ToolTipRole).toString(), MarkLine(index), index.data(kMarksRole).toString()}) {
    if (!line.isEmpty()) lines << line;
  }
  return lines.join(QLatin1Char('\n'));
}

RowSizeDelegate::RowSizeDelegate(QObject* parent)
    : QStyledItemDelegate(parent), sizeSamples_(SizeTexts::ShortSamples()) {}

QColor RowSizeDelegate::TextColour(const QStyleOptionViewItem& row) const {
  const QStyle* style = row.widget != nullptr ? row.widget->style() : QApplication::style();
  constexpr QStyle::State kStates = QStyle::State_Selected | QStyle::State_Active | QStyle::State_Enabled;
  const TextColourKey key{row.state & kStates, row.palette.cacheKey(), style, row.rect.height()};
  for (const auto& [known, colour] : textColours_) {
    if (known == key) return colour;
  }
  // A short row of the same state with text only, drawn by the style into an image of its own.
  QStyleOptionViewItem probe = row;
  probe.rect = QRect(0, 0, 8 * row.fontMetrics.height(), row.rect.height());
  probe.text = QStringLiteral("\u2588\u2588MW");
  probe.features = QStyleOptionViewItem::HasDisplay;
  probe.icon = QIcon();
  probe.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  probe.direction = Qt::LeftToRight;       // the text at the start of the image in a mirrored window too
  probe.state &= ~QStyle::State_HasFocus;  // no focus frame among the pixels
  QImage image(probe.rect.size(), QImage::Format_ARGB32);
  image.fill(row.palette.color(QPalette::Base));
  {
    QPainter probePainter(&image);
    style->drawControl(QStyle::CE_ItemViewItem, &probe, &probePainter, row.widget);
  }
  // The background is what the style drew at the far end, past the text; the text's colour
  // the pixel that differs from it most.
  const QColor background = image.pixelColor(image.width() - 3, image.height() / 2);
  const auto distance = [&](const QColor& c) {
    return std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
           std::abs(c.blue() - background.blue());
  };
  QColor text = row.palette.color(QPalette::Text);
  int farthest = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width() / 2; ++x) {
      const QColor c = image.pixelColor(x, y);
      if (distance(c) > farthest) {
        farthest = distance(c);
        text = c;
      }
    }
  }
  if (textColours_.size() >= 16) textColours_.clear();
  textColours_.push_back({key, text});
  return text;
}

const RowSizeDelegate::Columns& RowSizeDelegate::ColumnsOf(const QStyleOptionViewItem& option) const {
  if (!columns_ || columns_->font != option.font) {
    const QFontMetrics& metrics = option.fontMetrics;
    // The codes in a column of their own, as wide as the widest size figure in the window's
    // language; in front of them the marks.
    int widest = 0;
    for (const QString& sample : sizeSamples_) widest = std::max(widest, metrics.horizontalAdvance(sample));
    columns_ = Columns{option.font, widest + 12, metrics.horizontalAdvance(QStringLiteral("000-000-000")) + 12,
                       metrics.horizontalAdvance(QStringLiteral("=")) + 8};
    texts_.clear();
  }
  return *columns_;
}

void RowSizeDelegate::DrawAtEnd(QPainter* painter, const QRect& cell, Qt::LayoutDirection direction,
                                const QString& text) const {
  if (text.isEmpty()) return;
  if (texts_.size() > 4096) texts_.clear();  // sizes and codes of many files
  auto known = texts_.find(text);
  if (known == texts_.end()) {
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    laid.prepare(QTransform(), painter->font());
    known = texts_.insert(text, laid);
  }
  const QSizeF size = known->size();
  const qreal x = direction == Qt::RightToLeft ? cell.left() : cell.right() + 1 - size.width();
  painter->drawStaticText(QPointF(x, cell.top() + (cell.height() - size.height()) / 2), *known);
}

void RowSizeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  const QString size = index.data(kSizeRole).toString();
  const QString codes = index.data(kCodesRole).toString();
  const bool marked = marks_ != nullptr && marks_->Marked(pane_, index.row());
  const bool favourite = index.data(kFavouriteRole).toBool();
  if (size.isEmpty() && codes.isEmpty() && !marked && !favourite) return;
  const bool selected = option.state & QStyle::State_Selected;
  // The colour the style gives the row's own text in its state (a style may draw a selected
  // row's text in another colour than the palette's highlighted text, as the Windows style
  // does on its light selection), quieter. The rows set no font nor colour of their own, so
  // the view's option is the row's as far as the colour goes.
  const QColor full = TextColour(option);
  QColor colour = full;
  colour.setAlphaF(selected ? 0.75 : 0.5);
  const Columns& columns = ColumnsOf(option);
  painter->save();
  painter->setFont(option.font);
  painter->setPen(colour);
  painter->setLayoutDirection(Qt::LeftToRight);  // "148 B" and "063-000-001" read left to right everywhere
  // Laid out from the row's end: its right in a left-to-right window, its left in a mirrored one.
  const QRect text = option.rect.adjusted(0, 0, -6, 0);
  const auto before = [&](int cut) {
    return QStyle::visualRect(option.direction, option.rect, text.adjusted(0, 0, -cut, 0));
  };
  DrawAtEnd(painter, before(0), option.direction, size);
  DrawAtEnd(painter, before(columns.size), option.direction, codes);
  // The marks in front of the codes' column, in the text's full colour: "=", then the star.
  painter->setPen(full);
  if (marked) DrawAtEnd(painter, before(columns.size + columns.codes), option.direction, QStringLiteral("="));
  if (favourite) {
    DrawAtEnd(painter, before(columns.size + columns.codes + columns.mark), option.direction, QStringLiteral("\u2605"));
  }
  painter->restore();
}

bool RowSizeDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                const QModelIndex& index) {
  if (event->type() != QEvent::ToolTip || (MarkLine(index).isEmpty() && index.data(kMarksRole).toString().isEmpty())) {
    return QStyledItemDelegate::helpEvent(event, view, option, index);
  }
  QToolTip::showText(event->globalPos(), Tip(index), view);
  return true;
}

}  // namespace quorvan::ui
