/*
 * An exception from the edit also leaves the document untouched, since only an ok status moves the
 * copy in.
 */
#include "AllOrNothing.h"

#include <utility>

namespace quorvan {

Status AllOrNothing(Document& doc, const std::function<Status(Document&)>& edit) {
  Document work;
  work.image.Reserve(doc.image.Bytes().capacity());
  work = doc;
  Status status = edit(work);
  if (status.ok()) doc = std::move(work);
  return status;
}

}  // namespace quorvan
