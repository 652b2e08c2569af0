// The main window's "Select Missing": in the active pane, every voice whose sound no voice of
// the other pane has, so that one Copy gives the other file every sound of this one.
#include "MessageText.h"
#include "Controls.h"
#include "PaneList.h"
#include "PaneView.h"
#include "Quorvan.h"
#include "format/StructureCheck.h"
#include "library/SameSounds.h"

namespace quorvan::ui {

void Quorvan::SelectMissing() {
  const int p = activePane_;
  const Document& doc = pane_[p].doc;
  const Document& other = pane_[1 - p].doc;
  for (const Document* d : {&doc, &other}) {
    if (const std::optional<Message> damage = StructureDamage(d->image, d->index)) {
      Refuse(MessageText::Of(*damage));
      return;
    }
  }
  // From the marks when they are worked out for the documents as they stand; else here.
  const std::vector<std::size_t>* marks = marks_->Of(p);
  std::vector<int> rows;
  for (const std::size_t n : marks ? MissingVoices(doc, *marks) : MissingVoices(doc, other)) {
    rows.push_back(static_cast<int>(n) - 1);
  }
  if (rows.empty()) {
    dialogs_.Message(this,
                     doc.index.VoiceCount() == 0 ? tr("This file has no voices.")
                                                 : tr("The other file has every sound of this file."),
                     MessageIcon::None);
    return;
  }
  PaneList* list = view_[p]->voiceList;
  list->setFocus();
  list->SelectRows(rows, rows.front());
  list->scrollToItem(list->item(rows.front()));
}

}  // namespace quorvan::ui
