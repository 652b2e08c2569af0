#include "SizesView.h"

#include <algorithm>

#include <QLabel>
#include <QListWidget>

#include "Controls.h"
#include "PaneList.h"
#include "PaneView.h"
#include "app/Pane.h"
#include "app/SelectionStatus.h"

namespace quorvan::ui {

SizesView::SizesView(QWidget* window, int x, int y, int width, const std::array<Pane, 2>& panes,
                     const std::array<PaneView*, 2>& views)
    : QObject(window), panes_(panes), views_(views) {
  StatusLine = Label(window, QStringLiteral("StatusLine"), QString(), x, y, width, kStatusLineHeight);
  StatusLine->setTextFormat(Qt::PlainText);
  for (PaneView* view : views_) {
    connect(view->List1, &QListWidget::itemSelectionChanged, this, [this] { ShowStatus(active_); });
  }
}

SizesView::~SizesView() = default;

void SizesView::Stale() { fresh_ = false; }

void SizesView::Changed(int p) {
  freed_[p] = std::make_unique<FreedSizes>(panes_[p].doc);
  for (int q = 0; q < 2; ++q) {
    if (!freed_[q]) freed_[q] = std::make_unique<FreedSizes>(panes_[q].doc);
  }
  added_ = {};
  views_[p]->ShowRowSizes(freed_[p]->PerVoice());
  fresh_ = true;
  ShowStatus(active_);
}

void SizesView::ShowStatus(int activePane) {
  active_ = activePane;
  if (!fresh_) return;
  const int p = activePane, other = 1 - p;
  const Document& doc = panes_[p].doc;
  const QListWidget* list = views_[p]->List1;
  std::vector<std::size_t> voices;
  for (const QListWidgetItem* item : list->selectedItems()) {
    const std::size_t n = static_cast<std::size_t>(list->row(item)) + 1;
    if (n <= doc.index.VoiceCount()) voices.push_back(n);
  }
  std::sort(voices.begin(), voices.end());

  const FreedSizes& freed = *freed_[p];
  quorvan::StatusLine rendered;
  if (!freed.Refusal().empty()) {
    rendered.text = freed.Refusal();
  } else {
    SelectionFigures figures;
    figures.voices = voices.size();
    figures.freed = freed.Selection(voices);
    figures.unplayed = freed.Unplayed();
    figures.otherLength = panes_[other].doc.image.Length();
    figures.otherModel = panes_[other].doc.model;
    figures.otherSide = other == 1 ? "right" : "left";
    if (!voices.empty()) {
      if (!added_[p]) added_[p] = std::make_unique<AddedSizes>(doc, panes_[other].doc);
      const Added added = added_[p]->Selection(voices);
      figures.added = added.bytes;
      figures.refusal = added.refusal;
    }
    rendered = SelectionStatus(figures, S(StatusLine->locale().decimalPoint()));
  }
  StatusLine->setText(Q(rendered.text));
  StatusLine->setToolTip(StatusLine->text() + (freed.Unplayed() > 0 ? QStringLiteral("\n") + QString::fromLatin1(kUnplayedNote) : QString()));
  QPalette palette = StatusLine->palette();
  palette.setColor(QPalette::WindowText, rendered.tooBig ? QColor(255, 0, 0) : StatusLine->parentWidget()->palette().color(QPalette::WindowText));
  StatusLine->setPalette(palette);
}

}  // namespace quorvan::ui
