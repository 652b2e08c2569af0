#include "AtomicWrite.h"

#include <functional>
#include <string>
#include <vector>

#include "system/FileErrors.h"
#include "system/ShownPath.h"
#include "system/SystemFiles.h"
#include "system/Utf8Path.h"
#include "text/EscapedText.h"

namespace quorvan {
namespace {

// Where a save failed: looking at the target, making the new file, or writing it and putting
// it in place.
enum class Step { Inspect, Create, Write };

bool WriteProtection(const std::error_code& ec) {
  return ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
         ec == std::errc::read_only_file_system;
}

// What the user is told when `step` (or one after it) failed with `ec`; `folder` is where
// the new file was to be made.
Status Refusal(Step step, const std::error_code& ec, bool existed, const std::filesystem::path& folder = {}) {
  if (ec == ChangedOnDisk()) return Status::Fail(Said(MessageId::ChangedNothingWritten));
  // A folder whose permissions refuse a new file, unlike a medium that is write-protected.
  if (step == Step::Create && (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted)) {
    return Status::Fail(NoPermissionToWriteIn(folder));
  }
  // A rename or write refused later is no write protection (on Windows: a target another
  // program holds open).
  if (step != Step::Write && WriteProtection(ec)) return Status::Fail(Said(MessageId::WriteProtected));
  Message reason = ec == std::errc::not_a_directory                 ? Said(MessageId::NotAFolder)
                   : ec == std::errc::too_many_symbolic_link_levels ? Said(MessageId::LinkLoop)
                                                                    : Text(ec.message());
  if (step == Step::Create) {
    reason = ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory
                 ? Said(MessageId::NoFolder)
                 : Said(MessageId::NoNewFile, {std::move(reason)});
  }
  return Status::Fail(Said(existed ? MessageId::NotSavedKept : MessageId::NotSavedNone, {std::move(reason)}));
}

// Whether `file`, of identity `now` when it exists, is the file `origin` names.
bool IsTheFileOf(const std::filesystem::path& file, const FileIdentity* now, const FileOrigin& origin) {
  if (now && now->SameFile(origin.identity)) return true;
  std::error_code ec;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(file, ec);
  return !ec && resolved == origin.path;
}

// The steps of one safe write around `write`, which puts the bytes into the created file.
Status WriteAtomically(const std::filesystem::path& target, SaveSteps& steps, const FileOrigin* readFrom,
                       std::optional<Message>* notice, const std::function<std::error_code()>& write) {
  SaveTarget found;
  if (target.filename().empty()) {  // a folder's name ("out/"); one that names a file is no folder ("reg.yep/")
    std::error_code ec;
    const bool file = std::filesystem::is_regular_file(target.parent_path(), ec);
    return Refusal(Step::Inspect, std::make_error_code(file ? std::errc::not_a_directory : std::errc::is_a_directory),
                   false);
  }
  if (const std::error_code e = steps.Inspect(target, found)) return Refusal(Step::Inspect, e, found.exists);
  const FileIdentity* expected =
      readFrom && IsTheFileOf(found.file, found.exists ? &found.identity : nullptr, *readFrom) ? &readFrom->identity
                                                                                               : nullptr;
  if (expected && (!found.exists || found.identity != *expected)) return Refusal(Step::Inspect, ChangedOnDisk(), true);
  if (const std::error_code e = steps.Create(found))
    return Refusal(Step::Create, e, found.exists, found.file.parent_path());

  std::error_code failed = write();
  if (!failed) failed = steps.Sync();
  if (!failed) failed = steps.Close(found);
  if (!failed) failed = steps.Replace(found, expected);
  if (failed) {
    steps.Discard();
    return Refusal(Step::Write, failed, found.exists);
  }
  if (const std::string owner = steps.OwnerNotKept(); notice && !owner.empty()) {
    *notice = Said(MessageId::OwnerNotKept, {Text(owner)});
  }
  return Status::Ok();
}

}  // namespace

Message NoPermissionToWriteIn(const std::filesystem::path& folder) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(folder.empty() ? "." : folder, ec);
  return Said(MessageId::NoPermission, {Text(EscapedPath(ShownPath(Utf8Text(ec ? folder : absolute))))});
}

bool ChangedSince(const std::filesystem::path& target, const FileOrigin& origin) {
  FileIdentity now;
  const bool exists = !IdentityOf(target, now);
  return IsTheFileOf(target, exists ? &now : nullptr, origin) && (!exists || now != origin.identity);
}

std::error_code SaveSteps::WriteFrom(const BackingFile& source, std::uint64_t offset, std::uint64_t length) {
  std::vector<Byte> buffer(static_cast<std::size_t>(std::min<std::uint64_t>(length, 1 << 20)));
  while (length != 0) {
    const std::span<Byte> piece(buffer.data(),
                                static_cast<std::size_t>(std::min<std::uint64_t>(length, buffer.size())));
    if (std::error_code e = source.ReadAt(offset, piece)) return e;
    if (std::error_code e = Write(piece)) return e;
    offset += piece.size();
    length -= piece.size();
  }
  return {};
}

Status WriteFileAtomically(const std::filesystem::path& target, std::span<const Byte> bytes, SaveSteps& steps,
                           const FileOrigin* readFrom, std::optional<Message>* notice) {
  return WriteAtomically(target, steps, readFrom, notice, [&] { return steps.Write(bytes); });
}

Status WriteFileAtomically(const std::filesystem::path& target, const FileImage& image, SaveSteps& steps,
                           const FileOrigin* readFrom, std::optional<Message>* notice) {
  return WriteAtomically(target, steps, readFrom, notice, [&]() -> std::error_code {
    const std::span<const Byte> bytes(image.Bytes());
    std::size_t from = 0;
    for (const UnreadPart& part : image.Unread()) {
      if (std::error_code e = steps.Write(bytes.subspan(from, part.at - 1 - from))) return e;
      if (std::error_code e = steps.WriteFrom(*image.Backing(), part.offset, part.length)) return e;
      from = part.at - 1 + part.length;
    }
    if (std::error_code e = steps.Write(bytes.subspan(from))) return e;
    // Bytes taken from a file that changed meanwhile may be a mix of old and new.
    return image.Backing() ? image.Backing()->Unchanged() : std::error_code();
  });
}

}  // namespace quorvan
