#pragma once
// The table of the voice library: every voice of the files scanned so far, in the order of
// the sorted column, showing those that match the search text (with "One of each sound" on,
// no repeat of a sound), or the voices of one sound.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <QAbstractTableModel>

#include "LibraryCollation.h"
#include "library/LibraryFile.h"
#include "library/SortVoices.h"
#include "library/SoundGroups.h"
#include "tags/LibraryMarks.h"

namespace quorvan::ui {

// The columns of the sounds' marks, behind those of the voices: a star for a favourite, and
// the tags.
inline constexpr int kStarColumn = kLibraryColumns;
inline constexpr int kTagsColumn = kLibraryColumns + 1;

inline const QString kLibraryMime = QStringLiteral("application/x-quorvan-library-voices");

class LibraryModel final : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  void sort(int column, Qt::SortOrder order) override;

  void Clear();
  void AddFiles(std::vector<LibraryFile> files);
  // The file of that path, listed again: its rows show it as it is now.
  void ReplaceFile(LibraryFile now);
  // The file of that path is gone, or no longer a voice file: its rows go.
  void RemoveFile(const std::string& relative);
  void SetSearch(const QString& text);
  // The sounds of the files the pass read; a file whose voices are no longer those listed
  // is listed anew from it.
  void SetSounds(std::vector<SoundedFile> sounded);
  bool SoundsKnown() const { return soundsKnown_; }
  void SetOneOfEach(bool on);
  // Only the voices with the sound of `ref` (none: every voice again); ref must have one.
  void ShowSameSound(std::optional<VoiceRef> ref);
  bool ShowingSameSound() const { return sameAs_.has_value(); }
  // The marks the rows show, from the store (`marks` outlives the model, or the next call);
  // a voice without kept fingerprints shows those of another voice of its sound.
  void SetMarks(const LibraryMarks* marks);
  // The marks of a voice, or null.
  const SoundMarks* MarksOf(const VoiceRef& ref) const;

  // The rows shown, and the rows of voices (-1 for one that is not shown), in one pass.
  const std::vector<VoiceRef>& Shown() const { return shown_; }
  std::vector<int> RowsOf(const std::vector<VoiceRef>& refs) const;
  const LibraryFile& File(const VoiceRef& ref) const { return files_[ref.file]; }
  const std::vector<LibraryFile>& Files() const { return files_; }
  const LibraryVoice& Voice(const VoiceRef& ref) const { return files_[ref.file].voices[ref.voice]; }
  std::size_t VoiceCount() const { return ordered_.size(); }
  std::size_t FileCount() const { return files_.size(); }

 private:
  void Reorder();
  // The rows of `rows` that the table shows.
  std::vector<VoiceRef> Filter(std::span<const VoiceRef> rows) const;
  void Refilter();
  // The marks of every voice looked up again.
  void Remark();
  std::vector<const SoundMarks*> MarksOfFile(const LibraryFile& file) const;

  std::vector<LibraryFile> files_;
  std::vector<VoiceRef> ordered_;  // every voice, in the table's order
  std::vector<VoiceRef> shown_;    // those that match the search
  int sortColumn_ = -1;            // -1: the scan's order
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
  std::string search_;
  bool oneOfEach_ = false;
  std::optional<std::uint32_t> sameAs_;  // the sound shown alone
  bool soundsKnown_ = false;
  const LibraryMarks* marks_ = nullptr;
  std::vector<std::vector<const SoundMarks*>> voiceMarks_;  // [file][voice], as files_
  LibraryCollation collation_;                              // the texts' order, for files_
};

}  // namespace quorvan::ui
