/*
 * Presents the voices of the library's files as a flat table that can be sorted, searched and
 * narrowed to one sound. files_ holds the data, ordered_ refers to every voice in the current sort
 * order, and shown_ is the part of ordered_ that Filter lets through; a table row is a position in
 * shown_. voiceMarks_ runs parallel to files_ and its voices, with null for a voice without marks.
 * A change therefore updates files_ and voiceMarks_ first, then ordered_, then shown_, and tells
 * the views through a reset, an insertion or a layout change.
 */
#include "LibraryModel.h"

#include <algorithm>
#include <unordered_map>

#include <QLocale>
#include <QMimeData>

#include "Controls.h"
#include "SizeTexts.h"
#include "library/VoiceSearch.h"
#include "tags/MarksSearch.h"

namespace quorvan::ui {

// A valid parent is a cell, and cells have no children: the table is flat.
int LibraryModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

// The two columns beyond the library's own are the star and the tags.
int LibraryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kLibraryColumns + 2; }

namespace {

bool Favourite(const SoundMarks* marks) { return marks && marks->Has(kFavouriteTag); }

// Tags "bass" and "warm" give "bass, warm". No marks and no tags both give an empty text, which
// Reorder takes as the sign to put the voice last.
std::string TagsText(const SoundMarks* marks) {
  std::string text;
  if (!marks) return text;
  for (const std::string& tag : marks->tags) text += (text.empty() ? "" : ", ") + tag;
  return text;
}

}  // namespace

QVariant LibraryModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const VoiceRef ref = shown_[static_cast<std::size_t>(index.row())];
  const LibraryFile& file = File(ref);
  const LibraryVoice& voice = Voice(ref);
  const SoundMarks* marks = MarksOf(ref);
  // The star and tags columns are answered in full here, because their numbers are no
  // LibraryColumn and must not reach the casts below.
  if (index.column() >= kLibraryColumns) {
    if (role == Qt::ToolTipRole && marks && !marks->note.empty()) return Q(marks->note);
    if (role == Qt::TextAlignmentRole && index.column() == kStarColumn) return QVariant::fromValue(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    if (index.column() == kStarColumn) return Favourite(marks) ? QStringLiteral("\u2605") : QString();
    return Q(TagsText(marks));
  }
  const auto column = static_cast<LibraryColumn>(index.column());
  if (role == Qt::TextAlignmentRole && (column == LibraryColumn::Freed || column == LibraryColumn::SameSound)) {
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  }
  if (role == Qt::ToolTipRole && static_cast<LibraryColumn>(index.column()) == LibraryColumn::Freed) {
    return tr("%1 bytes").arg(SizeTexts::Grouped(voice.freed));
  }
  if (role == Qt::ToolTipRole && column == LibraryColumn::SameSound && voice.others > 0) {
    return voice.others == 1 ? tr("1 other voice sounds the same")
                             : tr("%Ln other voices sound the same", nullptr, static_cast<int>(voice.others));
  }
  // The note comes after the tooltips of single columns: a Freed cell always tells its bytes, and
  // a Same sound cell tells its count when there is one.
  if (role == Qt::ToolTipRole && marks && !marks->note.empty()) return Q(marks->note);
  if (role != Qt::DisplayRole) return {};
  switch (static_cast<LibraryColumn>(index.column())) {
    case LibraryColumn::Name:
      return NameText(voice.name);
    case LibraryColumn::Codes:
      return Q(voice.codes);
    case LibraryColumn::Model:
      return NameText(file.model);
    case LibraryColumn::Freed:
      return SizeTexts::Short(voice.freed);
    case LibraryColumn::FileName:
      return PathText(std::string(FileNamePart(file.relative)));
    case LibraryColumn::Folder:
      return PathText(std::string(FolderPart(file.relative)));
    case LibraryColumn::SameSound:
      return voice.others > 0 ? QStringLiteral("%L1").arg(voice.others) : QString();
  }
  return {};
}

QVariant LibraryModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (section == kStarColumn && role == Qt::ToolTipRole) return tr("Favourite");
  if (role != Qt::DisplayRole) return {};
  if (section == kStarColumn) return QStringLiteral("\u2605");
  if (section == kTagsColumn) return tr("Tags");
  // Indexed by the section, so the titles must stand in the order of the LibraryColumn values.
  // QT_TR_NOOP only marks them for translation; tr looks them up at each call, in the language
  // then in use.
  static const char* const kTitles[kLibraryColumns] = {
      QT_TR_NOOP("Voice name"), QT_TR_NOOP("MSB-LSB-PC"), QT_TR_NOOP("Model"),     QT_TR_NOOP("Freed"),
      QT_TR_NOOP("File name"),  QT_TR_NOOP("Folder"),     QT_TR_NOOP("Same sound")};
  return section >= 0 && section < kLibraryColumns ? tr(kTitles[section]) : QVariant();
}

Qt::ItemFlags LibraryModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled : Qt::NoItemFlags;
}

QStringList LibraryModel::mimeTypes() const { return {kLibraryMime}; }

// The drop copies the window's selection; the data only marks the drag as the library's.
QMimeData* LibraryModel::mimeData(const QModelIndexList& indexes) const {
  auto* mime = new QMimeData;
  mime->setData(kLibraryMime, QByteArray::number(indexes.size()));
  return mime;
}

// Keeps selections on their voices: the voice behind each persistent index is noted before the
// rows move, and its new row is looked up afterwards. The indexes are read only after
// layoutAboutToBeChanged, since views may create persistent ones in answer to that signal.
void LibraryModel::sort(int column, Qt::SortOrder order) {
  sortColumn_ = column;
  sortOrder_ = order;
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  const QModelIndexList before = persistentIndexList();
  std::vector<VoiceRef> refs;
  for (const QModelIndex& index : before) refs.push_back(shown_[static_cast<std::size_t>(index.row())]);
  Reorder();
  shown_ = Filter(ordered_);
  const std::vector<int> rows = RowsOf(refs);
  QModelIndexList after;
  for (std::size_t i = 0; i < refs.size(); ++i) after << index(rows[i], before[static_cast<qsizetype>(i)].column());
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// The search, the sort column, the one-of-each choice and the marks stay in force for the files
// added next. The chosen sound goes, because its number belongs to the grouping of the old files.
void LibraryModel::Clear() {
  beginResetModel();
  sameAs_.reset();
  soundsKnown_ = false;
  files_.clear();
  collation_.Forget();
  ordered_.clear();
  shown_.clear();
  voiceMarks_.clear();
  endResetModel();
}

void LibraryModel::AddFiles(std::vector<LibraryFile> files) {
  if (files.empty()) return;
  const std::size_t first = files_.size();
  for (LibraryFile& file : files) {
    // The marks are looked up before the file is moved from, and pushed in step with files_ so
    // that both keep the same indexes.
    voiceMarks_.push_back(MarksOfFile(file));
    files_.push_back(std::move(file));
  }
  std::vector<VoiceRef> added;
  for (auto f = static_cast<std::uint32_t>(first); f < files_.size(); ++f) {
    for (std::uint32_t v = 0; v < files_[f].voices.size(); ++v) added.push_back({f, v});
  }
  if (sortColumn_ < 0) {
    // In the scan's order the new rows go behind the others.
    const std::vector<VoiceRef> shownAdded = Filter(added);
    ordered_.insert(ordered_.end(), added.begin(), added.end());
    if (shownAdded.empty()) return;
    // Only the rows that pass the filter are announced: with 10 rows shown and 3 added, these are
    // rows 10 to 12. A pure insertion leaves the views' selection alone, which a reset would drop.
    beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(shownAdded.size()) - 1);
    shown_.insert(shown_.end(), shownAdded.begin(), shownAdded.end());
    endInsertRows();
    return;
  }
  beginResetModel();
  const std::size_t sorted = ordered_.size();
  ordered_.insert(ordered_.end(), added.begin(), added.end());
  // Neither the merge nor the collation knows the star and tags columns, so the whole table is
  // sorted anew for them.
  if (sortColumn_ >= kLibraryColumns) {
    Reorder();
    shown_ = Filter(ordered_);
    endResetModel();
    return;
  }
  const auto column = static_cast<LibraryColumn>(sortColumn_);
  // The first `sorted` rows are already in order and the new ones stand behind them. The collation
  // needs no Forget here, because files were only appended and its kept keys still fit.
  MergeVoices(files_, ordered_, sorted, column, sortOrder_ == Qt::DescendingOrder, collation_.For(files_, column));
  shown_ = Filter(ordered_);
  endResetModel();
}

// A path that is not listed changes nothing. The file keeps its index, but its voices may differ
// in number, so all its rows are taken out and numbered afresh before the sort puts them in place.
void LibraryModel::ReplaceFile(LibraryFile now) {
  for (std::uint32_t f = 0; f < files_.size(); ++f) {
    if (files_[f].relative != now.relative) continue;
    beginResetModel();
    files_[f] = std::move(now);
    voiceMarks_[f] = MarksOfFile(files_[f]);
    collation_.Forget();
    std::erase_if(ordered_, [f](const VoiceRef& r) { return r.file == f; });
    for (std::uint32_t v = 0; v < files_[f].voices.size(); ++v) ordered_.push_back({f, v});
    Reorder();
    shown_ = Filter(ordered_);
    endResetModel();
    return;
  }
}

void LibraryModel::RemoveFile(const std::string& relative) {
  const auto at =
      std::find_if(files_.begin(), files_.end(), [&](const LibraryFile& f) { return f.relative == relative; });
  if (at == files_.end()) return;
  const auto gone = static_cast<std::uint32_t>(at - files_.begin());
  beginResetModel();
  voiceMarks_.erase(voiceMarks_.begin() + (at - files_.begin()));
  files_.erase(at);
  // Files behind the removed one move down by one, so the keys kept by file index no longer fit.
  // The rows must follow: with file 2 gone, voice 0 of file 3 becomes voice 0 of file 2. Their
  // order stays as it was, so no sort is needed.
  collation_.Forget();
  for (std::vector<VoiceRef>* refs : {&ordered_, &shown_}) {
    std::erase_if(*refs, [gone](const VoiceRef& r) { return r.file == gone; });
    for (VoiceRef& r : *refs) r.file -= r.file > gone ? 1 : 0;
  }
  endResetModel();
}

void LibraryModel::SetSearch(const QString& text) {
  const std::string search = S(text);
  if (search == search_) return;
  search_ = search;
  beginResetModel();
  shown_ = Filter(ordered_);
  endResetModel();
}

// The result runs parallel to refs, with -1 for a voice that is not shown; a voice asked for twice
// gets its row in both places. Found voices leave the map, so the walk ends as soon as the last
// one is met.
std::vector<int> LibraryModel::RowsOf(const std::vector<VoiceRef>& refs) const {
  // The file goes in the upper 32 bits and the voice in the lower, so no two voices share a key:
  // file 2, voice 5 gives 2 * 4294967296 + 5 = 8589934597.
  const auto key = [](const VoiceRef& r) { return std::uint64_t{r.file} << 32 | r.voice; };
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> wanted;
  for (std::size_t i = 0; i < refs.size(); ++i) wanted[key(refs[i])].push_back(i);
  std::vector<int> rows(refs.size(), -1);
  for (std::size_t row = 0; row < shown_.size() && !wanted.empty(); ++row) {
    const auto at = wanted.find(key(shown_[row]));
    if (at == wanted.end()) continue;
    for (const std::size_t i : at->second) rows[i] = static_cast<int>(row);
    wanted.erase(at);
  }
  return rows;
}

void LibraryModel::Reorder() {
  if (sortColumn_ < 0 || sortColumn_ >= kLibraryColumns) {
    // Scan order is the result when no column is sorted, and the starting point for the marks,
    // where the stable sort keeps it among equal keys.
    std::sort(ordered_.begin(), ordered_.end(), [](const VoiceRef& a, const VoiceRef& b) {
      return a.file != b.file ? a.file < b.file : a.voice < b.voice;
    });
    if (sortColumn_ < 0) return;
    // By the marks, each alike in the scan's order; the voices without any last either way.
    const bool star = sortColumn_ == kStarColumn, descending = sortOrder_ == Qt::DescendingOrder;
    std::vector<std::pair<std::string, VoiceRef>> keyed;
    keyed.reserve(ordered_.size());
    for (const VoiceRef& r : ordered_)
      keyed.emplace_back(star ? (Favourite(MarksOf(r)) ? "*" : "") : TagsText(MarksOf(r)), r);
    // Descending swaps the operands instead of reversing the result, so equal keys stay in scan
    // order both ways. The star has only the keys "*" and empty, hence starred voices come first
    // in either direction.
    std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto& a, const auto& b) {
      if (a.first.empty() != b.first.empty()) return b.first.empty();
      return descending ? b.first < a.first : a.first < b.first;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) ordered_[i] = keyed[i].second;
    return;
  }
  const auto column = static_cast<LibraryColumn>(sortColumn_);
  SortVoices(files_, ordered_, column, sortOrder_ == Qt::DescendingOrder, collation_.For(files_, column));
}

// A chosen sound overrides both the search and the one-of-each choice. The order of `rows` is
// kept, which lets AddFiles filter just its new rows and append them.
std::vector<VoiceRef> LibraryModel::Filter(std::span<const VoiceRef> rows) const {
  if (!sameAs_ && search_.empty()) return FilterVoices(files_, rows, search_, oneOfEach_);
  if (!sameAs_) {
    const MarksSearch marks(search_);
    const VoiceSearch search(search_);
    // The path is matched once per file and not once per voice; a search for tags only never looks
    // at these entries, so they stay zero.
    std::vector<char> pathMatches(files_.size());
    if (!marks.TagsOnly()) {
      for (std::size_t f = 0; f < files_.size(); ++f) pathMatches[f] = search.PathMatches(files_[f]);
    }
    std::vector<VoiceRef> kept;
    for (const VoiceRef& row : rows) {
      const LibraryVoice& voice = Voice(row);
      if (oneOfEach_ && voice.repeat) continue;
      if (marks.Matches(MarksOf(row)) || (!marks.TagsOnly() && search.Matches(voice, pathMatches[row.file]))) {
        kept.push_back(row);
      }
    }
    return kept;
  }
  std::vector<VoiceRef> same;
  for (const VoiceRef& row : rows) {
    if (Voice(row).sound == *sameAs_) same.push_back(row);
  }
  return same;
}

void LibraryModel::Refilter() {
  beginResetModel();
  shown_ = Filter(ordered_);
  endResetModel();
}

// Takes over the results of a sound pass, matched by relative path since files may have come or
// gone meanwhile. A result with a reason, or for a file no longer listed, is passed over and
// leaves the table's entry as it is.
void LibraryModel::SetSounds(std::vector<SoundedFile> sounded) {
  std::unordered_map<std::string, std::uint32_t> byPath;
  for (std::uint32_t f = 0; f < files_.size(); ++f) byPath[files_[f].relative] = f;
  for (SoundedFile& s : sounded) {
    const auto at = byPath.find(s.file.relative);
    if (at == byPath.end() || !s.reason.empty()) continue;
    LibraryFile& file = files_[at->second];
    // Compares what the scan itself lists and leaves out the sound, which is the news here.
    const auto sameVoice = [](const LibraryVoice& a, const LibraryVoice& b) {
      return a.number == b.number && a.name == b.name && a.codes == b.codes && a.freed == b.freed;
    };
    if (std::equal(file.voices.begin(), file.voices.end(), s.file.voices.begin(), s.file.voices.end(), sameVoice)) {
      for (std::size_t v = 0; v < file.voices.size(); ++v) file.voices[v].sound = s.file.voices[v].sound;
    } else {  // changed on disk since the scan: the table shows it as the pass read it
      file = std::move(s.file);
      collation_.Forget();
      std::erase_if(ordered_, [f = at->second](const VoiceRef& r) { return r.file == f; });
      for (std::uint32_t v = 0; v < file.voices.size(); ++v) ordered_.push_back({at->second, v});
    }
  }
  CountSounds(files_);
  soundsKnown_ = true;
  // Built anew for every file, so marks borrowed from an earlier grouping go and the lists fit
  // files whose voices changed in number. This must precede Reorder, which looks marks up by file
  // and voice.
  for (std::size_t f = 0; f < files_.size(); ++f) voiceMarks_[f] = MarksOfFile(files_[f]);
  Remark();
  Reorder();  // the counts may order the table, and files listed anew go to their place
  Refilter();
}

void LibraryModel::SetOneOfEach(bool on) {
  if (on == oneOfEach_) return;
  oneOfEach_ = on;
  Refilter();
}

// No voice, or one without a known sound, lifts the restriction. The sound's number is kept and
// not the reference, so it does not depend on where the voice stands.
void LibraryModel::ShowSameSound(std::optional<VoiceRef> ref) {
  sameAs_.reset();
  if (ref && Voice(*ref).sound != kNoSound) sameAs_ = Voice(*ref).sound;
  Refilter();
}

// The pointer is kept, so the marks must outlive their use here; null takes all marks off the
// table. There is no shortcut for an unchanged pointer: a call with the same one shows marks
// edited since.
void LibraryModel::SetMarks(const LibraryMarks* marks) {
  marks_ = marks;
  for (std::size_t f = 0; f < files_.size(); ++f) voiceMarks_[f] = MarksOfFile(files_[f]);
  Remark();
  Reorder();
  Refilter();
}

const SoundMarks* LibraryModel::MarksOf(const VoiceRef& ref) const { return voiceMarks_[ref.file][ref.voice]; }

// Without a marks store this gives one null per voice, so that MarksOf can index by voice in
// either case.
std::vector<const SoundMarks*> LibraryModel::MarksOfFile(const LibraryFile& file) const {
  return marks_ ? marks_->MarksOfVoices(file) : std::vector<const SoundMarks*>(file.voices.size());
}

// A voice of a file whose fingerprints are not kept shows the marks of another voice of its
// sound, once the sound pass has grouped them.
void LibraryModel::Remark() {
  if (!soundsKnown_) return;
  std::unordered_map<std::uint32_t, const SoundMarks*> bySound;
  for (std::size_t f = 0; f < files_.size(); ++f) {
    for (std::size_t v = 0; v < files_[f].voices.size(); ++v) {
      // Voices without a known sound are kept out of the map, so the lookup below finds nothing
      // for them. When several marked voices share a sound, the last in scan order lends its
      // marks.
      if (voiceMarks_[f][v] && files_[f].voices[v].sound != kNoSound)
        bySound[files_[f].voices[v].sound] = voiceMarks_[f][v];
    }
  }
  if (bySound.empty()) return;
  for (std::size_t f = 0; f < files_.size(); ++f) {
    for (std::size_t v = 0; v < files_[f].voices.size(); ++v) {
      // A voice's own marks are never replaced. If file 0 has a marked voice of sound 7, an
      // unmarked voice of sound 7 in file 3 gets the same pointer.
      if (voiceMarks_[f][v]) continue;
      const auto at = bySound.find(files_[f].voices[v].sound);
      if (at != bySound.end()) voiceMarks_[f][v] = at->second;
    }
  }
}

}  // namespace quorvan::ui
