#include "QtDialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace quorvan::ui {
namespace {

QMessageBox::Icon ToQt(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

// Message texts use CR LF between lines; Qt's boxes break lines at LF.
QString Lines(const QString& text) {
  QString lines = text;
  return lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

void QtDialogs::Message(QWidget* parent, const QString& text, MessageIcon icon, const QString& title) {
  QMessageBox box(ToQt(icon), title, Lines(text), QMessageBox::Ok, parent);
  box.exec();
}

bool QtDialogs::AskYesNo(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) {
  QMessageBox box(ToQt(icon), title, Lines(text), QMessageBox::Yes | QMessageBox::No, parent);
  return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::InputText(QWidget* parent, const QString& prompt, const QString& title, const QString& proposed) {
  bool ok = false;
  const QString answer = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, proposed, &ok);
  return ok ? answer : QString();
}

std::optional<QString> QtDialogs::OpenName(QWidget* parent, const QString& startFolder) {
  const QString name = QFileDialog::getOpenFileName(parent, QString(), startFolder, kYepFilter);
  if (name.isEmpty()) return std::nullopt;
  return name;
}

std::optional<QString> QtDialogs::SaveName(QWidget* parent, const QString& proposed) {
  const QString name = QFileDialog::getSaveFileName(parent, QString(), proposed, kYepFilter, nullptr,
                                                    QFileDialog::DontConfirmOverwrite);
  if (name.isEmpty()) return std::nullopt;
  return name;
}

std::optional<QString> QtDialogs::FolderName(QWidget* parent, const QString& startFolder) {
  const QString name = QFileDialog::getExistingDirectory(parent, QString(), startFolder);
  if (name.isEmpty()) return std::nullopt;
  return name;
}

}  // namespace quorvan::ui
