#include "OpenFile.h"

#include "ReadYepFile.h"

namespace quorvan {

bool AfterOpenDialog(Pane& pane, std::string& lastPath, const std::optional<std::string>& chosen) {
  pane.PanePath = chosen.value_or(std::string());
  if (!chosen) return false;
  lastPath.clear();
  std::error_code ec;
  return !pane.PanePath.empty() && std::filesystem::exists(pane.PanePath, ec);
}

Status LoadPaneFile(Pane& pane) {
  pane.FileName = FileBoxText(pane.PanePath);
  return ReadYepFile(pane.PanePath, WaveData::Read, pane.doc);
}

}  // namespace quorvan
