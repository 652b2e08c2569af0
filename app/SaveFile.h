#pragma once
// Saving a pane. The window shows the save dialog, the overwrite question and the
// messages; these are the steps around them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "files/AtomicWrite.h"
#include "Pane.h"
#include "format/Status.h"

namespace quorvan {

inline constexpr const char* kSaved = "YEP file is saved";
// Asked before a save over a file that someone changed on disk since the pane read it.
inline constexpr const char* kChangedOnDiskQuestion =
    "The file changed on disk since it was opened.\r\nDo you want to overwrite those changes?";

// "File is too big." when the document is at or above its model's SizeLimit.
Status CheckSizeLimit(const Document& doc);
// The same for a document of `model` that would be `length` bytes long.
Status CheckSizeLimit(Model model, std::uint64_t length);

// PanePath without its last four characters, then "-new.yep".
std::string ProposedSaveName(const std::string& panePath);

// The checks in front of the save dialog ("Nothing to save.", "File is too big."); when
// they pass, SavePath becomes the proposed name for the dialog.
Status PrepareSave(Pane& pane);

enum class SaveNext { Stop, AskOverwrite, Write };

// `name` with ".yep" behind it when its last part has no extension (the save dialog's
// filter shows only .yep files); a name with any extension, or of a folder (which the write
// refuses), as it is.
std::string WithYepExtension(const std::string& name);

// After the save dialog (`chosen` is nullopt when it was cancelled or failed, and SavePath
// keeps the proposed name): a chosen name, with ".yep" added where it has no extension,
// becomes SavePath and LastPath. Then the window asks before overwriting an existing file,
// writes, or stops.
SaveNext AfterSaveDialog(Pane& pane, std::string& lastPath, const std::optional<std::string>& chosen);

// Whether SavePath names the file the pane was read from or last saved to, and someone
// changed that file on disk since (or removed it): the window asks before saving over it.
bool SavePathChangedOnDisk(const Pane& pane);

// Writes the document's bytes, exactly those, to SavePath through a temporary file that
// replaces the old file only when every byte is on disk. A SavePath that names the file the
// pane was read from or last saved to is replaced only while that is as it was then, unless
// `overwriteChanged`; once saved, the file saved is that file. The save holds the writers'
// lock of SavePath (FileLock), waiting while a command writes it. `notice`, when given, says
// whom a saved file belongs to when it could not keep its owner.
Status WritePaneFile(Pane& pane, SaveSteps& steps = SystemSaveSteps(), bool overwriteChanged = false,
                     std::optional<Message>* notice = nullptr);

// After WritePaneFile succeeded: the pane shows the file it was saved to. PanePath becomes
// SavePath (so the next save proposes a name from it) and the name box its last part.
void ShowSavedFile(Pane& pane);

}  // namespace quorvan
