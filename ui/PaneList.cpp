#include "PaneList.h"

#include <QDragEnterEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace quorvan::ui {

PaneList::PaneList(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setDragDropMode(QAbstractItemView::DropOnly);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
}

int PaneList::SelectedIndex() const {
  const QList<QListWidgetItem*> items = selectedItems();
  return items.isEmpty() ? -1 : row(items.front());
}

void PaneList::SelectIndex(int index) {
  if (index >= 0 && index < count()) {
    setCurrentRow(index);
  } else {
    clearSelection();
    setCurrentItem(nullptr);
  }
}

void PaneList::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  focusByMouse_ = event->reason() == Qt::MouseFocusReason;
  emit FocusGained(focusByMouse_);
}

void PaneList::focusOutEvent(QFocusEvent* event) {
  QListWidget::focusOutEvent(event);
  emit FocusLost();
}

void PaneList::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  const bool gaveFocus = focusByMouse_;
  focusByMouse_ = false;
  emit Pressed(gaveFocus);
}

void PaneList::mouseReleaseEvent(QMouseEvent* event) {
  QListWidget::mouseReleaseEvent(event);
  emit Released();
}

void PaneList::keyReleaseEvent(QKeyEvent* event) {
  QListWidget::keyReleaseEvent(event);
  if (!event->isAutoRepeat()) emit KeyReleased(event->key());
}

QString DroppedYepFile(const QMimeData* mime) {
  if (mime == nullptr || !mime->hasUrls() || mime->urls().size() != 1) return {};
  const QUrl url = mime->urls().front();
  if (!url.isLocalFile()) return {};
  const QString path = url.toLocalFile();
  return QFileInfo(path).suffix().compare(QStringLiteral("yep"), Qt::CaseInsensitive) == 0 ? path : QString();
}

namespace {

void AcceptYep(QDropEvent* event) {
  if (DroppedYepFile(event->mimeData()).isEmpty()) {
    event->ignore();
  } else {
    event->acceptProposedAction();
  }
}

}  // namespace

void PaneList::dragEnterEvent(QDragEnterEvent* event) { AcceptYep(event); }

void PaneList::dragMoveEvent(QDragMoveEvent* event) { AcceptYep(event); }

void PaneList::dropEvent(QDropEvent* event) {
  const QString path = DroppedYepFile(event->mimeData());
  if (path.isEmpty()) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  emit FileDropped(path);
}

}  // namespace quorvan::ui
