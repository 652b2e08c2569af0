#pragma once
// The way Tab goes through a window, as a user presses it, and whether it goes as the controls
// stand: row by row from the top, each row in reading order (from the left, or from the right
// in a mirrored window).
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace quorvan::ui::test {

// The controls that Tab reaches from `first` (which takes the focus) until it comes back to
// it, `first` included; at most `limit` presses.
inline QList<QWidget*> TabChain(QWidget* first, int limit = 40) {
  QList<QWidget*> chain;
  first->setFocus(Qt::TabFocusReason);
  for (QWidget* at = QApplication::focusWidget(); at != nullptr && chain.size() < limit;
       at = QApplication::focusWidget()) {
    if (!chain.isEmpty() && at == chain.first()) break;
    chain << at;
    QTest::keyClick(at, Qt::Key_Tab);
  }
  return chain;
}

// The places in `chain` where Tab goes up, or back against the reading within a row (to the
// left; to the right in a mirrored window), in the words of the controls' object names or
// accessible names; empty when none.
inline QString AgainstReading(const QList<QWidget*>& chain) {
  const auto name = [](const QWidget* w) {
    return w->objectName().isEmpty() ? w->accessibleName() + QLatin1Char('/') + w->metaObject()->className()
                                     : w->objectName();
  };
  QStringList wrong;
  for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
    const QWidget* window = chain[i]->window();
    const QRect a(chain[i]->mapTo(window, QPoint()), chain[i]->size());
    const QRect b(chain[i + 1]->mapTo(window, QPoint()), chain[i + 1]->size());
    const bool sameRow = b.top() < a.bottom() && a.top() < b.bottom();
    const bool back = window->isRightToLeft() ? b.right() > a.right() : b.left() < a.left();
    if (sameRow ? back : b.top() < a.top()) wrong << name(chain[i]) + QStringLiteral(" -> ") + name(chain[i + 1]);
  }
  return wrong.join(QStringLiteral(", "));
}

}  // namespace quorvan::ui::test
