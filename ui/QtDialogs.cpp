#include "QtDialogs.h"
#include "TagsDialog.h"

#include <QDir>
#include <QPushButton>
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
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Error:
      return QMessageBox::Critical;
    case MessageIcon::None:
      break;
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
  grid->addItem(new QSpacerItem(TitleBarWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0,
                1, grid->columnCount());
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

}  // namespace

void QtDialogs::Message(QWidget* parent, const QString& text, MessageIcon icon, const QString& title) {
  QMessageBox box(ToQt(icon), title, Lines(text), QMessageBox::Ok, parent);
  Show(box);
}

bool QtDialogs::AskYesNo(QWidget* parent, const QString& text, const QString& title, MessageIcon icon, Answer enter) {
  QMessageBox box(ToQt(icon), title, Lines(text), QMessageBox::Yes | QMessageBox::No, parent);
  box.setDefaultButton(enter == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return Show(box) == QMessageBox::Yes;
}

// Windows programs ask in one line, and answer with Save, Don't Save and Cancel.
SaveChoice QtDialogs::AskSaveChanges(QWidget* parent, const QString& name, const QString& title) {
  const QString text = ways_ == DialogWays::Windows
                           ? tr("Save changes to %1?").arg(name)
                           : tr("The changes to %1 are not saved.\r\nDo you want to save them?").arg(name);
  QMessageBox box(QMessageBox::Warning, title, Lines(text),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  if (ways_ == DialogWays::Windows) box.button(QMessageBox::Discard)->setText(tr("Don't Save"));
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (Show(box)) {
    case QMessageBox::Save:
      return SaveChoice::Save;
    case QMessageBox::Discard:
      return SaveChoice::Discard;
    default:
      break;
  }
  return SaveChoice::Cancel;
}

QString QtDialogs::VoiceName(QWidget* parent, const QString& prompt, const QString& title, const QString& proposed) {
  RenameDialog dialog(prompt, title, proposed, parent);
  return dialog.exec() == QDialog::Accepted ? dialog.nameBox->text() : QString();
}

// The file dialog, in `folder` with `name` in its name box. Qt's own (the same on every
// desktop) takes its icons and type names from the file names alone, so listing a folder never
// reads a file; it neither adds an extension, requires the file to exist, nor asks about
// overwriting. Explorer's, on Windows, names the types as Explorer does and adds the
// extension of the chosen type to a name without one; its open dialog takes only a file that
// exists. Neither asks about overwriting: the window does.
std::optional<QString> QtDialogs::ChooseFile(QWidget* parent, bool save, const QString& folder,
                                             const QString& name) const {
  const bool windows = ways_ == DialogWays::Windows;
  FileNameIcons icons;  // outlives the dialog
  QFileDialog dialog(parent, QString(), ExistingFolder(folder));
  dialog.setNameFilters(windows ? QStringList{tr("YEP voice files (*.yep)"), tr("All files (*.*)")}
                                : QStringList{kYepFilter});
  dialog.setIconProvider(&icons);  // before the event loop lets the folder's entries in
  QFileDialog::Options options = QFileDialog::DontConfirmOverwrite | QFileDialog::DontUseCustomDirectoryIcons;
  if (!windows) options |= QFileDialog::DontUseNativeDialog;
  dialog.setOptions(options);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(windows && !save ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.selectFile(name);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QString chosen = dialog.selectedFiles().value(0);
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

std::optional<QString> QtDialogs::OpenName(QWidget* parent, const QString& startFolder) {
  return ChooseFile(parent, false, startFolder, QString());
}

std::optional<QString> QtDialogs::SaveName(QWidget* parent, const QString& proposed) {
  const QFileInfo name(proposed);
  return ChooseFile(parent, true, name.path(), name.fileName());
}

// The platform's own folder dialog where it has one (Explorer's on Windows).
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
