// The main window's "Select Repeats": in the active pane, every voice whose sound an earlier
// voice of the file has, so that one Delete removes them.
#include <QAction>
#include <QMenu>

#include "Controls.h"
#include "PaneList.h"
#include "PaneView.h"
#include "Quorvan.h"
#include "format/StructureCheck.h"
#include "library/SoundFile.h"

namespace quorvan::ui {
namespace {

const QString kSelectRepeats = QStringLiteral("Select Repeats");

}  // namespace

void Quorvan::SelectRepeats() {
  const int p = activePane_;
  const Document& doc = pane_[p].doc;
  if (const std::string refusal = StructureRefusal(doc.image, doc.index); !refusal.empty()) {
    Refuse(Q(refusal));
    return;
  }
  const std::vector<std::size_t> repeats = RepeatedVoices(SoundFile(doc));
  if (repeats.empty()) {
    dialogs_.Message(this, QStringLiteral("No voice of this file sounds like an earlier one."), MessageIcon::None);
    return;
  }
  std::vector<int> rows;
  for (const std::size_t n : repeats) rows.push_back(static_cast<int>(n) - 1);
  PaneList* list = view_[p]->List1;
  list->setFocus();
  list->SelectRows(rows, rows.front());
  list->scrollToItem(list->item(rows.front()));
}

void Quorvan::ListMenu(int p, const QPoint& at) {
  view_[p]->List1->setFocus();  // the menu's pane is the active one
  QMenu menu(this);
  QAction* repeats = menu.addAction(kSelectRepeats);
  repeats->setShortcut(kSelectRepeatsKey);
  if (menu.exec(view_[p]->List1->viewport()->mapToGlobal(at)) == repeats) Run([this] { SelectRepeats(); });
}

}  // namespace quorvan::ui
