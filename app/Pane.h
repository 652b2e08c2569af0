#pragma once
// One pane of the main window without its widgets: the document it shows and its paths.
#include <optional>
#include <string>
#include <string_view>

#include "system/FileIdentity.h"
#include "format/Document.h"

namespace quorvan {

inline constexpr std::string_view kNoName = "No name.yep";

struct Pane {
  Document doc;
  // The file the pane shows: "No name.yep" for the blank file, the chosen path after an
  // open, empty after a cancelled open dialog (then Save and Change refuse).
  std::string PanePath{kNoName};
  // The name proposed to the save dialog, then the one chosen there.
  std::string SavePath;
  // The name the window shows for the file: the part of the path after its last separator.
  std::string FileName{kNoName};
  // The file the document was last read from or saved to, as it was then: a save over that
  // file checks that nobody changed it meanwhile.
  std::optional<FileOrigin> onDisk;
};

// The part of `path` after its last path separator (the whole text when it has none).
std::string PathFileName(std::string_view path);

}  // namespace quorvan
