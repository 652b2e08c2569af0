/*
 * Waits for the step in slices of the paint interval, and done.get() passes on what it threw.
 */
#include "StepProgress.h"

#include <chrono>
#include <future>

#include "CommandProgress.h"

namespace quorvan::ui {

void RunStep(QWidget* window, const QString& label, int delayMs, const std::function<void()>& step) {
  // Without the async policy the step could be deferred; wait_for would then never report ready.
  std::future<void> done = std::async(std::launch::async, step);
  const auto paintEvery = std::chrono::milliseconds(kPaintEveryMs);
  if (done.wait_for(paintEvery) == std::future_status::ready) return done.get();  // a quick step paints nothing
  CommandProgress progress(window, label, 0, delayMs, CommandProgress::Cancel::None);
  do {
    progress(0, 0);
  } while (done.wait_for(paintEvery) != std::future_status::ready);
  return done.get();
}

}  // namespace quorvan::ui
