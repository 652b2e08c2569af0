#include "SoundMarks.h"

#include <algorithm>
#include <QListWidget>

#include "Controls.h"
#include "PaneList.h"
#include "PaneView.h"
#include "RowSizeDelegate.h"
#include "app/Pane.h"
#include "format/ParseFile.h"
#include "format/StructureCheck.h"
#include "history/EditHistory.h"

namespace quorvan::ui {
namespace {

constexpr std::size_t kStatesKept = 2;  // per pane: the state now and the one an undo or a redo goes back to
constexpr std::size_t kMarksKept = 4;

template <class Kept, class Key>
void KeepFirst(std::deque<Kept>& kept, const Key& key, Kept value, std::size_t most) {
  std::erase_if(kept, [&](const Kept& k) { return k.first == key; });
  kept.push_front(std::move(value));
  if (kept.size() > most) kept.pop_back();
}

}  // namespace

SoundMarks::SoundMarks(QObject* parent, const std::array<Pane, 2>& panes, const std::array<PaneView*, 2>& views,
                       const EditHistory& history, const SoundTags& tags)
    : QObject(parent), panes_(panes), views_(views), history_(history), tags_(tags) {
  pause_.setSingleShot(true);
  pause_.setInterval(kMarksPauseMs);
  connect(&pause_, &QTimer::timeout, this, &SoundMarks::Start);
  connect(&tags, &SoundTags::Changed, this, &SoundMarks::TagsChanged);
}

SoundMarks::~SoundMarks() { EndJob(); }

SoundMarks::States SoundMarks::Now() const { return {history_.State(0), history_.State(1)}; }

std::optional<std::shared_ptr<const SoundMarks::Marks>> SoundMarks::KeptMarks(const States& states) const {
  for (const auto& [kept, marks] : keptMarks_) {
    if (kept == states) return marks;
  }
  return std::nullopt;
}

std::optional<SoundMarks::Prints> SoundMarks::KeptPrints(int p, std::uint64_t state) const {
  for (const auto& [kept, prints] : keptPrints_[p]) {
    if (kept == state) return prints;
  }
  return std::nullopt;
}

// While the store holds marks, the fingerprints of each document not yet had nor tried.
bool SoundMarks::PrintsWanted(int p) const {
  return !tags_.Marks().Marks().empty() && !KeptPrints(p, history_.State(p));
}

void SoundMarks::Stale() {
  pause_.stop();
  EndJob();
  working_ = false;
  stale_ = true;
  Show(nullptr);
}

void SoundMarks::Changed(int p) {
  EndJob();
  stale_ = false;
  // Rows whose fingerprints are not known yet keep the store's marks they show (a voice
  // keeps its row through a delete or a move).
  const std::optional<Prints> prints = KeptPrints(p, history_.State(p));
  prints_[p] = prints ? *prints : nullptr;
  if (prints_[p]) ShowTags(p);
  const std::optional<std::shared_ptr<const Marks>> kept = KeptMarks(Now());
  working_ = !kept;
  Show(kept ? *kept : nullptr);
  MaybeStart();
}

void SoundMarks::MaybeStart() {
  if (stale_ || job_) return;
  if (working_ || PrintsWanted(0) || PrintsWanted(1)) pause_.start();  // again from the start at each change
}

void SoundMarks::Start() {
  if (stale_ || job_) return;
  auto job = std::make_shared<Job>();
  job->states = Now();
  job->marks = working_;
  for (int p = 0; p < 2; ++p) {
    job->print[p] = PrintsWanted(p);
    for (const std::shared_ptr<DocumentSounds>& kept : keptSounds_[p]) {
      if (kept->state == job->states[p]) job->sounds[p] = kept;
    }
  }
  if (!job->marks && !job->print[0] && !job->print[1]) return;
  job_ = job;
  worker_ = std::thread([this, job, &panes = panes_] {
    Work(*job, panes);
    if (job->stop) return;
    QMetaObject::invokeMethod(
        this,
        [this, job] {
          if (job != job_) return;  // ended, and kept, by a change since
          EndJob();
          if (job->marks) {
            working_ = false;
            Show(*KeptMarks(job->states));
          }
          for (int p = 0; p < 2; ++p) {
            if (!job->prints[p]) continue;
            prints_[p] = *job->prints[p];
            ShowTags(p);
          }
          MaybeStart();  // the store's marks changed meanwhile
        },
        Qt::QueuedConnection);
  });
}

// On the thread: the "=" marks, then the fingerprints wanted. A sound file is made whole or
// not at all.
void SoundMarks::Work(Job& job, const std::array<Pane, 2>& panes) {
  for (int p = 0; p < 2; ++p) {
    if (job.sounds[p]) continue;
    auto made = std::make_shared<DocumentSounds>();
    made->state = job.states[p];
    const Document& doc = panes[p].doc;
    made->refused = !StructureRefusal(doc.image, doc.index).empty();
    job.sounds[p] = std::move(made);
  }
  DocumentSounds& a = *job.sounds[0];
  DocumentSounds& b = *job.sounds[1];
  if (job.marks) {
    try {
      if (!a.refused && !b.refused)
        job.found = SameSoundsOfBoth(panes[0].doc, panes[1].doc, &job.stop, &a.sounds, &b.sounds);
    } catch (const std::exception&) {  // a file whose bytes are not all read, or not enough memory: no marks
      job.found.reset();
    }
    if (job.stop) return;
    job.marked = true;
  }
  for (int p = 0; p < 2; ++p) {
    if (!job.print[p]) continue;
    DocumentSounds& d = *job.sounds[p];
    Prints prints;
    try {
      if (!d.refused && !d.sounds.full) {
        SoundFile full(panes[p].doc, SoundPrints::Full, &job.stop);
        if (job.stop) return;
        d.sounds.full.emplace(std::move(full));
      }
      if (d.sounds.full) prints = std::make_shared<const VoiceFingerprints>(d.sounds.full->Prints());
    } catch (const std::exception&) {  // as for the marks: no fingerprints, no store's marks
    }
    job.prints[p] = std::move(prints);
  }
}

void SoundMarks::EndJob() {
  if (!job_) return;
  job_->stop = true;
  if (worker_.joinable()) worker_.join();
  const std::shared_ptr<Job> job = std::move(job_);
  for (int p = 0; p < 2; ++p) {
    if (job->sounds[p]) Keep(p, job->sounds[p]);
    if (job->prints[p])
      KeepFirst(keptPrints_[p], job->states[p], std::pair(job->states[p], *job->prints[p]), kStatesKept);
  }
  // What ran to its end holds for its states, whenever they come back.
  if (job->marked) {
    KeepFirst(keptMarks_, job->states, std::pair(job->states, std::make_shared<const Marks>(std::move(job->found))),
              kMarksKept);
  }
}

void SoundMarks::Keep(int p, const std::shared_ptr<DocumentSounds>& sounds) {
  std::deque<std::shared_ptr<DocumentSounds>>& kept = keptSounds_[p];
  std::erase_if(kept, [&](const auto& k) { return k->state == sounds->state; });
  kept.push_front(sounds);
  if (kept.size() > kStatesKept) kept.pop_back();
}

namespace {

// Pane p's marks in `marks`; null for none known.
const std::vector<std::size_t>* MarksOf(const std::optional<SameSoundsBothWays>* marks, int p) {
  if (marks == nullptr || !*marks) return nullptr;
  return p == 0 ? &(*marks)->ofA : &(*marks)->ofB;
}

// The rows that show a "=" by `a` and not by `b`, or by `b` and not by `a` (none known look as
// none found).
std::vector<int> PaintedOtherwise(const std::vector<std::size_t>* a, const std::vector<std::size_t>* b) {
  const auto marked = [](const std::vector<std::size_t>* of, std::size_t row) {
    return of != nullptr && row < of->size() && (*of)[row] != 0;
  };
  std::vector<int> rows;
  const std::size_t count = std::max(a ? a->size() : 0, b ? b->size() : 0);
  for (std::size_t row = 0; row < count; ++row) {
    if (marked(a, row) != marked(b, row)) rows.push_back(static_cast<int>(row));
  }
  return rows;
}

}  // namespace

// Only the rows that show other marks are painted again (the list's whole view for many).
void SoundMarks::Show(std::shared_ptr<const Marks> marks) {
  constexpr std::size_t kRowsPaintedOneByOne = 64;
  const std::shared_ptr<const Marks> before = std::exchange(shown_, std::move(marks));
  for (int p = 0; p < 2; ++p) {
    const std::vector<int> rows = PaintedOtherwise(MarksOf(before.get(), p), Of(p));
    QListWidget* list = views_[p]->voiceList;
    if (rows.size() > kRowsPaintedOneByOne) {
      list->viewport()->update();
      continue;
    }
    for (const int row : rows) {
      if (row < list->count()) list->viewport()->update(list->visualItemRect(list->item(row)));
    }
  }
  if (Of(0)) emit Shown();
}

const std::vector<std::size_t>* SoundMarks::Of(int p) const { return MarksOf(shown_.get(), p); }

bool SoundMarks::Marked(int p, int row) const {
  const std::vector<std::size_t>* of = Of(p);
  return of != nullptr && row >= 0 && static_cast<std::size_t>(row) < of->size() &&
         (*of)[static_cast<std::size_t>(row)] != 0;
}

QString SoundMarks::Line(int p, int row) const {
  if (!Marked(p, row)) return {};
  const std::size_t m = (*Of(p))[static_cast<std::size_t>(row)];
  const Document& other = panes_[1 - p].doc;
  if (m > other.index.VoiceCount()) return {};
  return tr("The other file has this sound as voice %1 %2")
      .arg(m)
      .arg(NameText(VoiceName(other.image, other.index, m)));
}

void SoundMarks::SetPrints(int p, VoiceFingerprints prints) {
  prints_[p] = std::make_shared<const VoiceFingerprints>(std::move(prints));
  const std::uint64_t state = history_.State(p);
  KeepFirst(keptPrints_[p], state, std::pair(state, prints_[p]), kStatesKept);
  ShowTags(p);
}

void SoundMarks::TagsChanged() {
  for (int p = 0; p < 2; ++p) ShowTags(p);
  MaybeStart();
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
  if (first <= last)
    emit model->dataChanged(model->index(first, 0), model->index(last, 0), {kFavouriteRole, kMarksRole});
  if (prints) emit TagsShown(p);
}

}  // namespace quorvan::ui
