/*
 * Puts an event filter on a line edit that catches the paste keys, the context menu and the middle
 * button before the box handles them. Each route ends in one function that runs the clipboard's
 * text through the caller's rule and inserts what is left. Other events go on to the box.
 */
#include "PasteRule.h"

#include <memory>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

namespace quorvan::ui {
namespace {

class PasteFilter final : public QObject {
 public:
  PasteFilter(QLineEdit* edit, std::function<QString(const QString&)> typed)
      : QObject(edit), edit_(edit), typed_(std::move(typed)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // A read-only box keeps its own handling, its standard menu included.
    if (watched != edit_ || edit_->isReadOnly()) return false;
    switch (event->type()) {
      case QEvent::KeyPress:
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) return false;
        Paste(QClipboard::Clipboard);
        return true;
      case QEvent::ContextMenu:
        ContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
      case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()) return false;
        // With the selection gone, the text goes in at the cursor and replaces nothing.
        edit_->deselect();
        Paste(QClipboard::Selection);
        return true;
      }
      default:
        return false;
    }
  }

 private:
  void Paste(QClipboard::Mode mode) {
    const QString part = typed_(QGuiApplication::clipboard()->text(mode));
    // Inserting an empty text would still delete the selected text, hence the test.
    if (!part.isEmpty()) edit_->insert(part);  // replaces the selection, within the length limit
  }

  // The box's own menu, its Paste going through the rule. The entry is known by its caption,
  // which Qt builds from this text and the shortcut.
  void ContextMenu(const QPoint& at) {
    const std::unique_ptr<QMenu> menu(edit_->createStandardContextMenu());
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions()) {
      if (!action->text().startsWith(paste)) continue;
      // Without this the box's own paste would run too and put in the unfiltered text.
      action->disconnect(edit_);
      connect(action, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
    }
    menu->exec(at);
  }

  QLineEdit* edit_;
  std::function<QString(const QString&)> typed_;
};

}  // namespace

void RoutePastes(QLineEdit* edit, std::function<QString(const QString& pasted)> typed) {
  // A drop would insert its text without passing the filter.
  edit->setAcceptDrops(false);
  edit->installEventFilter(new PasteFilter(edit, std::move(typed)));
}

}  // namespace quorvan::ui
