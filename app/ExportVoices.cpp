/*
 * Builds a voice export on a blank document of the wanted model, and derives export names from the
 * pane's path.
 */
#include "ExportVoices.h"

#include <algorithm>

#include "SaveFile.h"
#include "Startup.h"
#include "ops/ManyVoices.h"

namespace quorvan {

Status ExtractVoices(const Document& source, std::span<const std::size_t> voices, Model model, Document& out) {
  Document made = BlankPane(model).doc;
  const LengthCheck fits = [model](std::uint64_t length) { return CheckSizeLimit(model, length); };
  const Status copied = CopyVoices(source, voices, made, {}, fits);
  if (copied.ok()) out = std::move(made);
  return copied;
}

std::string ExportName(const std::string& panePath, std::string_view ending) {
  std::string stem = panePath;
  const std::size_t name = stem.find_last_of("/\\") == std::string::npos ? 0 : stem.find_last_of("/\\") + 1;
  // The four characters must lie within the last part of the path: for "a/yep", `name` is 2 and
  // the size 5 is below 6, so nothing is cut.
  if (stem.size() >= name + 4) {
    std::string extension = stem.substr(stem.size() - 4);
    // Only A to Z are lowered, so ".YEP" matches whatever the locale.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    if (extension == ".yep") stem.resize(stem.size() - 4);
  }
  return stem + std::string(ending);
}

}  // namespace quorvan
