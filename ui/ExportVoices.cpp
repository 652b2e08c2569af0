// The main window's exports: the selected voices as a file of their own, and the voice list
// as CSV or as an HTML page.
#include <filesystem>

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QStatusBar>

#include "MessageText.h"
#include "Controls.h"
#include "PaneView.h"
#include "Quorvan.h"
#include "files/AtomicWrite.h"
#include "app/ExportVoices.h"
#include "app/SaveFile.h"
#include "system/Utf8Path.h"
#include "format/StructureCheck.h"
#include "library/VoiceListExport.h"

namespace quorvan::ui {
namespace {

constexpr int kExportedMessageMs = 4000;

// The name chosen in the save dialog proposing `proposed` (paths as the panes hold them), with
// `extension` added when its last part has none; none when the dialog was cancelled or the
// user keeps an existing file.
std::optional<std::string> ChosenName(Dialogs& dialogs, QWidget* parent, const std::string& proposed,
                                      const std::string& extension, const QString& title) {
  const std::optional<QString> chosen = dialogs.SaveName(parent, PathString(proposed));
  if (!chosen) return std::nullopt;
  std::string name = PathBytes(*chosen);
  const std::string last = PathFileName(name);
  const std::size_t dot = last.rfind('.');
  std::error_code ec;
  if ((dot == std::string::npos || dot + 1 == last.size()) && !std::filesystem::is_directory(Utf8Path(name), ec)) {
    name += extension;
  }
  if (std::filesystem::exists(Utf8Path(name), ec) &&
      !dialogs.AskYesNo(parent, Quorvan::tr("A file with this name already exists.\r\nDo you want to overwrite it?"),
                        title, MessageIcon::Warning, Answer::No)) {
    return std::nullopt;
  }
  return name;
}

// The refusal of a file `name` that was not written: the file named, then why.
QString NotSaved(const std::string& name, const QString& why) {
  return Quorvan::tr("%1 was not saved.").arg(PathText(PathFileName(name))) + QStringLiteral("\n\n") + why;
}

}  // namespace

bool Quorvan::ExportSelection() {
  const int p = activePane_;
  const std::vector<std::size_t> voices = SelectedVoices(tr("Nothing to export."));
  if (voices.empty()) return false;
  const Pane& pane = pane_[p];
  const QString title = tr("Export Selected Voices");
  const std::optional<std::string> name =
      ChosenName(dialogs_, this, ExportName(pane.PanePath, "-selection.yep"), ".yep", title);
  if (!name) return false;
  Document out;
  Status status = ExtractVoices(pane.doc, voices, ModelOf(pane.doc), out);
  if (status.ok()) status = WriteFileAtomically(Utf8Path(*name), out.image);
  if (!status.ok()) {
    Refuse(NotSaved(*name, MessageText::Of(status.said())));
    return false;
  }
  statusBar()->showMessage(
      tr("%n voice(s) exported to %1", nullptr, static_cast<int>(voices.size())).arg(PathText(PathFileName(*name))),
      kExportedMessageMs);
  return true;
}

bool Quorvan::ExportVoiceList() {
  const int p = activePane_;
  const Pane& pane = pane_[p];
  const Document& doc = pane.doc;
  if (const std::optional<Message> damage = StructureDamage(doc.image, doc.index)) {
    Refuse(MessageText::Of(*damage));
    return false;
  }
  const std::optional<std::string> name =
      ChosenName(dialogs_, this, ExportName(pane.PanePath, ".csv"), ".csv", tr("Export Voice List"));
  if (!name) return false;
  // The date of the file the list shows: its own while the pane holds it unchanged, else now.
  const QFileInfo file(Q(pane.PanePath));
  const QDateTime date =
      pane.onDisk && !history_.Unsaved(p) && file.exists() ? file.lastModified() : QDateTime::currentDateTime();
  const VoicePageHeading heading{pane.FileName, ModelText(doc), doc.image.Length(),
                                 S(date.toString(QStringLiteral("yyyy-MM-dd HH:mm")))};
  Status status = Status::Ok();
  try {
    const std::string bytes = VoiceListExport(doc, VoiceListFormatOf(*name), heading);
    status = WriteFileAtomically(Utf8Path(*name), std::span(reinterpret_cast<const Byte*>(bytes.data()), bytes.size()));
  } catch (const std::exception& e) {  // a file whose bytes are not all read, or not enough memory
    Refuse(NotSaved(*name, tr("The voice list cannot be made: %1.").arg(QString::fromLocal8Bit(e.what()))));
    return false;
  }
  if (!status.ok()) {
    Refuse(NotSaved(*name, MessageText::Of(status.said())));
    return false;
  }
  statusBar()->showMessage(tr("Voice list exported to %1").arg(PathText(PathFileName(*name))), kExportedMessageMs);
  return true;
}

}  // namespace quorvan::ui
