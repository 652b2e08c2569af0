/*
 * Rewinds an image to a mark in its journal, borrowed or its own, then restores the saved index.
 */
#include "Checkpoint.h"

namespace quorvan {

Checkpoint::Checkpoint(Document& doc)
    : doc_(doc),
      journal_(doc.image.Journal()),
      index_(doc.index),
      unread_(doc.image.unread_),
      backing_(doc.image.backing_) {
  if (journal_ == nullptr) {
    journal_ = &own_;
    doc_.image.Attach(journal_);
  }
  mark_ = journal_->Here();
}

Checkpoint::~Checkpoint() {
  // A borrowed journal stays attached, since whatever attached it may still be recording.
  if (journal_ == &own_) doc_.image.Attach(nullptr);
}

void Checkpoint::RollBack() {
  journal_->RollBack(doc_.image, mark_);
  doc_.image.unread_ = unread_;
  doc_.image.backing_ = backing_;
  doc_.index = index_;
}

}  // namespace quorvan
