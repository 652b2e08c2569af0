#pragma once
// Saving a pane. The window shows the save dialog, the overwrite question and the
// messages; these are the steps around them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "AtomicWrite.h"
#include "Pane.h"
#include "format/Status.h"

namespace quorvan {

inline constexpr const char* kNothingToSave = "Nothing to save.";
inline constexpr const char* kFileTooBig = "File is too big.";
inline constexpr const char* kSaved = "YEP file is saved";

// "File is too big." when the document is at or above its model's SizeLimit.
Status CheckSizeLimit(const Document& doc);
// The same for a document of `model` that would be `length` bytes long.
Status CheckSizeLimit(std::string_view model, std::uint64_t length);

// PanePath without its last four characters, then "-new.yep".
std::string ProposedSaveName(const std::string& panePath);

// The checks in front of the save dialog ("Nothing to save.", "File is too big."); when
// they pass, SavePath becomes the proposed name for the dialog.
Status PrepareSave(Pane& pane);

enum class SaveNext { Stop, AskOverwrite, Write };

// After the save dialog (`chosen` is nullopt when it was cancelled or failed, and SavePath
// keeps the proposed name): a chosen name becomes SavePath and LastPath. Then the window
// asks before overwriting an existing file, writes, or stops.
SaveNext AfterSaveDialog(Pane& pane, std::string& lastPath, const std::optional<std::string>& chosen);

// Writes the document's bytes, exactly those, to SavePath through a temporary file that
// replaces the old file only when every byte is on disk.
Status WritePaneFile(const Pane& pane, SaveSteps& steps = SystemSaveSteps());

// After WritePaneFile succeeded: the pane shows the file it was saved to. PanePath becomes
// SavePath (so the next save proposes a name from it) and the name box its last part.
void ShowSavedFile(Pane& pane);

}  // namespace quorvan
