#include "CommandProgress.h"

#include <algorithm>

#include <QApplication>

#include "Dialogs.h"

namespace quorvan::ui {

CommandProgress::CommandProgress(QWidget* window, const QString& label, std::size_t total, int delayMs, Cancel cancel)
    : window_(window), label_(label), total_(total), delayMs_(delayMs), cancel_(cancel) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  started_.start();
  painted_.start();
  if (delayMs_ == 0) MakeDialog();
}

CommandProgress::~CommandProgress() { RestoreCursor(); }

void CommandProgress::MakeDialog() {
  dialog_ = std::make_unique<QProgressDialog>(label_, QStringLiteral("Cancel"), 0, static_cast<int>(total_), window_);
  dialog_->setWindowTitle(kAppTitle);
  if (cancel_ == Cancel::None) dialog_->setCancelButton(nullptr);
  dialog_->setWindowModality(Qt::WindowModal);
  dialog_->setMinimumDuration(std::max(0, delayMs_ - static_cast<int>(started_.elapsed())));
  dialog_->setAutoReset(false);
  dialog_->setAutoClose(false);
  dialog_->setValue(0);  // starts the clock of the delay
}

void CommandProgress::RestoreCursor() {
  if (!waitCursor_) return;
  waitCursor_ = false;
  QApplication::restoreOverrideCursor();
}

bool CommandProgress::operator()(std::size_t done, std::size_t) {
  if (!dialog_ && started_.elapsed() >= kPaintEveryMs) MakeDialog();
  if (dialog_) dialog_->setValue(static_cast<int>(done));  // shows the dialog when the time has come
  const bool busyBar = total_ == 0;                        // its value never moves, so setValue paints nothing
  if (dialog_ && dialog_->isVisible() && !busyBar) {
    RestoreCursor();  // the pointer over the Cancel button is the ordinary one
  } else if (painted_.elapsed() >= kPaintEveryMs) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    painted_.start();
  }
  return !(dialog_ && dialog_->wasCanceled());
}

}  // namespace quorvan::ui
