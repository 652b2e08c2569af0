#include "SoundMarks.h"

#include <QListWidget>

#include "Controls.h"
#include "PaneList.h"
#include "PaneView.h"
#include "RowSizeDelegate.h"
#include "app/Pane.h"
#include "format/ParseFile.h"
#include "format/StructureCheck.h"

namespace quorvan::ui {

SoundMarks::SoundMarks(QObject* parent, const std::array<Pane, 2>& panes, const std::array<PaneView*, 2>& views)
    : QObject(parent), panes_(panes), views_(views) {}

SoundMarks::~SoundMarks() { Stale(); }

void SoundMarks::Stale() {
  if (worker_.joinable()) {
    stop_->store(true);
    worker_.join();
  }
  known_.reset();
  working_ = false;
}

void SoundMarks::Changed() {
  Stale();
  Clear();
  const unsigned started = ++started_;
  working_ = true;
  stop_ = std::make_shared<std::atomic<bool>>(false);
  worker_ = std::thread([this, stop = stop_, started] {
    const Document& a = panes_[0].doc;
    const Document& b = panes_[1].doc;
    std::optional<SameSoundsBothWays> marks;
    try {
      if (StructureRefusal(a.image, a.index).empty() && StructureRefusal(b.image, b.index).empty()) {
        marks = SameSoundsOfBoth(a, b, stop.get());
      }
    } catch (const std::exception&) {  // a file whose bytes are not all read, or not enough memory: no marks
    }
    if (stop->load()) return;
    QMetaObject::invokeMethod(this, [this, started, marks = std::move(marks)]() mutable {
      if (started != started_) return;
      working_ = false;
      if (marks) Show(std::move(*marks));
    }, Qt::QueuedConnection);
  });
}

const std::vector<std::size_t>* SoundMarks::Of(int p) const {
  if (!known_) return nullptr;
  return p == 0 ? &known_->ofA : &known_->ofB;
}

// Every row's mark, told to the view as one change of all rows (as the row sizes are).
void SoundMarks::Show(SameSoundsBothWays marks) {
  known_ = std::move(marks);
  for (int p = 0; p < 2; ++p) {
    const std::vector<std::size_t>& of = *Of(p);
    const Document& other = panes_[1 - p].doc;
    QListWidget* list = views_[p]->voiceList;
    QAbstractItemModel* model = list->model();
    const bool wasBlocked = model->blockSignals(true);
    for (int row = 0; row < list->count(); ++row) {
      const std::size_t n = static_cast<std::size_t>(row);
      const std::size_t m = n < of.size() ? of[n] : 0;
      list->item(row)->setData(kSameSoundRole, m == 0 ? QString()
                                                      : tr("The other file has this sound as voice %1 %2")
                                                            .arg(m)
                                                            .arg(NameText(VoiceName(other.image, other.index, m))));
    }
    model->blockSignals(wasBlocked);
    if (list->count() > 0) emit model->dataChanged(model->index(0, 0), model->index(list->count() - 1, 0), {kSameSoundRole});
  }
  emit Shown();
}

void SoundMarks::Clear() {
  for (PaneView* view : views_) {
    QListWidget* list = view->voiceList;
    QAbstractItemModel* model = list->model();
    const bool wasBlocked = model->blockSignals(true);
    bool any = false;
    for (int row = 0; row < list->count(); ++row) {
      QListWidgetItem* item = list->item(row);
      if (item->data(kSameSoundRole).toString().isEmpty()) continue;
      item->setData(kSameSoundRole, QString());
      any = true;
    }
    model->blockSignals(wasBlocked);
    if (any) emit model->dataChanged(model->index(0, 0), model->index(list->count() - 1, 0), {kSameSoundRole});
  }
}

}  // namespace quorvan::ui
