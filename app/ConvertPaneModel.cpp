/*
 * Refuses a pane without a path; otherwise returns what ConvertModel reports for its document.
 */
#include "ConvertPaneModel.h"

#include "ops/ConvertModel.h"

namespace quorvan {

Status ConvertPaneModel(Pane& pane) {
  if (pane.PanePath.empty()) return Status::Fail(Said(MessageId::NothingToConvert));
  return ConvertModel(pane.doc);
}

}  // namespace quorvan
