/*
 * Brings voices picked from listed library files into a document. ChooseVoices groups the picks by
 * file but keeps their order, and ReadCopySource reads a file again and refuses it when a picked
 * voice no longer matches the listing. AddedFromFiles and CopyFromFiles both split the order into
 * runs of one file, the first to work out what would be added, the second to copy.
 */
#include "CopySource.h"

#include <deque>
#include <map>

#include "ListFile.h"
#include "history/Checkpoint.h"
#include "system/ShownPath.h"

namespace quorvan {

Status ReadCopySource(const LibraryFile& listed, std::span<const LibraryVoice> voices, Document& doc,
                      LibraryFile& now) {
  now = LibraryFile{listed.path, listed.relative, {}, {}, {}};
  if (const Status read = ReadWholeVoiceFile(now, doc); !read.ok()) {
    constexpr std::string_view kUnreadable =
        "cannot be read: ";  // how the one-line reason of an unreadable file begins
    const std::string& reason = read.message();
    const std::string ended = reason.ends_with('.') ? reason : reason + ".";
    if (read.code() == StatusCode::CannotBeRead) {
      // The prefix goes and a full stop is ensured: "cannot be read: no access" is passed on as
      // "no access."
      const std::string why = ended.starts_with(kUnreadable) ? ended.substr(kUnreadable.size()) : ended;
      return Status::Fail(Said(MessageId::LibraryFileUnreadable, {Text(ShownPath(listed.relative)), Text(why)}));
    }
    return Status::Fail(Said(MessageId::LibraryFileNoVoiceFile, {Text(ShownPath(listed.relative)), Text(ended)}));
  }
  return CheckCopySource(listed, voices, now);
}

Status CheckCopySource(const LibraryFile& listed, std::span<const LibraryVoice> voices, const LibraryFile& now) {
  for (const LibraryVoice& voice : voices) {
    // Numbers count from 1. The bound is tested first, so a file that now holds fewer voices
    // counts as changed instead of being indexed past its end.
    const bool same = voice.number <= now.voices.size() && now.voices[voice.number - 1].name == voice.name &&
                      now.voices[voice.number - 1].codes == voice.codes;
    if (!same) {
      return Status::Fail(Said(MessageId::LibraryFileChanged, {Text(ShownPath(listed.relative)), Number(voice.number),
                                                               Text(voice.name), Text(voice.codes)}));
    }
  }
  return Status::Ok();
}

CopyChoice ChooseVoices(const std::vector<LibraryFile>& files, std::span<const VoiceRef> refs) {
  CopyChoice choice;
  std::map<std::uint32_t, std::size_t> placeOf;
  for (const VoiceRef& ref : refs) {
    // Files take places in the order they first appear: refs to files 7, 2, 7 give the list 7, 2
    // and the places 0, 1, 0.
    const auto [at, added] = placeOf.try_emplace(ref.file, choice.files.size());
    if (added) {
      choice.files.push_back(ref.file);
      choice.voices.emplace_back();
    }
    const LibraryVoice& voice = files[ref.file].voices[ref.voice];
    choice.voices[at->second].push_back(voice);
    choice.order.push_back({at->second, voice.number});
  }
  return choice;
}

Added AddedFromFiles(std::span<const SourceDocument* const> files, std::span<const SourceVoice> voices,
                     const Document& target) {
  std::deque<AddedSizes> sizes;  // each stays where it is made: runs point at them
  for (const SourceDocument* file : files) sizes.emplace_back(file->doc, target);
  std::vector<std::vector<std::size_t>> numbers;
  std::vector<AddedSizes::Run> runs;
  std::vector<std::size_t> fileOfRun;
  for (const SourceVoice& voice : voices) {
    // Only neighbours share a run: voices of files 0, 0, 1, 0 make three runs, which keeps the
    // order asked for.
    if (fileOfRun.empty() || fileOfRun.back() != voice.file) {
      fileOfRun.push_back(voice.file);
      numbers.emplace_back();
    }
    numbers.back().push_back(voice.number);
  }
  for (std::size_t r = 0; r < numbers.size(); ++r) runs.push_back({&sizes[fileOfRun[r]], numbers[r]});
  std::size_t refusedRun = 0;
  Added added = AddedSizes::InTurn(runs, nullptr, &refusedRun);
  // With several files the refusal names the one it came from, found from the refused run through
  // fileOfRun.
  if (!added.bytes && files.size() > 1) {
    added.refusal =
        Said(MessageId::InFile, {Text(ShownPath(files[fileOfRun[refusedRun]]->relative)), std::move(added.refusal)});
  }
  return added;
}

Status CopyFromFiles(std::span<const SourceDocument> files, std::span<const SourceVoice> voices, Document& target,
                     const VoiceProgress& progress) {
  // The numbers of each run of voices of one file, in turn.
  std::vector<std::pair<std::size_t, std::vector<std::size_t>>> runs;
  for (const SourceVoice& voice : voices) {
    if (runs.empty() || runs.back().first != voice.file) runs.emplace_back(voice.file, std::vector<std::size_t>{});
    runs.back().second.push_back(voice.number);
  }
  // A single run from the only file needs no checkpoint here, and its refusal is returned without
  // a file name around it.
  if (runs.size() == 1 && files.size() == 1) return CopyVoices(files[0].doc, runs[0].second, target, progress);
  Checkpoint checkpoint(target);
  std::size_t before = 0;
  for (const auto& [file, numbers] : runs) {
    // Progress counts across runs: after a first run of 3 voices, done 1 in the next is told as 4
    // of voices.size().
    const auto told = [&](std::size_t done, std::size_t) {
      return !progress || progress(before + done, voices.size());
    };
    if (Status copied = CopyVoices(files[file].doc, numbers, target, told); !copied.ok()) {
      // This also undoes the runs that were copied before the refused one, so the target is left
      // as it was on entry.
      checkpoint.RollBack();
      // A cancel is returned as it is, keeping the code that tells it from a refusal.
      return copied.code() == StatusCode::Cancelled
                 ? copied
                 : Status::Fail(Said(MessageId::InFile, {Text(ShownPath(files[file].relative)), copied.said()}));
    }
    before += numbers.size();
  }
  return Status::Ok();
}

}  // namespace quorvan
