/*
 * Works out what copying the selected library voices would add to each of the two panes, and shows
 * that or the reason for a refusal. Show groups the selection by file, reads each file or takes
 * over the reading that the previous call left in read_, checks it against the listing, and then
 * computes both panes' figures from the same sources. A refusal at one file ends the call with the
 * same line for both panes.
 */
#include "LibraryFigures.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>

#include "Controls.h"
#include "MessageText.h"
#include "Quorvan.h"
#include "app/SelectionStatus.h"
#include "SizeTexts.h"
#include "system/FileStamp.h"

namespace quorvan::ui {
namespace {

// The palette starts from the parent's each time, so the red of an earlier call goes once the text
// is no longer too big.
void ShowLine(ShortenedLabel* label, const QString& text, bool tooBig = false) {
  label->setText(text);
  QPalette palette = label->parentWidget()->palette();
  if (tooBig) palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
  label->setPalette(palette);
}

}  // namespace

LibraryFigures::LibraryFigures(QWidget* parent, const Quorvan& window)
    : selectionLabel(new ShortenedLabel(parent)),
      paneFigures{new ShortenedLabel(parent), new ShortenedLabel(parent)},
      window_(window) {
  selectionLabel->setObjectName(QStringLiteral("selectionLabel"));
  paneFigures[0]->setObjectName(QStringLiteral("leftFigures"));
  paneFigures[1]->setObjectName(QStringLiteral("rightFigures"));
}

void LibraryFigures::ShowRefusal(const Message& refusal) {
  SelectionFigures refused;
  refused.refusal = refusal;
  for (ShortenedLabel* label : paneFigures) ShowLine(label, SizeTexts::Copy(refused).section(QLatin1Char('\n'), 0, 0));
}

void LibraryFigures::Show(const std::vector<LibraryFile>& files, const std::vector<VoiceRef>& refs) {
  const CopyChoice choice = ChooseVoices(files, refs);
  const int count = static_cast<int>(refs.size());
  QString selected;
  if (count == 0) {
    selected = QCoreApplication::translate("quorvan::ui::LibraryFigures", "No voice selected.");
  } else if (count == 1) {
    // One voice has a text of its own: with no translation loaded, %n is merely replaced by the
    // number and would give "1 voices".
    selected = QCoreApplication::translate("quorvan::ui::LibraryFigures", "1 voice selected:");
  } else {
    selected = QCoreApplication::translate("quorvan::ui::LibraryFigures", "%n voices selected:", "", count);
  }
  selectionLabel->setText(selected);
  std::map<std::string, ReadFile> kept;  // the files of this selection
  std::uint64_t bytes = 0;
  for (const std::uint32_t f : choice.files) bytes += files[f].stamp.size;
  // The limit is 256 << 20 = 268435456 bytes, compared with the sizes in the listing before a file
  // is read; a total of exactly that much is still read.
  if (refs.empty() || bytes > kFiguresReadLimit) {
    read_.clear();
    for (ShortenedLabel* label : paneFigures) ShowLine(label, {});
    if (!refs.empty()) {
      ShowLine(paneFigures[0], QCoreApplication::translate("quorvan::ui::LibraryFigures",
                                                           "Copy figures are worked out for up to %1 of files at once.")
                                   .arg(SizeTexts::Short(kFiguresReadLimit)));
    }
    return;
  }
  std::vector<const SourceDocument*> sources;
  for (std::size_t i = 0; i < choice.files.size(); ++i) {
    const LibraryFile& listed = files[choice.files[i]];
    auto at = read_.find(listed.relative);
    FileStamp stamp;
    // A kept reading serves again only when the file's present stamp can be had and equals the one
    // stored with the reading.
    const bool same = at != read_.end() && !StampOf(listed.path, stamp) && stamp == at->second.now.stamp;
    const auto [place, added] = kept.try_emplace(listed.relative);
    ReadFile& file = place->second;
    if (same) {
      file = std::move(at->second);
      read_.erase(at);
    } else {
      file.source.relative = listed.relative;
      if (const Status status = ReadCopySource(listed, choice.voices[i], file.source.doc, file.now); !status.ok()) {
        read_.clear();
        return ShowRefusal(status.said());
      }
    }
    // A reused reading is checked too, since the listing or the chosen voices may differ from
    // those of the last call.
    if (const Status status = CheckCopySource(listed, choice.voices[i], file.now); !status.ok()) {
      read_ = std::move(kept);
      return ShowRefusal(status.said());
    }
    sources.push_back(&file.source);
  }
  // Moving a std::map hands over its nodes, so the pointers in sources stay valid; readings of
  // files no longer selected go with the old map.
  read_ = std::move(kept);
  for (int p = 0; p < 2; ++p) {
    const Document& target = window_.PaneDocument(p);
    const Added added = AddedFromFiles(sources, choice.order, target);
    SelectionFigures figures;
    figures.voices = refs.size();
    figures.added = added.bytes;
    figures.refusal = added.refusal;
    figures.otherLength = target.image.Length();
    figures.otherModel = ModelOf(target);
    figures.otherPane = p;
    ShowLine(paneFigures[p], SizeTexts::Copy(figures), CopyTooBig(figures));
  }
}

}  // namespace quorvan::ui
