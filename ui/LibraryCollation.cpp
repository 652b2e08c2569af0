#include "LibraryCollation.h"

#include "Controls.h"

namespace quorvan::ui {

namespace {

// The user's language; under the C locale (no language set), whose collation is the order of
// the code points, the order Unicode gives every language by default (English's).
QLocale Language() {
  const QLocale locale;
  return locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
}

}  // namespace

LibraryCollation::LibraryCollation() : collator_(Language()) {
  collator_.setNumericMode(true);
  // A collation that cannot order numbers by value (Wine's, for one) would put "f134" before
  // "f14": the texts keep the order of the numbers by value and ASCII letters then.
  numeric_ = collator_.sortKey(QStringLiteral("f14")).compare(collator_.sortKey(QStringLiteral("f134"))) < 0;
}

void LibraryCollation::Forget() {
  names_.clear();
  models_.clear();
  fileNames_.clear();
  folders_.clear();
}

TextOrder LibraryCollation::For(const std::vector<LibraryFile>& files, LibraryColumn column) {
  if (!numeric_) return {};
  const auto keyed = [&](std::vector<QCollatorSortKey>& keys, const auto& text) {
    for (std::size_t f = keys.size(); f < files.size(); ++f) keys.push_back(collator_.sortKey(text(files[f])));
    return [&keys](const VoiceRef& a, const VoiceRef& b) { return keys[a.file].compare(keys[b.file]); };
  };
  switch (column) {
    case LibraryColumn::Name:
      for (std::size_t f = names_.size(); f < files.size(); ++f) {
        std::vector<QCollatorSortKey>& keys = names_.emplace_back();
        for (const LibraryVoice& voice : files[f].voices) keys.push_back(collator_.sortKey(NameText(voice.name)));
      }
      return [this](const VoiceRef& a, const VoiceRef& b) { return names_[a.file][a.voice].compare(names_[b.file][b.voice]); };
    case LibraryColumn::Model: return keyed(models_, [](const LibraryFile& f) { return NameText(f.model); });
    case LibraryColumn::FileName:
      return keyed(fileNames_, [](const LibraryFile& f) { return PathText(std::string(FileNamePart(f.relative))); });
    case LibraryColumn::Folder:
      return keyed(folders_, [](const LibraryFile& f) { return PathText(std::string(FolderPart(f.relative))); });
    case LibraryColumn::Codes:
    case LibraryColumn::Freed:
    case LibraryColumn::SameSound: break;
  }
  return {};
}

}  // namespace quorvan::ui
