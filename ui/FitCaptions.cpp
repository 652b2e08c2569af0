/*
 * Tries the window's font in half-point steps against all its buttons and labels, nested ones too,
 * and sets the first that fits or the last tried.
 */
#include "FitCaptions.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace quorvan::ui {

void FitCaptions(QWidget* window) {
  QFont font = window->font();
  const auto fits = [&](const QFont& f) {
    const QFontMetrics metrics(f);
    for (const QPushButton* b : window->findChildren<QPushButton*>()) {
      // A caption 82 pixels wide needs a button at least 90 wide.
      if (metrics.horizontalAdvance(b->text()) + 8 > b->width()) return false;
    }
    for (const QLabel* l : window->findChildren<QLabel*>()) {
      if (metrics.horizontalAdvance(l->text()) > l->width() || metrics.height() > l->height()) return false;
    }
    return true;
  };
  while (!fits(font) && font.pointSizeF() > 7) font.setPointSizeF(font.pointSizeF() - 0.5);
  window->setFont(font);
}

}  // namespace quorvan::ui
