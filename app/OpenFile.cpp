#include "OpenFile.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include "format/ImageBuilder.h"
#include "format/ParsePane.h"

namespace quorvan {
namespace {

std::error_code LastError() { return {errno ? errno : EIO, std::generic_category()}; }

}  // namespace

std::error_code ReadWholeFile(const std::filesystem::path& file, std::vector<Byte>& bytes) {
  bytes.clear();
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) return std::make_error_code(std::errc::is_a_directory);
  errno = 0;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!in) return LastError();
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return ec;
  bytes.reserve(static_cast<std::size_t>(size) + GrowthRoom(static_cast<std::size_t>(size)));  // copies grow in place
  bytes.resize(static_cast<std::size_t>(size));
  errno = 0;
  const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), in.get());
  if (std::ferror(in.get())) {
    const std::error_code error = LastError();
    bytes.clear();
    return error;
  }
  bytes.resize(got);  // a file that shrank meanwhile yields what it still holds
  return {};
}

bool AfterOpenDialog(Pane& pane, std::string& lastPath, const std::optional<std::string>& chosen) {
  pane.PanePath = chosen.value_or(std::string());
  std::error_code ec;
  if (pane.PanePath.empty() || !std::filesystem::exists(pane.PanePath, ec)) return false;
  lastPath = pane.PanePath;
  return true;
}

std::string OpenDialogFolder(const std::string& lastPath) {
  return lastPath.substr(0, lastPath.size() - FileBoxText(lastPath).size());
}

Status LoadPaneFile(Pane& pane) {
  pane.FileName = FileBoxText(pane.PanePath);
  std::vector<Byte> bytes;
  if (const std::error_code ec = ReadWholeFile(pane.PanePath, bytes)) {
    return Status::Fail("The file cannot be read.\n" + ec.message() + ".");
  }
  FileImage image(std::move(bytes));
  ParseResult parsed = ParsePane(image);
  if (!parsed.index) return Status::Fail(parsed.error);
  pane.doc = Document{std::move(image), std::move(*parsed.index), std::move(parsed.model)};
  return Status::Ok();
}

}  // namespace quorvan
