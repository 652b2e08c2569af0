/*
 * Gathers what the program needs before a window opens. StartUp finds the settings file through
 * SettingsFile, reduces its first line to a model name, and fills both panes with a blank document
 * of that model. IsPortable alone decides between the program folder and the user's, and both
 * settings paths follow its answer.
 */
#include "Startup.h"

#include <fstream>

#include "system/UserFolders.h"
#include "system/Utf8Path.h"
#include "format/BlankTemplate.h"
#include "format/Model.h"
#include "format/ParseFile.h"
#include "ops/ConvertModel.h"

namespace quorvan {

std::optional<std::string> ReadFirstLine(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string line;
  char c;
  // Tells an empty file from one that starts with a line end: "\nS650" yields an empty string,
  // which DefaultModelFrom treats as text, not as a missing line.
  bool any = false;
  while (in.get(c)) {
    any = true;
    if (c == '\r' || c == '\n') break;
    line.push_back(c);
  }
  if (!any) return std::nullopt;
  return line;
}

std::string DefaultModelFrom(const std::optional<std::string>& firstLine) {
  if (!firstLine) return std::string(kModelS650);
  const std::string_view model = *firstLine == "S650" ? kModelS650 : std::string_view(*firstLine);
  return std::string(ModelName(ModelOf(model)));
}

Pane BlankPane(Model model) {
  Pane pane;
  pane.doc.image = FileImage(BlankTemplate());
  const ParseResult parsed = ParseFile(pane.doc.image);
  pane.doc.index = *parsed.index;  // the built-in file always parses
  if (model != Model::S650) {
    // The blank file's structure is sound, so the conversion cannot refuse.
    [[maybe_unused]] const Status converted = ConvertModel(pane.doc);
  }
  return pane;
}

StartupFolders UserStartupFolders(const std::filesystem::path& programFolder) {
  return StartupFolders(programFolder, UserSettingsFolder(), DocumentsFolder());
}

bool IsPortable(const StartupFolders& folders) {
  // With an error code, a failed lookup counts as "not there" instead of throwing.
  std::error_code ec;
  return folders.userSettings.empty() || std::filesystem::exists(folders.program / kSettingsFile, ec);
}

std::filesystem::path SettingsFile(const StartupFolders& folders) {
  return (IsPortable(folders) ? folders.program : folders.userSettings) / kSettingsFile;
}

std::filesystem::path WindowSettingsFile(const StartupFolders& folders) {
  return SettingsFile(folders).parent_path() / kWindowSettingsFile;
}

StartupState StartUp(const StartupFolders& folders) {
  StartupState state;
  state.LastPath = Utf8Text(folders.documents.empty() ? folders.program : folders.documents);
  // The platform's separator, unless the folder already ends with one ('/' counts on Windows too).
  constexpr char kSeparator = static_cast<char>(std::filesystem::path::preferred_separator);
  // The empty test must come first, as back() needs a character. On POSIX "/home/a" becomes
  // "/home/a/", while "/" stays as it is.
  if (state.LastPath.empty() || (state.LastPath.back() != kSeparator && state.LastPath.back() != '/')) {
    state.LastPath += kSeparator;
  }
  state.DefaultModel = DefaultModelFrom(ReadFirstLine(SettingsFile(folders)));
  // Needs DefaultModel set above; each pane gets its own document.
  for (Pane& pane : state.panes) pane = BlankPane(ModelOf(state.DefaultModel));
  return state;
}

}  // namespace quorvan
