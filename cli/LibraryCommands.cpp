// The voice library on the command line: find, and the voices that sound the same (within a
// file or against another).
#include <charconv>
#include <exception>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <system_error>

#include "Command.h"
#include "Console.h"
#include "KeptMemory.h"
#include "StoreAccess.h"
#include "Support.h"
#include "files/DiskFile.h"
#include "system/CannotBeRead.h"
#include "text/JsonText.h"
#include "system/ShownPath.h"
#include "system/Utf8Path.h"
#include "text/EscapedText.h"
#include "format/ParseFile.h"
#include "format/StructureCheck.h"
#include "library/InPieces.h"
#include "library/ScanFolder.h"
#include "library/SameSounds.h"
#include "library/SoundFile.h"
#include "library/SoundGroups.h"
#include "library/VoiceSearch.h"
#include "tags/FilePrints.h"
#include "tags/LibraryMarks.h"

namespace quorvan::cli {
namespace {

void AppendNumber(std::string& out, std::uint64_t n) {
  char digits[20];
  out.append(digits, std::to_chars(digits, std::end(digits), n).ptr);
}

// FILE<TAB>N<TAB>CODES<TAB>NAME<TAB>FREED, the file name (`file`, escaped already) and the
// voice name escaped.
void AppendTabLine(std::string& out, const std::string& file, const LibraryVoice& voice) {
  out += file;
  out += '\t';
  AppendNumber(out, voice.number);
  out += '\t';
  out += voice.codes;
  out += '\t';
  out += OutputName(voice.name);
  out += '\t';
  AppendNumber(out, voice.freed);
}

// The same fields as one JSON object, without its closing brace. A file name that is not
// UTF-8 has its bytes besides, in hex, since the JSON string cannot hold them.
std::string JsonLine(const std::string& file, const std::string& fileHex, const LibraryVoice& voice) {
  return "{\"file\":" + file + fileHex + ",\"number\":" + std::to_string(voice.number) +
         ",\"codes\":" + JsonString(voice.codes) + ",\"name\":" + JsonLatin1String(voice.name) +
         ",\"freed\":" + std::to_string(voice.freed);
}

std::string Hex(std::string_view bytes) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    hex.push_back(kDigits[static_cast<unsigned char>(c) >> 4]);
    hex.push_back(kDigits[static_cast<unsigned char>(c) & 0x0F]);
  }
  return hex;
}

// How find writes the lines of one file: its name written once, then a line per voice.
struct FileLines {
  FileLines(const LibraryFile& file, bool asJson) : json(asJson) {
    if (json) {
      text = JsonString(file.relative);
      if (!IsWellFormedUtf8(file.relative)) hex = ",\"file_hex\":\"" + Hex(file.relative) + '"';
    } else {
      text = EscapedPath(file.relative);
    }
  }
  // Appends the line without its end.
  void Append(std::string& out, const LibraryVoice& voice) const {
    if (json) {
      out += JsonLine(text, hex, voice);
    } else {
      AppendTabLine(out, text, voice);
    }
  }
  std::string End() const { return json ? "}\n" : "\n"; }

  bool json;
  std::string text, hex;
};

// The files and folders find could not read, each named on stderr as it is met: find lists
// the rest, then exits 1 when there were any (as find(1) does).
class Unreadable {
 public:
  void operator()(const ScanProblem& problem) {
    std::cerr << EscapedPath(ShownPath(problem.relative)) << ": " << problem.reason << '\n';
    ++count_;
  }
  int Exit() const { return count_ == 0 ? kOk : kRefused; }

 private:
  std::size_t count_ = 0;
};

// find --same's lines, gathered over the whole pass, since a voice's sixth field says whether
// any voice listed after it has its sound. The field names the first voice listed with the
// sound, FILE#N with FILE written as the first field is, or "-" (null in JSON) when no other
// voice listed has it.
class SameSoundLines {
 public:
  SameSoundLines(const VoiceSearch& search, bool json) : search_(search), json_(json) {}

  // The voices of `file` (given their sounds) that the search matches, in list order.
  void Add(const LibraryFile& file) {
    const FileLines write(file, json_);
    const bool pathMatches = search_.PathMatches(file);
    for (const LibraryVoice& voice : file.voices) {
      if (!search_.Matches(voice, pathMatches)) continue;
      if (voice.sound != kNoSound) CountInGroup(file, write, voice);
      write.Append(listed_, voice);
      lines_.push_back({listed_.size(), voice.sound});
    }
  }

  // Every line with its sixth field, a piece at a time, so that the text passes through one
  // buffer.
  void Print(std::ostream& stream) const {
    constexpr std::size_t kPiece = 1 << 20;
    std::string out;
    out.reserve(2 * kPiece);
    std::size_t from = 0;
    for (const Line& line : lines_) {
      if (out.size() >= kPiece) {
        stream << out;
        out.clear();
      }
      out.append(listed_, from, line.end - from);
      from = line.end;
      AppendSameField(out, line.sound);
    }
    stream << out;
  }

 private:
  // A line without its sixth field: where it ends in `listed_`, and its sound.
  struct Line {
    std::size_t end;
    std::uint32_t sound;
  };
  // Per sound: the first voice listed with it and how many are.
  struct Group {
    std::string first;  // FILE#N as the field shows it (in JSON with "same_file_hex" where needed)
    std::size_t listed = 0;
  };

  void CountInGroup(const LibraryFile& file, const FileLines& write, const LibraryVoice& voice) {
    if (voice.sound >= groups_.size()) groups_.resize(std::size_t{voice.sound} + 1);
    Group& group = groups_[voice.sound];
    if (group.listed++ == 0) {
      const std::string self = (json_ ? file.relative : write.text) + '#' + std::to_string(voice.number);
      group.first = json_ ? JsonString(self) : self;
      // The name as "file" lists it and its bytes as "file_hex" does, so that it resolves.
      if (json_ && !write.hex.empty()) group.first += ",\"same_file_hex\":\"" + Hex(file.relative) + '"';
    }
  }

  // The sixth field of a line of `sound` and the line's end.
  void AppendSameField(std::string& out, std::uint32_t sound) const {
    const Group* shared = sound != kNoSound && groups_[sound].listed > 1 ? &groups_[sound] : nullptr;
    if (json_) {
      out += ",\"same\":";
      out += shared ? std::string_view(shared->first) : std::string_view("null");
      out += "}\n";
    } else {
      out += '\t';
      out += shared ? std::string_view(shared->first) : std::string_view("-");
      out += '\n';
    }
  }

  const VoiceSearch& search_;
  bool json_;
  std::string listed_;  // the lines without their sixth field, one after another
  std::vector<Line> lines_;
  std::vector<Group> groups_;  // by sound number
};

// find --same: the whole pass first, then the lines.
int FindSame(const std::string& folder, const VoiceSearch& search, bool json) {
  const FoundFiles found = FindYepFiles(Utf8Path(folder));
  if (!found.folderError.empty()) return Refuse(EscapedPath(folder) + ": " + found.folderError);
  Unreadable unreadable;
  for (const ScanProblem& problem : found.problems) unreadable(problem);
  SameSoundLines lines(search, json);
  SoundEvents events;
  events.sounded = [&](SoundedFile&& sounded) {
    if (!sounded.reason.empty()) return unreadable({sounded.file.relative, sounded.reason, false});
    lines.Add(sounded.file);
  };
  GroupSounds(found.files, events, {}, 0, true);  // the run ends with the pass: files mapped
  lines.Print(std::cout);
  return unreadable.Exit();
}

// A refusal of several lines as find's other unreadable files give theirs, on one line: "The
// file cannot be read.\nFile changed while it was read." as "cannot be read: File changed
// while it was read."
std::string FoundFileReason(std::string reason) {
  const std::string cannot = std::string(kCannotBeRead) + '\n';
  if (reason.starts_with(cannot)) reason.replace(0, cannot.size(), "cannot be read: ");
  for (std::size_t lf; (lf = reason.find('\n')) != std::string::npos;) reason.replace(lf, 1, ": ");
  return reason;
}

// find --tag: the voices whose sound has every tag, from the fingerprints the store keeps of
// each file as it is; a file it keeps none of (or of an older state) is read whole for them,
// and they are kept. In JSON each line has the sound's tags and note.
int FindTagged(const Invocation& call, const std::vector<std::string>& wanted, const VoiceSearch& search, bool json) {
  for (const std::string& tag : wanted) {
    if (const std::string refusal = TagRefusal(tag); !refusal.empty())
      throw Refusal("\"" + tag + "\": " + refusal + ".");
  }
  const std::unique_ptr<SoundStore> store = OpenStore(call);
  std::optional<LibraryMarks> library;
  try {
    library.emplace(*store);
  } catch (const StoreError& e) {
    return Refuse(e.what());
  }
  library->Filter([&](const SoundMarks& marks) {
    return std::all_of(wanted.begin(), wanted.end(), [&](const std::string& tag) { return marks.Has(tag); });
  });
  Unreadable unreadable;
  ScanEvents events;
  events.listed = [&](LibraryFile&& file) {
    const bool pathMatches = search.PathMatches(file);
    if (library->Marks().empty() || std::none_of(file.voices.begin(), file.voices.end(), [&](const LibraryVoice& v) {
          return search.Matches(v, pathMatches);
        })) {
      return;
    }
    const std::vector<std::optional<SoundFingerprint>>* prints = library->PrintsOf(file);
    FilePrints read;
    if (!prints) {
      read = ReadFilePrints(file.path);
      if (!read.reason.empty()) return unreadable({file.relative, FoundFileReason(read.reason), false});
      store->KeepPrints(file.path, {read.stamp, read.prints});
      prints = &read.prints;
    }
    const FileLines write(file, json);
    std::string lines;
    for (const LibraryVoice& voice : file.voices) {
      if (!search.Matches(voice, pathMatches) || voice.number > prints->size()) continue;
      const std::optional<SoundFingerprint>& print = (*prints)[voice.number - 1];
      const SoundMarks* marks = print ? library->MarksOf(*print) : nullptr;
      if (!marks) continue;
      write.Append(lines, voice);
      if (json) {
        lines += ",\"tags\":[";
        for (std::size_t t = 0; t < marks->tags.size(); ++t) {
          if (t) lines += ',';
          lines += JsonString(marks->tags[t]);
        }
        lines += "],\"note\":" + JsonString(marks->note);
      }
      lines += write.End();
    }
    std::cout << lines;
  };
  events.unreadable = [&unreadable](const ScanProblem& problem) { unreadable(problem); };
  const ScanResult result = ScanFolder(Utf8Path(call.operands[0]), events);
  if (!result.folderError.empty()) return Refuse(EscapedPath(call.operands[0]) + ": " + result.folderError);
  try {
    store->Flush();
  } catch (const StoreError&) {  // a store that takes no edits lists as well
  }
  return unreadable.Exit();
}

int Find(const Invocation& call) {
  const std::string& folder = call.operands[0];
  const VoiceSearch search(call.operands.size() > 1 ? TypedText(call.operands[1]) : std::string());
  const bool json = call.Flag("json");
  const std::vector<std::string> wanted = call.Options("tag");
  if (!wanted.empty()) {
    if (call.Flag("same")) throw UsageError("--same and --tag cannot be given together");
    return FindTagged(call, wanted, search, json);
  }
  if (call.Flag("same")) return FindSame(folder, search, json);
  Unreadable unreadable;
  ScanEvents events;
  events.listed = [&](LibraryFile&& file) {
    const FileLines write(file, json);
    const bool pathMatches = search.PathMatches(file);
    std::string lines;
    for (const LibraryVoice& voice : file.voices) {
      if (!search.Matches(voice, pathMatches)) continue;
      write.Append(lines, voice);
      lines += write.End();
    }
    std::cout << lines;
  };
  events.unreadable = [&unreadable](const ScanProblem& problem) { unreadable(problem); };
  const ScanResult result = ScanFolder(Utf8Path(folder), events);
  if (!result.folderError.empty()) return Refuse(EscapedPath(folder) + ": " + result.folderError);
  return unreadable.Exit();
}

// N<TAB>NAME, a line for each of `voices`.
std::string VoiceLines(const Document& doc, const std::vector<std::size_t>& voices) {
  std::string out;
  for (const std::size_t n : voices) {
    AppendNumber(out, n);
    out += '\t';
    out += OutputName(VoiceName(doc.image, doc.index, n));
    out += '\n';
  }
  return out;
}

int Repeats(const Invocation& call) {
  const std::string& file = call.operands[0];
  Pane pane;
  if (!Load(file, pane, WaveData::Read)) return kRefused;
  const Document& doc = pane.doc;
  if (const std::string refusal = StructureRefusal(doc.image, doc.index); !refusal.empty()) {
    return Refuse(EscapedPath(file) + ": " + refusal);
  }
  std::cout << VoiceLines(doc, RepeatedVoices(SoundFile(doc)));
  return kOk;
}

int Missing(const Invocation& call) {
  KeepFreedMemory();  // the shapes of both files are built in buffers freed as the command ends
  // Both files as they are before they are mapped, so that a change meanwhile is found; each
  // read, checked and shaped on a thread of its own, the first refusal in the order of the
  // operands told.
  std::shared_ptr<DiskFile> watched[2];
  Pane panes[2];
  std::string refusals[2];
  std::optional<SoundFile> shapes[2];
  std::exception_ptr readFailures[2], shapeFailures[2];
  for (int i = 0; i < 2; ++i) {
    std::error_code openError;
    watched[i] = DiskFile::Open(Utf8Path(call.operands[i]), openError);
  }
  const auto read = [&](int i) {
    try {
      refusals[i] = LoadedWhole(call.operands[i], panes[i]);
    } catch (...) {
      readFailures[i] = std::current_exception();
      return;
    }
    try {
      if (refusals[i].empty()) shapes[i].emplace(SoundShapes(panes[i].doc));
    } catch (...) {
      shapeFailures[i] = std::current_exception();
    }
  };
  // The second file on a thread beside where one starts in time, else on this one after the first.
  InPieces(2, 1, 1, [&] { return [&](std::size_t i, std::size_t) { read(static_cast<int>(i)); }; });
  for (const std::exception_ptr& failure : readFailures) {
    if (failure) std::rethrow_exception(failure);
  }
  for (const std::string& refusal : refusals) {
    if (!refusal.empty()) return Refuse(refusal);
  }
  for (const std::exception_ptr& failure : shapeFailures) {
    if (failure) std::rethrow_exception(failure);
  }
  const std::vector<std::size_t> missing = MissingVoices(panes[0].doc, SameSoundsIn(*shapes[0], *shapes[1]));
  for (int i = 0; i < 2; ++i) {
    if (const std::error_code e = watched[i] ? watched[i]->Unchanged() : std::error_code()) {
      return Refuse(EscapedPath(call.operands[i]) + ": " + CannotBeRead(e));
    }
  }
  std::cout << VoiceLines(panes[0].doc, missing);
  return kOk;
}

constexpr std::string_view kFindFlags[] = {"json", "same"};
constexpr std::string_view kFindOptions[] = {"tag", kStoreOption};
constexpr std::string_view kFindRepeatable[] = {"tag"};

const Command kCommands[] = {
    {"find", "FOLDER [TEXT] [--same | --tag TAG...] [--json] [--db STORE]",
     "the voices of every YEP file under FOLDER, or those whose name or file contains TEXT (letters of any script"
     " without case) or whose codes begin with it;"
     " --same: a sixth field, FILE#N of the first voice listed that sounds the same, or - when no other listed voice"
     " does; --tag TAG (repeatable): only the voices whose sound has every TAG; --json: one JSON object a line."
     " A file or folder that cannot be read is named on stderr; the rest is listed, and the exit status is 1",
     1, 2, false, kFindOptions, kFindFlags, Find, kFindRepeatable},
    {"repeats",
     "FILE",
     "the voices of FILE that sound like an earlier voice of it: N, a tab and the name, a line each",
     1,
     1,
     false,
     {},
     {},
     Repeats},
    {"missing",
     "SRC TARGET",
     "the voices of SRC whose sound no voice of TARGET has, in SRC's order: N, a tab and the name, a line each"
     " (copied into TARGET, they make it hold every sound of SRC)",
     2,
     2,
     false,
     {},
     {},
     Missing},
};

}  // namespace

std::span<const Command> LibraryCommands() { return kCommands; }

}  // namespace quorvan::cli
