#pragma once
// The help window: how the editor works, in a read-only text that scrolls.
#include <QDialog>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace quorvan::ui {

class HelpWindow final : public QDialog {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  QTextBrowser* helpText;
  QPushButton* okButton;
  QLabel* versionLabel;  // "Quorvan" and the version that --version prints

  // Keeps the window's size and place in the user's settings as it closes.
  void done(int result) override;
};

}  // namespace quorvan::ui
