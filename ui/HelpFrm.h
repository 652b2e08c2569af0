#pragma once
// The help window: a fixed placeholder text.
#include <QDialog>

class QLabel;
class QPushButton;

namespace quorvan::ui {

class HelpFrm final : public QDialog {
  Q_OBJECT
 public:
  explicit HelpFrm(QWidget* parent = nullptr);

  QLabel* Label1;
  QPushButton* OKBut;
};

}  // namespace quorvan::ui
