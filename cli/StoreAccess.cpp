/*
 * Opens the store of marks for a command, at the path given with the option or else the default
 * one, and turns a StoreError into a Refusal.
 */
#include "StoreAccess.h"

#include <iostream>

#include "system/Utf8Path.h"
#include "text/EscapedText.h"

namespace quorvan::cli {

std::unique_ptr<SoundStore> OpenStore(const Invocation& call) {
  const std::optional<std::string> named = call.Option(kStoreOption);
  const std::filesystem::path file = named ? Utf8Path(*named) : DefaultStoreFile();
  if (file.empty())
    throw Refusal("There is no store of tags: the user's profile folder is unknown (name one with --db FILE).");
  // Declared outside the try so that the handler can still print notices gathered before the
  // constructor threw.
  std::vector<std::string> notices;
  try {
    auto store = std::make_unique<SoundStore>(file, notices);
    for (const std::string& notice : notices) std::cerr << EscapedPath(notice) << '\n';
    return store;
  } catch (const StoreError& e) {
    for (const std::string& notice : notices) std::cerr << EscapedPath(notice) << '\n';
    throw Refusal(e.what());
  }
}

}  // namespace quorvan::cli
