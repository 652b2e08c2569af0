#pragma once
// The progress of a command over several voices: a wait cursor, and a progress dialog with a
// Cancel button (or, for a step that cannot stop, a busy bar without) once the command looks
// like it takes longer than `delayMs`. Between the voices the windows are painted, at most
// every kPaintEveryMs (a command of a few quick voices does not paint at all, nor make its
// dialog); the dialog is window-modal, so the only input it lets through while it shows is
// its own Cancel.
#include <cstddef>
#include <memory>

#include <QElapsedTimer>
#include <QProgressDialog>

namespace quorvan::ui {

inline constexpr int kProgressDelayMs = 500;
inline constexpr int kPaintEveryMs = 40;

class CommandProgress {
 public:
  // Whether the dialog has a Cancel button. Without, it shows a busy bar for a `total` of 0.
  enum class Cancel { Button, None };
  CommandProgress(QWidget* window, const QString& label, std::size_t total, int delayMs,
                  Cancel cancel = Cancel::Button);
  ~CommandProgress();
  CommandProgress(const CommandProgress&) = delete;
  CommandProgress& operator=(const CommandProgress&) = delete;

  // Told before each voice how many are done: shows it and lets the windows paint; false
  // once Cancel was pressed.
  bool operator()(std::size_t done, std::size_t total);

 private:
  // The dialog, made when the command has run kPaintEveryMs (at once for a delay of 0): it
  // shows `delayMs` after the command began, if the command looks like it goes on.
  void MakeDialog();
  void RestoreCursor();

  QWidget* window_;
  QString label_;
  std::size_t total_;
  int delayMs_;
  Cancel cancel_;
  std::unique_ptr<QProgressDialog> dialog_;
  QElapsedTimer started_;
  QElapsedTimer painted_;  // since the start or the last paint
  bool waitCursor_ = true;
};

}  // namespace quorvan::ui
