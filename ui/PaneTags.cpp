// The sounds' marks of the main window's voices: the lists' "Add to Favourites" and "Tags..."
// entries, as the library's rows have them, for the sounds of the active pane's selected
// voices.
#include <QMenu>

#include "Controls.h"
#include "LibraryWindow.h"
#include "MessageText.h"
#include "PaneList.h"
#include "PaneView.h"
#include "Quorvan.h"
#include "RowSizeDelegate.h"
#include "SoundTags.h"
#include "TagsDialog.h"
#include "files/AtomicWrite.h"
#include "system/FileStamp.h"
#include "tags/FilePrints.h"

namespace quorvan::ui {

// The label is chosen when the menu is built, but the triggered entries read activePane_ and its
// selection afresh, so label and action agree only while `p` is the active pane.
void Quorvan::AddTagEntries(QMenu& menu, int p) {
  const std::vector<int> rows = view_[p]->SelectedRows();
  PaneList* list = view_[p]->voiceList;
  // all_of is true for an empty range, so without the first test an empty selection would read
  // "Remove from Favourites".
  const bool favourites = !rows.empty() && std::all_of(rows.begin(), rows.end(), [list](int row) {
    return list->item(row)->data(kFavouriteRole).toBool();
  });
  QAction* favourite = menu.addAction(favourites ? tr("Remove from Favourites") : tr("Add to Favourites"));
  favourite->setEnabled(!rows.empty());
  connect(favourite, &QAction::triggered, this, [this] { Run([this] { ToggleFavourite(); }); });
  QAction* tags = menu.addAction(tr("Tags..."));
  tags->setEnabled(!rows.empty());
  connect(tags, &QAction::triggered, this, [this] { Run([this] { EditTags(); }); });
}

// Makes the pane's fingerprints on first need and hands them to marks_, which returns them from
// then on. On null the refusal has already been shown, so callers just return.
const VoiceFingerprints* Quorvan::PanePrints(int p) {
  if (const VoiceFingerprints* prints = marks_->PrintsOf(p)) return prints;
  FilePrints made = VoicePrints(pane_[p].doc);
  if (!made.reason.empty()) {
    Refuse(tr("The tags were not changed: %1").arg(Q(made.reason)));
    return nullptr;
  }
  marks_->SetPrints(p, std::move(made.prints));
  return marks_->PrintsOf(p);
}

void Quorvan::ToggleFavourite() {
  const int p = activePane_;
  const std::vector<int> rows = view_[p]->SelectedRows();
  if (rows.empty()) return;
  PaneList* list = view_[p]->voiceList;
  // A mixed selection counts as not favourite: with two of three rows marked, the tag is added to
  // all three, and the next toggle removes it from all.
  const bool all =
      std::all_of(rows.begin(), rows.end(), [list](int row) { return list->item(row)->data(kFavouriteRole).toBool(); });
  const std::vector<std::string> favourite{std::string(kFavouriteTag)};
  ChangeTags(p, all ? std::vector<std::string>{} : favourite, all ? favourite : std::vector<std::string>{});
}

// The dialog starts from the current voice's tags alone, but the resulting additions and removals
// go to every selected voice that has a sound.
void Quorvan::EditTags() {
  const int p = activePane_;
  const int current = view_[p]->SelectedIndex();
  if (current < 0) return;
  // Asked for before the dialog opens, so that a failure is told before anything is typed.
  const VoiceFingerprints* prints = PanePrints(p);
  if (!prints) return;
  const std::size_t n = static_cast<std::size_t>(current);
  const quorvan::SoundMarks* marks =
      n < prints->size() && (*prints)[n] ? tags_->Marks().MarksOf(*(*prints)[n]) : nullptr;
  // A copy, empty for a voice without a sound or marks; ReadTypedTags compares the typed text with
  // it after the dialog closes.
  const std::vector<std::string> before = marks ? marks->tags : std::vector<std::string>{};
  QStringList shown, inUse;
  for (const std::string& tag : before) shown << Q(tag);
  for (const std::string& tag : tags_->TagsInUse()) inUse << Q(tag);
  const std::optional<QString> typed = dialogs_.Tags(this, shown.join(QStringLiteral(", ")), inUse);
  if (!typed) return;
  const TypedTags tags = ReadTypedTags(*typed, before);
  if (tags.refusal) {
    Refuse(tr("The tags were not changed: %1").arg(MessageText::Of(*tags.refusal)));
    return;
  }
  ChangeTags(p, tags.add, tags.remove);
}

void Quorvan::ChangeTags(int p, const std::vector<std::string>& add, const std::vector<std::string>& remove) {
  const VoiceFingerprints* prints = PanePrints(p);
  if (!prints) return;
  std::vector<SoundFingerprint> sounds;
  std::vector<std::size_t> numbers;
  // Rows count from 0 and voice numbers from 1: row 4 reads (*prints)[4] and is noted as voice 5.
  for (const int row : view_[p]->SelectedRows()) {
    const std::size_t n = static_cast<std::size_t>(row);
    if (n >= prints->size() || !(*prints)[n]) continue;  // no parameter entry: no sound
    sounds.push_back(*(*prints)[n]);
    numbers.push_back(n + 1);
  }
  if (sounds.empty()) {
    Refuse(tr("The tags were not changed: no selected voice has a sound to mark (a parameter entry)."));
    return;
  }
  // A pane that shows its file as it is on disk keeps the file's fingerprints, and the
  // library's other files of the same sounds theirs, so that the library's rows show the marks.
  std::vector<std::pair<std::filesystem::path, KeptPrints>> kept;
  std::vector<std::filesystem::path> read;
  const Pane& pane = pane_[p];
  FileStamp stamp;
  // The onDisk test must come first, since the later ones dereference it. If one of the tests
  // fails, `kept` and `read` stay empty and the tags are still edited.
  if (pane.onDisk && !history_.Unsaved(p) && !ChangedSince(pane.onDisk->path, *pane.onDisk) &&
      !StampOf(pane.onDisk->path, stamp)) {
    // All the pane's prints are kept, not just those of the selected voices.
    kept.emplace_back(pane.onDisk->path, KeptPrints{stamp, *prints});
    if (library_ != nullptr) read = library_->FilesOfSameSounds(pane.onDisk->path, numbers);
  }
  // An empty text from Edit means success.
  if (const std::string refusal = tags_->Edit(sounds, std::move(kept), read, add, remove); !refusal.empty()) {
    Refuse(tr("The tags were not changed: %1").arg(Q(refusal)));
  }
}

}  // namespace quorvan::ui
