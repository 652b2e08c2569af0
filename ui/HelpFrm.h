#pragma once
// The help window: how the editor works, in a read-only text that scrolls.
#include <QDialog>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace quorvan::ui {

class HelpFrm final : public QDialog {
  Q_OBJECT
 public:
  explicit HelpFrm(QWidget* parent = nullptr);

  QTextBrowser* HelpText;
  QPushButton* OKBut;
  QLabel* VersionLbl;  // "Quorvan" and the version that --version prints
};

}  // namespace quorvan::ui
