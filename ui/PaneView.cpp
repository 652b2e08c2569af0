#include "PaneView.h"

#include <algorithm>

#include <QLabel>
#include <QPushButton>

#include "Controls.h"
#include "PaneList.h"
#include "RowAfterDelete.h"
#include "RowSizeDelegate.h"
#include "ShortenedLabel.h"
#include "SizeTexts.h"
#include "app/Pane.h"
#include "editors/VoiceSetBlock.h"
#include "format/BankCodes.h"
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
  openButton = Button(parent, Indexed("openButton", p), tr("Open YEP file"));
  saveButton = Button(parent, Indexed("saveButton", p), tr("Save YEP file"));
  changeButton = Button(parent, Indexed("changeButton", p), tr("Change"));
  fileLabel = new QLabel(tr("File name:"), parent);
  fileLabel->setObjectName(p == 0 ? QStringLiteral("fileLabel_0") : QStringLiteral("fileLabel_1"));
  // Labels, not boxes: nothing to type in, and out of the Tab order.
  fileNameBox = new ShortenedLabel(parent);
  fileNameBox->setObjectName(Indexed("fileNameBox", p));
  modelLabel = new QLabel(tr("Keyboard type:"), parent);
  modelLabel->setObjectName(p == 0 ? QStringLiteral("modelLabel_0") : QStringLiteral("modelLabel_1"));
  modelBox = new ShortenedLabel(parent);
  modelBox->setObjectName(Indexed("modelBox", p));
  // As wide as the longer model's name, whatever it shows (another text is shortened): a
  // conversion then lays out nothing again.
  const QMargins margins = modelBox->contentsMargins();
  modelBox->setFixedSize(modelBox->fontMetrics().horizontalAdvance(QStringLiteral("PSR-A2000")) +
                             2 * modelBox->margin() + margins.left() + margins.right() + 2,
                         modelBox->minimumSizeHint().height());
  fileLabel->setBuddy(fileNameBox);
  modelLabel->setBuddy(modelBox);
  fileNameBox->setAccessibleName(tr("File name"));
  modelBox->setAccessibleName(tr("Keyboard type"));
  voiceList = new PaneList(parent);
  voiceList->setObjectName(Indexed("voiceList", p));
  voiceList->setAccessibleName(p == 0 ? tr("Left voices") : tr("Right voices"));
  rows_ = new RowSizeDelegate(voiceList);
  voiceList->setItemDelegate(rows_);
  sizeGauge = new QLabel(parent);
  sizeGauge->setObjectName(Indexed("sizeGauge", p));
  sizeGauge->setFrameStyle(QFrame::Box | QFrame::Plain);
  sizeGauge->setAlignment(Qt::AlignCenter);
  sizeGauge->setAutoFillBackground(true);
  sizeGauge->setAccessibleName(tr("File size"));
  // Wide enough for the largest figure (under 100 MB), of one size whatever it shows: a new
  // figure then lays out nothing again.
  sizeGauge->setText(SizeTexts::Gauge(9999));
  sizeGauge->setFixedSize(sizeGauge->fontMetrics().horizontalAdvance(sizeGauge->text()) + 8,
                          sizeGauge->sizeHint().height());

  connect(voiceList, &PaneList::FocusGained, this, &PaneView::FocusGained);
  connect(voiceList, &PaneList::FocusLost, this, [this] { Remember(SelectedRows(), SelectedIndex()); });
  connect(voiceList, &PaneList::Pressed, this, [this](bool gaveFocus) {
    if (!gaveFocus) restoreOnFocus_ = false;
    dragSource_ = SelectedIndex();
  });
  connect(voiceList, &PaneList::DroppedOnRow, this, &PaneView::DroppedOnRow);
  connect(voiceList, &PaneList::DragMoved, this, &PaneView::DragMoved);
  connect(voiceList, &PaneList::DroppedOutside, this, &PaneView::DroppedOutside);
  connect(voiceList, &PaneList::KeyReleased, this, &PaneView::KeyReleased);
  connect(voiceList, &PaneList::FileDropped, this, &PaneView::FileDropped);
}

void PaneView::Show() {
  fileNameBox->setText(Q(pane_.FileName));
  modelBox->setText(Q(ModelText(pane_.doc)));
  ShowRows();
  Remember({0}, 0);
  if (voiceList->count() > 0) SelectIndex(0);
  ShowGauge();
}

void PaneView::ShowDocument() {
  modelBox->setText(Q(ModelText(pane_.doc)));
  ShowRows();
  ShowGauge();
}

void PaneView::ShowModel() {
  modelBox->setText(Q(ModelText(pane_.doc)));
  ShowGauge();
}

void PaneView::ShowGauge() {
  const Document& doc = pane_.doc;
  const SizeGauge gauge = ComputeSizeGauge(doc.image.Length(), ModelOf(doc));
  sizeGauge->setText(SizeTexts::Gauge(gauge.hundredths));
  sizeGauge->setToolTip(SizeTexts::GaugeTip(doc.image.Length(), ModelOf(doc)));
  QPalette palette = sizeGauge->palette();
  palette.setColor(QPalette::Window, gauge.tooBig ? QColor(255, 0, 0) : QColor(0, 255, 0));
  sizeGauge->setPalette(palette);
}

// Brings the rows to the document's names, changing only the rows between the first and the
// last that differ: undoing a rename sets one row's text, undoing a delete inserts the rows
// it removed, and the rows around them (their selection, the scroll position) stay.
void PaneView::ShowRows() {
  const std::vector<std::string> names = VoiceNames(pane_.doc.image, pane_.doc.index);
  const int had = voiceList->count();
  const int has = static_cast<int>(names.size());
  const auto shows = [&](int row, int name) {
    return ShowsName(voiceList->item(row)->text(), names[static_cast<std::size_t>(name)]);
  };
  int first = 0;
  while (first < had && first < has && shows(first, first)) ++first;
  int last = 0;  // rows alike at the end, after the first that differ
  while (last < had - first && last < has - first && shows(had - 1 - last, has - 1 - last)) ++last;
  const int kept = std::min(had, has) - first - last;
  for (int row = first; row < first + kept; ++row) {
    if (!shows(row, row)) voiceList->item(row)->setText(NameText(names[static_cast<std::size_t>(row)]));
  }
  const bool inStep = codes_.size() == static_cast<std::size_t>(had);
  if (had > has) {
    voiceList->model()->removeRows(first + kept, had - has);
    if (inStep) codes_.erase(codes_.begin() + first + kept, codes_.begin() + first + kept + had - has);
  }
  if (has > had) {
    QStringList added;
    for (int n = first + kept; n < first + kept + has - had; ++n) added << NameText(names[static_cast<std::size_t>(n)]);
    voiceList->insertItems(first + kept, added);
    if (inStep) codes_.insert(codes_.begin() + first + kept, static_cast<std::size_t>(has - had), std::nullopt);
  }
  ShowCodes(0, has - 1);  // an undone codes edit changes no name
}

namespace {

// As VoiceCodeTexts writes them, joined: "063-000-001".
QString CodesText(const BankCodes& codes) {
  const unsigned values[] = {codes[0], codes[1], static_cast<unsigned>(ProgramShown(codes[2]))};
  QChar text[11];
  for (int i = 0; i < 3; ++i) {
    text[i * 4] = QChar(u'0' + values[i] / 100 % 10);
    text[i * 4 + 1] = QChar(u'0' + values[i] / 10 % 10);
    text[i * 4 + 2] = QChar(u'0' + values[i] % 10);
    if (i < 2) text[i * 4 + 3] = QChar(u'-');
  }
  return QString(text, 11);
}

}  // namespace

// Only the rows whose codes differ from what they show are set, and told to the view as one
// change of the span between them, as the row sizes are.
void PaneView::ShowCodes(int first, int last) {
  if (codes_.size() != static_cast<std::size_t>(voiceList->count()))
    codes_.assign(static_cast<std::size_t>(voiceList->count()), std::nullopt);
  QAbstractItemModel* model = voiceList->model();
  const bool wasBlocked = model->blockSignals(true);
  int changedFirst = last + 1, changedLast = first - 1;
  for (int row = first; row <= last; ++row) {
    const BankCodes codes = VoiceBankCodes(pane_.doc.image, pane_.doc.index, static_cast<std::size_t>(row) + 1);
    std::optional<BankCodes>& shown = codes_[static_cast<std::size_t>(row)];
    if (shown == codes) continue;
    voiceList->item(row)->setData(kCodesRole, CodesText(codes));
    shown = codes;
    changedFirst = std::min(changedFirst, row);
    changedLast = row;
  }
  model->blockSignals(wasBlocked);
  if (changedFirst <= changedLast) {
    emit model->dataChanged(model->index(changedFirst, 0), model->index(changedLast, 0), {kCodesRole});
  }
}

void PaneView::ShowName(int row) {
  voiceList->item(row)->setText(
      NameText(VoiceName(pane_.doc.image, pane_.doc.index, static_cast<std::size_t>(row) + 1)));
}

void PaneView::ShowAddedVoices() {
  const int first = voiceList->count();
  const std::size_t voices = pane_.doc.index.VoiceCount();
  QStringList names;
  for (std::size_t n = static_cast<std::size_t>(first) + 1; n <= voices; ++n) {
    names.push_back(NameText(VoiceName(pane_.doc.image, pane_.doc.index, n)));
  }
  if (codes_.size() == static_cast<std::size_t>(first))
    codes_.resize(codes_.size() + static_cast<std::size_t>(names.size()));
  voiceList->addItems(names);
  ShowCodes(first, voiceList->count() - 1);
  if (voiceList->count() > first) voiceList->ScrollToRows(first, voiceList->count() - 1);
}

// Every row's figure, told to the view as one change of all rows: a figure set on its own
// tells the view about its row alone, and a thousand of those each go through the view.
void PaneView::ShowRowSizes(const FreedSizes& sizes) {
  const SizeTexts::ForRows texts = SizeTexts::Rows();
  const std::vector<std::size_t>& freed = sizes.PerVoice();
  QAbstractItemModel* model = voiceList->model();
  const bool wasBlocked = model->blockSignals(true);
  for (int row = 0; row < voiceList->count(); ++row) {
    const std::size_t n = static_cast<std::size_t>(row);
    QListWidgetItem* item = voiceList->item(row);
    if (n >= freed.size()) {
      item->setData(kSizeRole, QString());
      item->setToolTip(QString());
      continue;
    }
    item->setData(kSizeRole, texts.Short(freed[n]));
    item->setToolTip(texts.RowSizeTip(freed[n], sizes.TakesEntry(n + 1) ? sizes.Unplayed() : 0));
  }
  model->blockSignals(wasBlocked);
  if (voiceList->count() > 0)
    emit model->dataChanged(model->index(0, 0), model->index(voiceList->count() - 1, 0), {kSizeRole, Qt::ToolTipRole});
}

void PaneView::ShowMarks(const SoundMarks& marks) { rows_->ReadMarks(&marks, p_); }

void PaneView::StartLoad(const QString& name) {
  Remember({}, -1);
  voiceList->clear();
  codes_.clear();
  voiceList->setFocus();
  fileNameBox->setText(name);
}

std::vector<int> PaneView::SelectedRows() const { return voiceList->SelectedRows(); }

int PaneView::SelectedIndex() const { return voiceList->SelectedIndex(); }

void PaneView::SelectIndex(int row) { voiceList->SelectIndex(row); }

void PaneView::RemoveRows(const std::vector<int>& rows) {
  // Each run of neighbouring rows (`rows` rise) goes as one change, the last run first.
  for (auto end = rows.rbegin(); end != rows.rend();) {
    auto first = end;
    while (first + 1 != rows.rend() && *(first + 1) == *first - 1) ++first;
    const bool inStep = codes_.size() == static_cast<std::size_t>(voiceList->count());
    voiceList->model()->removeRows(*first, *end - *first + 1);
    if (inStep) codes_.erase(codes_.begin() + *first, codes_.begin() + *end + 1);
    end = first + 1;
  }
  const int selected =
      SelectedRowAfterDelete(static_cast<std::size_t>(rows.front()), static_cast<std::size_t>(voiceList->count()));
  SelectIndex(selected);
  // Kept as the selection to restore too, for a focus that comes back from a progress dialog.
  Remember(selected < 0 ? std::vector<int>{} : std::vector<int>{selected}, selected);
}

void PaneView::MoveRows(const std::vector<int>& rows, int before) {
  std::vector<std::size_t> numbers;
  for (const int row : rows) numbers.push_back(static_cast<std::size_t>(row) + 1);
  const int start = static_cast<int>(MovedBlockStart(numbers, static_cast<std::size_t>(before) + 1)) - 1;
  const bool inStep = codes_.size() == static_cast<std::size_t>(voiceList->count());
  std::vector<QListWidgetItem*> block;
  std::vector<std::optional<BankCodes>> blockCodes;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    block.insert(block.begin(), voiceList->takeItem(*row));
    if (inStep) {
      blockCodes.insert(blockCodes.begin(), codes_[static_cast<std::size_t>(*row)]);
      codes_.erase(codes_.begin() + *row);
    }
  }
  if (inStep) codes_.insert(codes_.begin() + start, blockCodes.begin(), blockCodes.end());
  std::vector<int> moved;
  for (std::size_t i = 0; i < block.size(); ++i) {
    voiceList->insertItem(start + static_cast<int>(i), block[i]);
    moved.push_back(start + static_cast<int>(i));
  }
  // The voice the drag began on stays the current one.
  const auto pressed = std::find(rows.begin(), rows.end(), dragSource_);
  dragSource_ = pressed == rows.end() ? start : start + static_cast<int>(pressed - rows.begin());
  voiceList->SelectRows(moved, dragSource_);
}

void PaneView::Remember(std::vector<int> rows, int current) {
  rememberedRows_ = std::move(rows);
  rememberedCurrent_ = current;
}

void PaneView::RestoreRows(const RowSelection& rows) {
  const bool inList =
      std::all_of(rows.rows.begin(), rows.rows.end(), [this](int row) { return row < voiceList->count(); });
  if (rows.rows.empty() || !inList) {
    SelectIndex(-1);
    return;
  }
  voiceList->SelectRows(rows.rows, rows.current);
  Remember(rows.rows, rows.current);
  restoreOnFocus_ = true;
}

void PaneView::ApplyFocusRule(bool byMouse) {
  if (byMouse) restoreOnFocus_ = false;
  const bool inList =
      std::all_of(rememberedRows_.begin(), rememberedRows_.end(), [this](int row) { return row < voiceList->count(); });
  if (restoreOnFocus_ && inList) {
    if (rememberedRows_.empty()) {
      SelectIndex(-1);
    } else {
      voiceList->SelectRows(rememberedRows_, rememberedCurrent_);
    }
  }
  // A press selects the row under the pointer once the focus is in: selecting the first row
  // first would scroll the list to it, and the press would then land on another voice.
  if (!byMouse && SelectedIndex() < 0 && voiceList->count() > 0) SelectIndex(0);
}

}  // namespace quorvan::ui
