#pragma once
// The order of the library's texts (voice names, models, file names, folders) in the user's
// language: "Flöte" beside "Flute", "Æther" among the A's, numbers by their value. Each text's
// sort key is made once, when its column is first sorted, and kept while the files stay.
// On Windows Qt's sort key holds the bytes of the system's key as UTF-16 units (and more units
// than it wrote), so that keys compare in another order than the system's (f134 before f14):
// there the texts themselves are kept and compared by the collator.
#include <vector>

#include <QCollator>
#include <QCollatorSortKey>

#include "library/LibraryFile.h"
#include "library/SortVoices.h"

namespace quorvan::ui {

class LibraryCollation {
 public:
  LibraryCollation();

  // The order of `column` over the rows of `files` (none for codes, sizes and counts, and none
  // where the platform's collation cannot order numbers by value). The
  // files since the last Forget must be those of before, with more behind them.
  TextOrder For(const std::vector<LibraryFile>& files, LibraryColumn column);
  // The files changed or went: every key is made again when next needed.
  void Forget();

 private:
#ifdef Q_OS_WIN
  using Key = QString;
#else
  using Key = QCollatorSortKey;
#endif
  Key KeyOf(const QString& text) const;
  int Compare(const Key& a, const Key& b) const;

  QCollator collator_;
  bool numeric_;                         // the collation orders numbers by value
  std::vector<std::vector<Key>> names_;  // per file, per voice
  std::vector<Key> models_, fileNames_, folders_;
};

}  // namespace quorvan::ui
