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

SoundMarks::SoundMarks(QObject* parent, const std::array<Pane, 2>& panes, const std::array<PaneView*, 2>& views,
                       const SoundTags& tags)
    : QObject(parent), panes_(panes), views_(views), tags_(tags) {
  connect(&tags, &SoundTags::Changed, this, &SoundMarks::TagsChanged);
}

SoundMarks::~SoundMarks() { Stale(); }

void SoundMarks::Stale() {
  if (worker_.joinable()) {
    stop_->store(true);
    worker_.join();
  }
  ++started_;  // what the thread posted before it ended is dropped
  known_.reset();
  working_ = false;
  for (int p = 0; p < 2; ++p) tried_[p] = tried_[p] && prints_[p] != nullptr;  // a thread stopped: its fingerprints are made again
  printing_ = false;
  stale_ = true;
}

void SoundMarks::Changed(int p) {
  Stale();
  stale_ = false;
  prints_[p].reset();
  tried_[p] = false;
  Clear();
  Start(true);
}

void SoundMarks::Start(bool marks) {
  if (worker_.joinable()) worker_.join();  // it posted all it had, or was told to stop
  std::array<bool, 2> print{};
  for (int p = 0; p < 2; ++p) {
    print[p] = !tags_.Marks().Marks().empty() && !prints_[p] && !tried_[p];
    tried_[p] = tried_[p] || print[p];
  }
  if (!marks && !print[0] && !print[1]) return;
  const unsigned started = ++started_;
  working_ = marks;
  printing_ = print[0] || print[1];
  stop_ = std::make_shared<std::atomic<bool>>(false);
  worker_ = std::thread([this, stop = stop_, started, marks, print] {
    const auto post = [this, started](auto deliver) {
      QMetaObject::invokeMethod(this, [this, started, deliver = std::move(deliver)]() mutable {
        if (started == started_) deliver();
      }, Qt::QueuedConnection);
    };
    const Document& a = panes_[0].doc;
    const Document& b = panes_[1].doc;
    const std::array<bool, 2> whole = {StructureRefusal(a.image, a.index).empty(), StructureRefusal(b.image, b.index).empty()};
    FullSoundFiles full;  // the comparison's full fingerprints, when it made them
    if (marks) {
      std::optional<SameSoundsBothWays> found;
      try {
        if (whole[0] && whole[1]) found = SameSoundsOfBoth(a, b, stop.get(), &full);
      } catch (const std::exception&) {  // a file whose bytes are not all read, or not enough memory: no marks
      }
      if (stop->load()) return;
      post([this, found = std::move(found)]() mutable {
        working_ = false;
        if (found) Show(std::move(*found));
        if (!printing_) MakePrints();
      });
    }
    if (!print[0] && !print[1]) return;
    std::array<std::optional<VoiceFingerprints>, 2> made;
    for (int p = 0; p < 2; ++p) {
      if (!print[p] || !whole[p]) continue;
      try {
        std::optional<SoundFile>& file = p == 0 ? full.a : full.b;
        if (!file) file.emplace(panes_[p].doc, SoundPrints::Full, stop.get());
        if (stop->load()) return;
        made[p] = file->Prints();
      } catch (const std::exception&) {  // as for the marks: no fingerprints, no store's marks
      }
    }
    post([this, made = std::move(made)]() mutable {
      printing_ = false;
      for (int p = 0; p < 2; ++p) {
        if (made[p]) SetPrints(p, std::move(*made[p]));
      }
    });
  });
}

void SoundMarks::MakePrints() {
  if (working_ || printing_ || stale_) return;
  Start(false);
}

const std::vector<std::size_t>* SoundMarks::Of(int p) const {
  if (!known_) return nullptr;
  return p == 0 ? &known_->ofA : &known_->ofB;
}

void SoundMarks::SetPrints(int p, VoiceFingerprints prints) {
  prints_[p] = std::make_shared<const VoiceFingerprints>(std::move(prints));
  tried_[p] = true;
  ShowTags(p);
}

void SoundMarks::TagsChanged() {
  for (int p = 0; p < 2; ++p) ShowTags(p);
  MakePrints();
}

namespace {

// The tooltip's lines of a sound's marks: its tags, then its note.
QString MarksTip(const quorvan::SoundMarks& marks) {
  QStringList lines;
  if (!marks.tags.empty()) {
    QStringList tags;
    for (const std::string& tag : marks.tags) tags << Q(tag);
    lines << SoundMarks::tr("Tags: %1").arg(tags.join(QStringLiteral(", ")));
  }
  if (!marks.note.empty()) lines << Q(marks.note);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

// Only the rows whose marks differ are set, and told to the view as one change of the span
// between them. Rows whose fingerprints are not known yet keep what they show (a voice keeps
// its row through a delete or a move), unless the store has no marks at all.
void SoundMarks::ShowTags(int p) {
  const VoiceFingerprints* prints = prints_[p].get();
  const LibraryMarks& marks = tags_.Marks();
  if (!prints && !marks.Marks().empty()) return;
  QListWidget* list = views_[p]->voiceList;
  QAbstractItemModel* model = list->model();
  const bool wasBlocked = model->blockSignals(true);
  int first = list->count(), last = -1;
  for (int row = 0; row < list->count(); ++row) {
    const std::size_t n = static_cast<std::size_t>(row);
    const quorvan::SoundMarks* sound =
        prints && n < prints->size() && (*prints)[n] ? marks.MarksOf(*(*prints)[n]) : nullptr;
    const bool favourite = sound && sound->Has(kFavouriteTag);
    const QString tip = sound ? MarksTip(*sound) : QString();
    QListWidgetItem* item = list->item(row);
    if (item->data(kFavouriteRole).toBool() == favourite && item->data(kMarksRole).toString() == tip) continue;
    item->setData(kFavouriteRole, favourite);
    item->setData(kMarksRole, tip);
    first = std::min(first, row);
    last = row;
  }
  model->blockSignals(wasBlocked);
  if (first <= last) emit model->dataChanged(model->index(first, 0), model->index(last, 0), {kFavouriteRole, kMarksRole});
  if (prints) emit TagsShown(p);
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
