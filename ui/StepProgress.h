#pragma once
// An undo or a redo that takes long, with the window painting meanwhile: the step runs on a
// thread of its own, and the window waits for it, painting every kPaintEveryMs; once the step
// has run `delayMs` the progress dialog shows, without Cancel (a step half taken back cannot
// be left so). The step must touch nothing that painting reads: the documents of the panes,
// the history, not the widgets.
#include <functional>

#include <QString>
#include <QWidget>

namespace quorvan::ui {

// Runs `step`; throws what it throws.
void RunStep(QWidget* window, const QString& label, int delayMs, const std::function<void()>& step);

}  // namespace quorvan::ui
