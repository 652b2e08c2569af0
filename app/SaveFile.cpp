/*
 * Carries a pane through a save, with the window's dialogs between the calls. PrepareSave checks
 * the document and proposes a name, AfterSaveDialog turns the answer into SavePath, WritePaneFile
 * writes there, and ShowSavedFile then makes that path the pane's own. PanePath stays as it was
 * until that last step, while onDisk is renewed right after a successful write.
 */
#include "SaveFile.h"

#include <filesystem>

#include "files/FileLock.h"
#include "system/SystemFiles.h"
#include "system/Utf8Path.h"
#include "format/Model.h"

namespace quorvan {

Status CheckSizeLimit(const Document& doc) { return CheckSizeLimit(ModelOf(doc), doc.image.Length()); }

Status CheckSizeLimit(Model model, std::uint64_t length) {
  return length >= SizeLimit(model) ? Status::Fail(Said(MessageId::FileTooBig)) : Status::Ok();
}

std::string ProposedSaveName(const std::string& panePath) {
  // "banks/My.yep" gives "banks/My-new.yep". A path shorter than four characters gives just
  // "-new.yep"; without the size test the subtraction would wrap.
  return panePath.substr(0, panePath.size() >= 4 ? panePath.size() - 4 : 0) + "-new.yep";
}

Status PrepareSave(Pane& pane) {
  if (pane.PanePath.empty()) return Status::Fail(Said(MessageId::NothingToSave));
  if (Status size = CheckSizeLimit(pane.doc); !size.ok()) return size;
  pane.SavePath = ProposedSaveName(pane.PanePath);
  return Status::Ok();
}

std::string WithYepExtension(const std::string& name) {
  const std::filesystem::path path = Utf8Path(name);
  std::error_code ec;
  // "song" becomes "song.yep" and "song.bak" stays. An empty name stays empty, which
  // AfterSaveDialog relies on to stop.
  if (name.empty() || !path.extension().empty() || std::filesystem::is_directory(path, ec)) return name;
  return name + ".yep";
}

SaveNext AfterSaveDialog(Pane& pane, std::string& lastPath, const std::optional<std::string>& chosen) {
  if (!chosen) return SaveNext::Stop;
  pane.SavePath = WithYepExtension(*chosen);
  lastPath = pane.SavePath;
  if (pane.SavePath.empty()) return SaveNext::Stop;
  std::error_code ec;
  return std::filesystem::exists(Utf8Path(pane.SavePath), ec) ? SaveNext::AskOverwrite : SaveNext::Write;
}

bool SavePathChangedOnDisk(const Pane& pane) {
  return pane.onDisk && ChangedSince(Utf8Path(pane.SavePath), *pane.onDisk);
}

Status WritePaneFile(Pane& pane, SaveSteps& steps, bool overwriteChanged, std::optional<Message>* notice) {
  const std::filesystem::path target = Utf8Path(pane.SavePath);
  // Null when the pane has no record of a file or the caller chose to overwrite: the write then
  // gets no earlier state to compare with.
  const FileOrigin* readFrom = pane.onDisk && !overwriteChanged ? &*pane.onDisk : nullptr;
  // A command writing the file meanwhile holds its lock from its read to its rename: the save
  // waits for it and then finds the file changed.
  const FileLock saving = FileLock::Acquire(target);
  Status written = WriteFileAtomically(target, pane.doc.image, steps, readFrom, notice);
  // The pane is the file saved now; should that be beyond knowing, any later save over it asks.
  FileOrigin saved;
  std::error_code ec;
  if (written.ok() && !IdentityOf(target, saved.identity)) {
    saved.path = std::filesystem::weakly_canonical(target, ec);
    // The record is replaced only when both identity and path were obtained; otherwise the older
    // one stays.
    if (!ec) pane.onDisk = std::move(saved);
  }
  return written;
}

void ShowSavedFile(Pane& pane) {
  pane.PanePath = pane.SavePath;
  pane.FileName = PathFileName(pane.PanePath);
}

}  // namespace quorvan
