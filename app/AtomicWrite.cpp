/*
 * Both public overloads wrap their way of producing bytes in a callback and hand it to one
 * routine, which runs the steps in a fixed order: check, create, write, sync, close, rename. Write
 * names no file, so the callback depends on Create having succeeded just before. Until the rename,
 * all bytes go to the temporary name, and the first error decides the result.
 */
#include "AtomicWrite.h"

#include <functional>
#include <string>
#include <vector>

namespace quorvan {
namespace {

// A name beside the target that no other file has: ".NAME.N.tmp".
std::filesystem::path TempName(const std::filesystem::path& target, unsigned attempt) {
  std::filesystem::path name = ".";
  name += target.filename();
  name += ".";
  name += std::to_string(attempt);
  name += ".tmp";
  return target.parent_path() / name;
}

Status Failed(const std::error_code& ec) {
  return Status::Fail("The file could not be saved: " + ec.message() + ".\nThe file on disk is unchanged.");
}

// The steps of one safe write around `write`, which puts the bytes into the created file.
Status WriteAtomically(const std::filesystem::path& requested, SaveSteps& steps,
                       const std::function<std::error_code()>& write) {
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
  // Starting at file_exists lets the loop make its first attempt. Any other error ends it at once,
  // and after 100 taken names the last file_exists refuses the save.
  std::error_code created = std::make_error_code(std::errc::file_exists);
  for (unsigned attempt = 0; attempt < kAttempts && created == std::errc::file_exists; ++attempt) {
    temp = TempName(target, attempt);
    created = steps.Create(temp, target);
  }
  if (created) return Status::Fail(kWriteProtected);

  std::error_code failed = write();
  if (!failed) failed = steps.Sync();
  // Closing happens even after a failed write, but its own error counts only when nothing failed
  // earlier, so the message gives the first cause.
  const std::error_code closed = steps.Close();
  if (!failed) failed = closed;
  if (!failed) failed = steps.Rename(temp, target);
  if (failed) {
    steps.Remove(temp);
    return Failed(failed);
  }
  return Status::Ok();
}

}  // namespace

std::error_code SaveSteps::WriteFrom(const ImageSource& source, std::uint64_t offset, std::uint64_t length) {
  // A length of 2.5 MiB goes out in pieces of 1, 1 and 0.5 MiB; a length of 0 skips the loop.
  std::vector<Byte> buffer(static_cast<std::size_t>(std::min<std::uint64_t>(length, 1 << 20)));
  while (length != 0) {
    const std::span<Byte> piece(buffer.data(), static_cast<std::size_t>(std::min<std::uint64_t>(length, buffer.size())));
    if (std::error_code e = source.ReadAt(offset, piece)) return e;
    if (std::error_code e = Write(piece)) return e;
    offset += piece.size();
    length -= piece.size();
  }
  return {};
}

Status WriteFileAtomically(const std::filesystem::path& target, std::span<const Byte> bytes, SaveSteps& steps) {
  return WriteAtomically(target, steps, [&] { return steps.Write(bytes); });
}

Status WriteFileAtomically(const std::filesystem::path& target, const FileImage& image, SaveSteps& steps) {
  return WriteAtomically(target, steps, [&]() -> std::error_code {
    const std::span<const Byte> bytes(image.Bytes());
    std::size_t from = 0;
    for (const UnreadPart& part : image.Unread()) {
      // `at` counts from 1: with at = 101 and length = 50, bytes 0 to 99 come from memory, the
      // next 50 from the source, and `from` becomes 150. Parts must ascend without overlapping, or
      // the unsigned subtraction would wrap.
      if (std::error_code e = steps.Write(bytes.subspan(from, part.at - 1 - from))) return e;
      if (std::error_code e = steps.WriteFrom(*image.Source(), part.offset, part.length)) return e;
      from = part.at - 1 + part.length;
    }
    if (std::error_code e = steps.Write(bytes.subspan(from))) return e;
    // Bytes taken from a file that changed meanwhile may be a mix of old and new.
    return image.Source() ? image.Source()->Unchanged() : std::error_code();
  });
}

}  // namespace quorvan
