#include "LibraryModel.h"

#include <algorithm>
#include <unordered_map>

#include <QLocale>
#include <QMimeData>

#include "Controls.h"
#include "app/SizeText.h"
#include "library/VoiceSearch.h"

namespace quorvan::ui {

int LibraryModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int LibraryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kLibraryColumns; }

QVariant LibraryModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const VoiceRef ref = shown_[static_cast<std::size_t>(index.row())];
  const LibraryFile& file = File(ref);
  const LibraryVoice& voice = Voice(ref);
  const auto column = static_cast<LibraryColumn>(index.column());
  if (role == Qt::TextAlignmentRole && (column == LibraryColumn::Freed || column == LibraryColumn::SameSound)) {
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  }
  if (role == Qt::ToolTipRole && static_cast<LibraryColumn>(index.column()) == LibraryColumn::Freed) {
    return tr("%1 bytes").arg(Q(GroupedBytes(voice.freed)));
  }
  if (role == Qt::ToolTipRole && column == LibraryColumn::SameSound && voice.others > 0) {
    return voice.others == 1 ? tr("1 other voice sounds the same") : tr("%Ln other voices sound the same", nullptr, static_cast<int>(voice.others));
  }
  if (role != Qt::DisplayRole) return {};
  switch (static_cast<LibraryColumn>(index.column())) {
    case LibraryColumn::Name: return NameText(voice.name);
    case LibraryColumn::Codes: return Q(voice.codes);
    case LibraryColumn::Model: return NameText(file.model);
    case LibraryColumn::Freed: return Q(ShortSize(voice.freed, S(QLocale().decimalPoint())));
    case LibraryColumn::FileName: return PathText(std::string(FileNamePart(file.relative)));
    case LibraryColumn::Folder: return PathText(std::string(FolderPart(file.relative)));
    case LibraryColumn::SameSound: return voice.others > 0 ? QStringLiteral("%L1").arg(voice.others) : QString();
  }
  return {};
}

QVariant LibraryModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char* const kTitles[kLibraryColumns] = {QT_TR_NOOP("Voice name"), QT_TR_NOOP("MSB-LSB-PC"),
                                                       QT_TR_NOOP("Model"),      QT_TR_NOOP("Freed"),
                                                       QT_TR_NOOP("File name"),  QT_TR_NOOP("Folder"),
                                                       QT_TR_NOOP("Same sound")};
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

void LibraryModel::Clear() {
  beginResetModel();
  sameAs_.reset();
  soundsKnown_ = false;
  files_.clear();
  collation_.Forget();
  ordered_.clear();
  shown_.clear();
  endResetModel();
}

void LibraryModel::AddFiles(std::vector<LibraryFile> files) {
  if (files.empty()) return;
  const std::size_t first = files_.size();
  for (LibraryFile& file : files) files_.push_back(std::move(file));
  std::vector<VoiceRef> added;
  for (auto f = static_cast<std::uint32_t>(first); f < files_.size(); ++f) {
    for (std::uint32_t v = 0; v < files_[f].voices.size(); ++v) added.push_back({f, v});
  }
  if (sortColumn_ < 0) {
    // In the scan's order the new rows go behind the others.
    const std::vector<VoiceRef> shownAdded = Filter(added);
    ordered_.insert(ordered_.end(), added.begin(), added.end());
    if (shownAdded.empty()) return;
    beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(shownAdded.size()) - 1);
    shown_.insert(shown_.end(), shownAdded.begin(), shownAdded.end());
    endInsertRows();
    return;
  }
  beginResetModel();
  const std::size_t sorted = ordered_.size();
  ordered_.insert(ordered_.end(), added.begin(), added.end());
  const auto column = static_cast<LibraryColumn>(sortColumn_);
  MergeVoices(files_, ordered_, sorted, column, sortOrder_ == Qt::DescendingOrder, collation_.For(files_, column));
  shown_ = Filter(ordered_);
  endResetModel();
}

void LibraryModel::ReplaceFile(LibraryFile now) {
  for (std::uint32_t f = 0; f < files_.size(); ++f) {
    if (files_[f].relative != now.relative) continue;
    beginResetModel();
    files_[f] = std::move(now);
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
  const auto at = std::find_if(files_.begin(), files_.end(), [&](const LibraryFile& f) { return f.relative == relative; });
  if (at == files_.end()) return;
  const auto gone = static_cast<std::uint32_t>(at - files_.begin());
  beginResetModel();
  files_.erase(at);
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

std::vector<int> LibraryModel::RowsOf(const std::vector<VoiceRef>& refs) const {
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
  if (sortColumn_ < 0) {
    std::sort(ordered_.begin(), ordered_.end(), [](const VoiceRef& a, const VoiceRef& b) {
      return a.file != b.file ? a.file < b.file : a.voice < b.voice;
    });
    return;
  }
  const auto column = static_cast<LibraryColumn>(sortColumn_);
  SortVoices(files_, ordered_, column, sortOrder_ == Qt::DescendingOrder, collation_.For(files_, column));
}

std::vector<VoiceRef> LibraryModel::Filter(std::span<const VoiceRef> rows) const {
  if (!sameAs_) return FilterVoices(files_, rows, search_, oneOfEach_);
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

void LibraryModel::SetSounds(std::vector<SoundedFile> sounded) {
  std::unordered_map<std::string, std::uint32_t> byPath;
  for (std::uint32_t f = 0; f < files_.size(); ++f) byPath[files_[f].relative] = f;
  for (SoundedFile& s : sounded) {
    const auto at = byPath.find(s.file.relative);
    if (at == byPath.end() || !s.reason.empty()) continue;
    LibraryFile& file = files_[at->second];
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
  Reorder();  // the counts may order the table, and files listed anew go to their place
  Refilter();
}

void LibraryModel::SetOneOfEach(bool on) {
  if (on == oneOfEach_) return;
  oneOfEach_ = on;
  Refilter();
}

void LibraryModel::ShowSameSound(std::optional<VoiceRef> ref) {
  sameAs_.reset();
  if (ref && Voice(*ref).sound != kNoSound) sameAs_ = Voice(*ref).sound;
  Refilter();
}

}  // namespace quorvan::ui
