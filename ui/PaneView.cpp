#include "PaneView.h"

#include <algorithm>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Controls.h"
#include "PaneList.h"
#include "RowAfterDelete.h"
#include "RowSizeDelegate.h"
#include "app/SizeText.h"
#include "app/Pane.h"
#include "editors/VoiceCodes.h"
#include "format/ParseFile.h"
#include "app/SizeGauge.h"
#include "ops/DeleteVoice.h"
#include "ops/VoiceSizes.h"
#include "ops/RenameMove.h"

namespace quorvan::ui {
namespace {

QString Indexed(const char* name, int p) { return QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(p); }

}  // namespace

PaneView::PaneView(QWidget* parent, int p, const Pane& pane)
    : QObject(parent), pane_(pane), p_(p), restoreOnFocus_(p == 0) {
  OpBut = Button(parent, Indexed("OpBut", p), tr("Open YEP file"));
  SavBut = Button(parent, Indexed("SavBut", p), tr("Save YEP file"));
  ChanBtn = Button(parent, Indexed("ChanBtn", p), tr("Change"));
  fileLabel = new QLabel(tr("File name:"), parent);
  fileLabel->setObjectName(p == 0 ? QStringLiteral("Label1") : QStringLiteral("Label2"));
  filename = ReadOnlyBox(parent, Indexed("filename", p));
  modelLabel = new QLabel(tr("Keyboard type:"), parent);
  modelLabel->setObjectName(p == 0 ? QStringLiteral("Label3") : QStringLiteral("Label4"));
  KbType = ReadOnlyBox(parent, Indexed("KbType", p));
  fileLabel->setBuddy(filename);
  modelLabel->setBuddy(KbType);
  filename->setAccessibleName(tr("File name"));
  KbType->setAccessibleName(tr("Keyboard type"));
  List1 = new PaneList(parent);
  List1->setObjectName(Indexed("List1", p));
  List1->setAccessibleName(p == 0 ? tr("Left voices") : tr("Right voices"));
  List1->setItemDelegate(new RowSizeDelegate(List1));
  SizeLabel = new QLabel(parent);
  SizeLabel->setObjectName(Indexed("SizeLabel", p));
  SizeLabel->setFrameStyle(QFrame::Box | QFrame::Plain);
  SizeLabel->setAlignment(Qt::AlignCenter);
  SizeLabel->setAutoFillBackground(true);
  SizeLabel->setAccessibleName(tr("File size"));
  // Wide enough for the largest figure (under 100 MB), so that the gauge keeps its width as the
  // file grows.
  SizeLabel->setMinimumWidth(SizeLabel->fontMetrics().horizontalAdvance(QStringLiteral("00.00 MB")) + 8);

  connect(List1, &PaneList::FocusGained, this, &PaneView::FocusGained);
  connect(List1, &PaneList::FocusLost, this, [this] { Remember(SelectedRows(), SelectedIndex()); });
  connect(List1, &PaneList::Pressed, this, [this](bool gaveFocus) {
    if (!gaveFocus) restoreOnFocus_ = false;
    dragSource_ = SelectedIndex();
  });
  connect(List1, &PaneList::DroppedOnRow, this, &PaneView::DroppedOnRow);
  connect(List1, &PaneList::DragMoved, this, &PaneView::DragMoved);
  connect(List1, &PaneList::DroppedOutside, this, &PaneView::DroppedOutside);
  connect(List1, &PaneList::KeyReleased, this, &PaneView::KeyReleased);
  connect(List1, &PaneList::FileDropped, this, &PaneView::FileDropped);
}

void PaneView::Show() {
  filename->setText(Q(pane_.FileName));
  KbType->setText(Q(ModelText(pane_.doc)));
  ShowRows();
  Remember({0}, 0);
  if (List1->count() > 0) SelectIndex(0);
  ShowGauge();
}

void PaneView::ShowDocument() {
  KbType->setText(Q(ModelText(pane_.doc)));
  ShowRows();
  ShowGauge();
}

void PaneView::ShowModel() {
  KbType->setText(Q(ModelText(pane_.doc)));
  ShowGauge();
}

void PaneView::ShowGauge() {
  const Document& doc = pane_.doc;
  const SizeGauge gauge = ComputeSizeGauge(doc.image.Length(), ModelOf(doc), S(SizeLabel->locale().decimalPoint()));
  SizeLabel->setText(Q(gauge.text));
  SizeLabel->setToolTip(Q(GaugeTip(doc.image.Length(), ModelOf(doc))) + QStringLiteral("\n") + tr(kGaugeNote));
  QPalette palette = SizeLabel->palette();
  palette.setColor(QPalette::Window, gauge.tooBig ? QColor(255, 0, 0) : QColor(0, 255, 0));
  SizeLabel->setPalette(palette);
}

// Brings the rows to the document's names, changing only the rows between the first and the
// last that differ: undoing a rename sets one row's text, undoing a delete inserts the rows
// it removed, and the rows around them (their selection, the scroll position) stay.
void PaneView::ShowRows() {
  const std::vector<std::string> names = VoiceNames(pane_.doc.image, pane_.doc.index);
  const int had = List1->count();
  const int has = static_cast<int>(names.size());
  const auto shows = [&](int row, int name) {
    return ShowsName(List1->item(row)->text(), names[static_cast<std::size_t>(name)]);
  };
  int first = 0;
  while (first < had && first < has && shows(first, first)) ++first;
  int last = 0;  // rows alike at the end, after the first that differ
  while (last < had - first && last < has - first && shows(had - 1 - last, has - 1 - last)) ++last;
  const int kept = std::min(had, has) - first - last;
  for (int row = first; row < first + kept; ++row) {
    if (!shows(row, row)) List1->item(row)->setText(NameText(names[static_cast<std::size_t>(row)]));
  }
  if (had > has) List1->model()->removeRows(first + kept, had - has);
  if (has > had) {
    QStringList added;
    for (int n = first + kept; n < first + kept + has - had; ++n) added << NameText(names[static_cast<std::size_t>(n)]);
    List1->insertItems(first + kept, added);
  }
  ShowCodes(0, has - 1);  // an undone codes edit changes no name
}

// Told to the view as one change of those rows, as the row sizes are.
void PaneView::ShowCodes(int first, int last) {
  if (first > last) return;
  QAbstractItemModel* model = List1->model();
  const bool wasBlocked = model->blockSignals(true);
  for (int row = first; row <= last; ++row) {
    const CodeTexts codes = VoiceCodeTexts(pane_.doc, static_cast<std::size_t>(row) + 1);
    List1->item(row)->setData(kCodesRole, Q(codes.msb + "-" + codes.lsb + "-" + codes.pc));
  }
  model->blockSignals(wasBlocked);
  emit model->dataChanged(model->index(first, 0), model->index(last, 0), {kCodesRole});
}

void PaneView::ShowName(int row) {
  List1->item(row)->setText(NameText(VoiceName(pane_.doc.image, pane_.doc.index, static_cast<std::size_t>(row) + 1)));
}

void PaneView::ShowAddedVoices() {
  const int first = List1->count();
  const std::size_t voices = pane_.doc.index.VoiceCount();
  QStringList names;
  for (std::size_t n = static_cast<std::size_t>(first) + 1; n <= voices; ++n) {
    names.push_back(NameText(VoiceName(pane_.doc.image, pane_.doc.index, n)));
  }
  List1->addItems(names);
  ShowCodes(first, List1->count() - 1);
  if (List1->count() > first) List1->ScrollToRows(first, List1->count() - 1);
}

// Every row's figure, told to the view as one change of all rows: a figure set on its own
// tells the view about its row alone, and a thousand of those each go through the view.
void PaneView::ShowRowSizes(const FreedSizes& sizes) {
  const std::string separator = S(List1->locale().decimalPoint());
  const std::vector<std::size_t>& freed = sizes.PerVoice();
  QAbstractItemModel* model = List1->model();
  const bool wasBlocked = model->blockSignals(true);
  for (int row = 0; row < List1->count(); ++row) {
    const std::size_t n = static_cast<std::size_t>(row);
    QListWidgetItem* item = List1->item(row);
    if (n >= freed.size()) {
      item->setData(kSizeRole, QString());
      item->setToolTip(QString());
      continue;
    }
    item->setData(kSizeRole, Q(ShortSize(freed[n], separator)));
    item->setToolTip(Q(RowSizeTip(freed[n], sizes.TakesEntry(n + 1) ? sizes.Unplayed() : 0)));
  }
  model->blockSignals(wasBlocked);
  if (List1->count() > 0) emit model->dataChanged(model->index(0, 0), model->index(List1->count() - 1, 0), {kSizeRole, Qt::ToolTipRole});
}

void PaneView::StartLoad(const QString& name) {
  Remember({}, -1);
  List1->clear();
  List1->setFocus();
  filename->setText(name);
}

std::vector<int> PaneView::SelectedRows() const { return List1->SelectedRows(); }

int PaneView::SelectedIndex() const { return List1->SelectedIndex(); }

void PaneView::SelectIndex(int row) { List1->SelectIndex(row); }

void PaneView::RemoveRows(const std::vector<int>& rows) {
  // Each run of neighbouring rows (`rows` rise) goes as one change, the last run first.
  for (auto end = rows.rbegin(); end != rows.rend();) {
    auto first = end;
    while (first + 1 != rows.rend() && *(first + 1) == *first - 1) ++first;
    List1->model()->removeRows(*first, *end - *first + 1);
    end = first + 1;
  }
  const int selected =
      SelectedRowAfterDelete(static_cast<std::size_t>(rows.front()), static_cast<std::size_t>(List1->count()));
  SelectIndex(selected);
  // Kept as the selection to restore too, for a focus that comes back from a progress dialog.
  Remember(selected < 0 ? std::vector<int>{} : std::vector<int>{selected}, selected);
}

void PaneView::MoveRows(const std::vector<int>& rows, int before) {
  std::vector<std::size_t> numbers;
  for (const int row : rows) numbers.push_back(static_cast<std::size_t>(row) + 1);
  const int start = static_cast<int>(MovedBlockStart(numbers, static_cast<std::size_t>(before) + 1)) - 1;
  std::vector<QListWidgetItem*> block;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) block.insert(block.begin(), List1->takeItem(*row));
  std::vector<int> moved;
  for (std::size_t i = 0; i < block.size(); ++i) {
    List1->insertItem(start + static_cast<int>(i), block[i]);
    moved.push_back(start + static_cast<int>(i));
  }
  // The voice the drag began on stays the current one.
  const auto pressed = std::find(rows.begin(), rows.end(), dragSource_);
  dragSource_ = pressed == rows.end() ? start : start + static_cast<int>(pressed - rows.begin());
  List1->SelectRows(moved, dragSource_);
}

void PaneView::Remember(std::vector<int> rows, int current) {
  rememberedRows_ = std::move(rows);
  rememberedCurrent_ = current;
}

void PaneView::RestoreRows(const RowSelection& rows) {
  const bool inList = std::all_of(rows.rows.begin(), rows.rows.end(), [this](int row) { return row < List1->count(); });
  if (rows.rows.empty() || !inList) {
    SelectIndex(-1);
    return;
  }
  List1->SelectRows(rows.rows, rows.current);
  Remember(rows.rows, rows.current);
  restoreOnFocus_ = true;
}

void PaneView::ApplyFocusRule(bool byMouse) {
  if (byMouse) restoreOnFocus_ = false;
  const bool inList = std::all_of(rememberedRows_.begin(), rememberedRows_.end(),
                                  [this](int row) { return row < List1->count(); });
  if (restoreOnFocus_ && inList) {
    if (rememberedRows_.empty()) {
      SelectIndex(-1);
    } else {
      List1->SelectRows(rememberedRows_, rememberedCurrent_);
    }
  }
  // A press selects the row under the pointer once the focus is in: selecting the first row
  // first would scroll the list to it, and the press would then land on another voice.
  if (!byMouse && SelectedIndex() < 0 && List1->count() > 0) SelectIndex(0);
}

}  // namespace quorvan::ui
