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
  // A collation that cannot order numbers by value would put "f134" before
  // "f14": the texts keep the order of the numbers by value and ASCII letters then.
  numeric_ = Compare(KeyOf(QStringLiteral("f14")), KeyOf(QStringLiteral("f134"))) < 0;
}

#ifdef Q_OS_WIN
LibraryCollation::Key LibraryCollation::KeyOf(const QString& text) const { return text; }
int LibraryCollation::Compare(const Key& a, const Key& b) const { return collator_.compare(a, b); }
#else
LibraryCollation::Key LibraryCollation::KeyOf(const QString& text) const { return collator_.sortKey(text); }
int LibraryCollation::Compare(const Key& a, const Key& b) const { return a.compare(b); }
#endif

void LibraryCollation::Forget() {
  names_.clear();
  models_.clear();
  fileNames_.clear();
  folders_.clear();
}

TextOrder LibraryCollation::For(const std::vector<LibraryFile>& files, LibraryColumn column) {
  if (!numeric_) return {};
  const auto keyed = [&](std::vector<Key>& keys, const auto& text) {
    for (std::size_t f = keys.size(); f < files.size(); ++f) keys.push_back(KeyOf(text(files[f])));
    return [this, &keys](const VoiceRef& a, const VoiceRef& b) { return Compare(keys[a.file], keys[b.file]); };
  };
  switch (column) {
    case LibraryColumn::Name:
      for (std::size_t f = names_.size(); f < files.size(); ++f) {
        std::vector<Key>& keys = names_.emplace_back();
        for (const LibraryVoice& voice : files[f].voices) keys.push_back(KeyOf(NameText(voice.name)));
      }
      return [this](const VoiceRef& a, const VoiceRef& b) {
        return Compare(names_[a.file][a.voice], names_[b.file][b.voice]);
      };
    case LibraryColumn::Model:
      return keyed(models_, [](const LibraryFile& f) { return NameText(f.model); });
    case LibraryColumn::FileName:
      return keyed(fileNames_, [](const LibraryFile& f) { return PathText(std::string(FileNamePart(f.relative))); });
    case LibraryColumn::Folder:
      return keyed(folders_, [](const LibraryFile& f) { return PathText(std::string(FolderPart(f.relative))); });
    case LibraryColumn::Codes:
    case LibraryColumn::Freed:
    case LibraryColumn::SameSound:
      break;
  }
  return {};
}

}  // namespace quorvan::ui
