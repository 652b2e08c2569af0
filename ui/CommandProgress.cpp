#include "CommandProgress.h"

#include <QApplication>

#include "Dialogs.h"

namespace quorvan::ui {

CommandProgress::CommandProgress(QWidget* window, const QString& label, std::size_t total, int delayMs)
    : dialog_(label, QStringLiteral("Cancel"), 0, static_cast<int>(total), window) {
  dialog_.setWindowTitle(kAppTitle);
  dialog_.setWindowModality(Qt::WindowModal);
  dialog_.setMinimumDuration(delayMs);
  dialog_.setAutoReset(false);
  dialog_.setAutoClose(false);
  dialog_.setValue(0);  // starts the clock of the delay
  QApplication::setOverrideCursor(Qt::WaitCursor);
  painted_.start();
}

CommandProgress::~CommandProgress() { RestoreCursor(); }

void CommandProgress::RestoreCursor() {
  if (!waitCursor_) return;
  waitCursor_ = false;
  QApplication::restoreOverrideCursor();
}

bool CommandProgress::operator()(std::size_t done, std::size_t) {
  dialog_.setValue(static_cast<int>(done));  // shows the dialog when the time has come
  if (dialog_.isVisible()) {
    RestoreCursor();  // the pointer over the Cancel button is the ordinary one
  } else if (painted_.elapsed() >= kPaintEveryMs) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    painted_.start();
  }
  return !dialog_.wasCanceled();
}

}  // namespace quorvan::ui
