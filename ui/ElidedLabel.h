#pragma once
// A one-line label that shows as much of its text as fits, ending in an ellipsis when the
// text is cut, and the whole text again when the label grows.
#include <QLabel>
#include <QString>

namespace quorvan::ui {

class ElidedLabel final : public QLabel {
  Q_OBJECT
 public:
  explicit ElidedLabel(QWidget* parent = nullptr);

  void SetFullText(const QString& text);
  const QString& FullText() const { return full_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;  // a font change

 private:
  void Elide();

  QString full_;
};

}  // namespace quorvan::ui
