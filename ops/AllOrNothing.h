#pragma once
// The rollback of a command made of several edits of one document.
#include <functional>

#include "format/Document.h"
#include "format/Status.h"

namespace quorvan {

// Runs `edit` on a working copy of `doc` (with the storage room `doc` has) and moves the copy
// in only when `edit` succeeds: a refusal or a cancel part way leaves `doc` as it was.
Status AllOrNothing(Document& doc, const std::function<Status(Document&)>& edit);

}  // namespace quorvan
