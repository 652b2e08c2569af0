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
  QLabel* VersionLbl;  // "Quorvan" and the version that --version prints
};

}  // namespace quorvan::ui
