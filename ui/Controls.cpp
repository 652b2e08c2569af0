#include "Controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorvan::ui {

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(x, y, w, h);
  return button;
}

QLabel* Label(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setGeometry(x, y, w, h);
  return label;
}

QLineEdit* ReadOnlyBox(QWidget* parent, const QString& name, int x, int y, int w, int h) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setGeometry(x, y, w, h);
  return box;
}

}  // namespace quorvan::ui
