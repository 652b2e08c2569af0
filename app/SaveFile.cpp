#include "SaveFile.h"

#include <filesystem>

#include "Utf8Path.h"
#include "format/Model.h"

namespace quorvan {

Status CheckSizeLimit(const Document& doc) { return CheckSizeLimit(doc.model, doc.image.Length()); }

Status CheckSizeLimit(std::string_view model, std::uint64_t length) {
  return length >= SizeLimit(model) ? Status::Fail(kFileTooBig) : Status::Ok();
}

std::string ProposedSaveName(const std::string& panePath) {
  return panePath.substr(0, panePath.size() >= 4 ? panePath.size() - 4 : 0) + "-new.yep";
}

Status PrepareSave(Pane& pane) {
  if (pane.PanePath.empty()) return Status::Fail(kNothingToSave);
  if (Status size = CheckSizeLimit(pane.doc); !size.ok()) return size;
  pane.SavePath = ProposedSaveName(pane.PanePath);
  return Status::Ok();
}

SaveNext AfterSaveDialog(Pane& pane, std::string& lastPath, const std::optional<std::string>& chosen) {
  if (!chosen) return SaveNext::Stop;
  pane.SavePath = *chosen;
  lastPath = *chosen;
  if (pane.SavePath.empty()) return SaveNext::Stop;
  std::error_code ec;
  return std::filesystem::exists(Utf8Path(pane.SavePath), ec) ? SaveNext::AskOverwrite : SaveNext::Write;
}

Status WritePaneFile(const Pane& pane, SaveSteps& steps) {
  return WriteFileAtomically(Utf8Path(pane.SavePath), pane.doc.image, steps);
}

void ShowSavedFile(Pane& pane) {
  pane.PanePath = pane.SavePath;
  pane.FileName = FileBoxText(pane.PanePath);
}

}  // namespace quorvan
