#pragma once
// A point a document can be put back to. From here on the changes of its image are recorded
// (in the journal the image already has, as a step of the edit history does, or in one
// of the checkpoint's own), and its index is kept, so that an edit of many
// steps refused or cancelled half way can leave the document exactly as it found it, at the
// cost of what it changed so far.
#include <string>

#include "format/Document.h"
#include "format/ImageJournal.h"

namespace quorvan {

class Checkpoint {
 public:
  explicit Checkpoint(Document& doc);
  // Keeps what was done; a journal of the checkpoint's own is detached.
  ~Checkpoint();
  Checkpoint(const Checkpoint&) = delete;
  Checkpoint& operator=(const Checkpoint&) = delete;

  // Puts the document back as it was when the checkpoint was made; the checkpoint stays, so
  // that the next attempt can be rolled back too.
  void RollBack();

 private:
  Document& doc_;
  ImageJournal own_;
  ImageJournal* journal_;
  ImageJournal::Mark mark_;
  FileIndex index_;
  // Where the image's unread parts stood: the journal puts back bytes, not the parts.
  std::vector<UnreadPart> unread_;
  std::shared_ptr<const BackingFile> backing_;
};

}  // namespace quorvan
