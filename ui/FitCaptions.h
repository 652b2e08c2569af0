#pragma once
// Windows whose controls keep fixed sizes: the font shrinks (down to 7 points) until every
// caption fits its button or label, whatever font the platform gives.
class QWidget;

namespace quorvan::ui {

void FitCaptions(QWidget* window);

}  // namespace quorvan::ui
