#include "OpenFile.h"

#include <new>

#include "files/ReadYepFile.h"
#include "system/Utf8Path.h"

namespace quorvan {

bool AfterOpenDialog(Pane& pane, std::string& lastPath, const std::optional<std::string>& chosen) {
  std::error_code ec;
  // A link is for the read to take or refuse, whatever it leads to (itself, or nothing).
  if (!chosen || chosen->empty() || !std::filesystem::exists(std::filesystem::symlink_status(Utf8Path(*chosen), ec))) {
    return false;
  }
  pane.PanePath = *chosen;
  lastPath = pane.PanePath;
  return true;
}

std::string OpenDialogFolder(const std::string& lastPath) {
  return lastPath.substr(0, lastPath.size() - PathFileName(lastPath).size());
}

Status LoadPaneFile(Pane& pane) {
  pane.FileName = PathFileName(pane.PanePath);
  FileOrigin origin;
  Status read = Status::Ok();
  try {
    read = ReadYepFile(Utf8Path(pane.PanePath), WaveData::Read, pane.doc, &origin);
  } catch (const std::bad_alloc&) {  // the document is as it was
    read = Status::Fail(StatusCode::NoMemory, NotEnoughMemoryToOpen(Utf8Path(pane.PanePath), pane.FileName));
  }
  if (read.ok()) pane.onDisk = std::move(origin);
  return read;
}

}  // namespace quorvan
