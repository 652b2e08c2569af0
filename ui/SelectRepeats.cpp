// The main window's "Select Repeats": in the active pane, every voice whose sound an earlier
// voice of the file has, so that one Delete removes them.
#include "MessageText.h"
#include "Controls.h"
#include "PaneList.h"
#include "PaneView.h"
#include "Quorvan.h"
#include "format/StructureCheck.h"
#include "library/SoundFile.h"

namespace quorvan::ui {

void Quorvan::SelectRepeats() {
  const int p = activePane_;
  const Document& doc = pane_[p].doc;
  if (const std::optional<Message> damage = StructureDamage(doc.image, doc.index)) {
    Refuse(MessageText::Of(*damage));
    return;
  }
  const std::vector<std::size_t> repeats = RepeatedVoices(SoundFile(doc));
  if (repeats.empty()) {
    dialogs_.Message(this, tr("No voice of this file sounds like an earlier one."), MessageIcon::None);
    return;
  }
  std::vector<int> rows;
  for (const std::size_t n : repeats) rows.push_back(static_cast<int>(n) - 1);
  PaneList* list = view_[p]->voiceList;
  list->setFocus();
  list->SelectRows(rows, rows.front());
  list->scrollToItem(list->item(rows.front()));
}

}  // namespace quorvan::ui
