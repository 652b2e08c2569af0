#include "AtomicWrite.h"

#include <string>

namespace quorvan {
namespace {

// A name beside the target that no other file has: ".NAME.N.tmp".
std::filesystem::path TempName(const std::filesystem::path& target, unsigned attempt) {
  std::filesystem::path name = ".";
  name += target.filename();
  name += "." + std::to_string(attempt) + ".tmp";
  return target.parent_path() / name;
}

Status Failed(const std::error_code& ec) {
  return Status::Fail("The file could not be saved: " + ec.message() + ".\nThe file on disk is unchanged.");
}

}  // namespace

Status WriteFileAtomically(const std::filesystem::path& requested, std::span<const Byte> bytes, SaveSteps& steps) {
  // Saving through a link replaces the file it points at, not the link.
  std::error_code ec;
  std::filesystem::path target = requested;
  if (std::filesystem::is_symlink(requested, ec)) {
    const auto resolved = std::filesystem::weakly_canonical(requested, ec);
    if (!ec) target = resolved;
  }
  if (target.filename().empty()) return Status::Fail(kWriteProtected);
  if (steps.CheckReplaceable(target)) return Status::Fail(kWriteProtected);

  constexpr unsigned kAttempts = 100;
  std::filesystem::path temp;
  std::error_code created = std::make_error_code(std::errc::file_exists);
  for (unsigned attempt = 0; attempt < kAttempts && created == std::errc::file_exists; ++attempt) {
    temp = TempName(target, attempt);
    created = steps.Create(temp, target);
  }
  if (created) return Status::Fail(kWriteProtected);

  std::error_code failed = steps.Write(bytes);
  if (!failed) failed = steps.Sync();
  const std::error_code closed = steps.Close();
  if (!failed) failed = closed;
  if (!failed) failed = steps.Rename(temp, target);
  if (failed) {
    steps.Remove(temp);
    return Failed(failed);
  }
  return Status::Ok();
}

}  // namespace quorvan
