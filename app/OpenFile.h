#pragma once
// Opening a YEP file into a pane. The window shows the open dialog and the messages; these
// are the steps around it.
#include <filesystem>
#include <optional>
#include <string>

#include "Pane.h"
#include "format/Status.h"

namespace quorvan {

// After the open dialog (`chosen` is nullopt when it was cancelled or failed). True when the
// chosen file exists (or is a link, whatever it leads to) and the window should go on with
// LoadPaneFile: PanePath becomes the chosen name and LastPath too, so that the next open
// dialog starts in its folder. A cancelled dialog or a name of no file changes nothing: the
// pane keeps its file and edits.
bool AfterOpenDialog(Pane& pane, std::string& lastPath, const std::optional<std::string>& chosen);

// The folder the open dialog starts in: LastPath up to and including its last separator
// (LastPath names a file, or the program folder with its trailing separator).
std::string OpenDialogFolder(const std::string& lastPath);

// Reads PanePath into the pane and parses it; the file name box shows the path's last part
// either way. A file that cannot be read or parsed is refused: the message is "Bad file" on
// its first line (or that the file cannot be read) and what is wrong on the second, and the
// pane keeps the document it had; so does a read that runs short of memory
// (NotEnoughMemoryToOpen). A file read becomes the pane's onDisk.
Status LoadPaneFile(Pane& pane);

}  // namespace quorvan
