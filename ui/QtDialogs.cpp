#include "QtDialogs.h"
#include "TagsDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

#include "FileNameIcons.h"
#include "RenameDialog.h"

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

// What a title bar needs to show the window's title whole.
int TitleBarWidth(const QWidget& window) {
  QFont font = window.font();
  font.setBold(true);  // as title bars mostly show it
  const int title = QFontMetrics(font).horizontalAdvance(window.windowTitle());
  // The window icon, minimise, maximise and close, and the bar's ends.
  const int button = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
  return title + 5 * button;
}

// Qt sizes a message box by its text and buttons alone; under a window manager a short text
// ("YEP file is saved") leaves too little title bar for the title beside the window icon and
// the title bar's buttons. The box is made at least as wide as they need. A box without an
// icon gets its text at the margin, where Qt leaves an indent as if an icon stood there.
void FitBox(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  if (box.icon() == QMessageBox::NoIcon) {
    for (int i = grid->count() - 1; i >= 0; --i) {
      int row = 0, column = 0, rows = 0, columns = 0;
      grid->getItemPosition(i, &row, &column, &rows, &columns);
      if (grid->itemAt(i)->spacerItem() != nullptr && column == 0) delete grid->takeAt(i);
    }
    grid->setHorizontalSpacing(0);  // the empty column keeps no gap either
  }
  // The room the title needs goes to the text's column, not to the indent.
  if (auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(text), &row, &column, &rows, &columns);
    grid->setColumnStretch(column, 1);
  }
  grid->addItem(new QSpacerItem(TitleBarWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

int Show(QMessageBox& box) {
  FitBox(box);
  return box.exec();
}

// The nearest existing folder at or above `path` (relative paths start from the current
// folder). A dialog given a folder that is not there falls back to the folder Qt remembers
// from any earlier dialog, which may be one that cannot be listed safely.
QString ExistingFolder(const QString& path) {
  QString folder = QDir::current().absoluteFilePath(path);
  while (!QFileInfo(folder).isDir()) {
    const QString up = QFileInfo(folder).absolutePath();
    if (up == folder) return QDir::currentPath();
    folder = up;
  }
  return folder;
}

// Qt's own file dialog (the same on every desktop), in `folder` with `name` in its name box.
// Its icons and type names come from the file names alone, so listing a folder never reads
// a file. It neither adds an extension, requires the file to exist, nor asks about
// overwriting.
std::optional<QString> ChooseFile(QWidget* parent, QFileDialog::AcceptMode mode, const QString& folder,
                                  const QString& name) {
  FileNameIcons icons;  // outlives the dialog
  QFileDialog dialog(parent, QString(), ExistingFolder(folder), kYepFilter);
  dialog.setIconProvider(&icons);  // before the event loop lets the folder's entries in
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite |
                    QFileDialog::DontUseCustomDirectoryIcons);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.selectFile(name);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QString chosen = dialog.selectedFiles().value(0);
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

}  // namespace

void QtDialogs::Message(QWidget* parent, const QString& text, MessageIcon icon, const QString& title) {
  QMessageBox box(ToQt(icon), title, Lines(text), QMessageBox::Ok, parent);
  Show(box);
}

bool QtDialogs::AskYesNo(QWidget* parent, const QString& text, const QString& title, MessageIcon icon,
                         Answer enter) {
  QMessageBox box(ToQt(icon), title, Lines(text), QMessageBox::Yes | QMessageBox::No, parent);
  box.setDefaultButton(enter == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return Show(box) == QMessageBox::Yes;
}

SaveChoice QtDialogs::AskSaveChanges(QWidget* parent, const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Warning, title, Lines(text), QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                  parent);
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (Show(box)) {
    case QMessageBox::Save: return SaveChoice::Save;
    case QMessageBox::Discard: return SaveChoice::Discard;
    default: break;
  }
  return SaveChoice::Cancel;
}

QString QtDialogs::VoiceName(QWidget* parent, const QString& prompt, const QString& title, const QString& proposed) {
  RenameDialog dialog(prompt, title, proposed, parent);
  return dialog.exec() == QDialog::Accepted ? dialog.nameBox->text() : QString();
}

std::optional<QString> QtDialogs::OpenName(QWidget* parent, const QString& startFolder) {
  return ChooseFile(parent, QFileDialog::AcceptOpen, startFolder, QString());
}

std::optional<QString> QtDialogs::SaveName(QWidget* parent, const QString& proposed) {
  const QFileInfo name(proposed);
  return ChooseFile(parent, QFileDialog::AcceptSave, name.path(), name.fileName());
}

std::optional<QString> QtDialogs::FolderName(QWidget* parent, const QString& startFolder) {
  const QString name = QFileDialog::getExistingDirectory(parent, QString(), startFolder);
  if (name.isEmpty()) return std::nullopt;
  return name;
}

std::optional<QString> QtDialogs::Tags(QWidget* parent, const QString& current, const QStringList& inUse) {
  TagsDialog dialog(parent, current, inUse);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.tagsBox->text();
}

}  // namespace quorvan::ui
