// The sounds' marks on the command line: tag, note, tags. The marks are kept in the store
// (StoreAccess), keyed by the sounds' fingerprints; the YEP files are only read.
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>

#include "Command.h"
#include "StoreAccess.h"
#include "Support.h"
#include "files/AtomicWrite.h"
#include "system/Utf8Path.h"
#include "text/EscapedText.h"
#include "tags/FilePrints.h"
#include "tags/MarksJson.h"

namespace quorvan::cli {
namespace {

// The longest marks file imported.
constexpr std::uintmax_t kLongestMarksFile = 256 * 1024 * 1024;

// A note (well-formed UTF-8) escaped as names are: a tab "\t", a newline "\n", a backslash
// "\\", any other control character (C0, DEL, C1) "\xHH" for each of its bytes.
std::string EscapedNote(std::string_view note) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  // Writes one byte as two hex digits, high half first: 0x1B gives 1 and 11, so "\x1B".
  const auto hex = [&](std::string& out, unsigned char b) {
    out += "\\x";
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 0x0F]);
  };
  std::string out;
  for (std::size_t i = 0; i < note.size(); ++i) {
    const auto c = static_cast<unsigned char>(note[i]);
    if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\\') {
      // Doubled so that a backslash typed before an "n" does not read like an escaped newline.
      out += "\\\\";
    } else if (c < 0x20 || c == 0x7F) {
      hex(out, c);
    } else if (c == 0xC2 && i + 1 < note.size() && static_cast<unsigned char>(note[i + 1]) < 0xA0) {
      // In UTF-8 the C1 characters are 0xC2 followed by 0x80 to 0x9F, so both bytes are escaped:
      // U+0085 becomes "\xC2\x85". The ++i below consumes the second byte, which would otherwise
      // be copied raw on the next round.
      hex(out, c);
      hex(out, static_cast<unsigned char>(note[++i]));
    } else {
      // Other bytes pass unchanged, including those of longer characters. In well-formed UTF-8
      // 0xC2 is only ever a lead byte, so the test above cannot match in the middle of a
      // character.
      out.push_back(note[i]);
    }
  }
  return out;
}

// Turns a reason given by ReadFilePrints into a Refusal, so the commands go on only with prints
// that were read.
FilePrints LoadPrints(const std::string& file) {
  FilePrints prints = ReadFilePrints(Utf8Path(file));
  if (!prints.reason.empty()) throw Refusal(file + ": " + prints.reason);
  return prints;
}

// The fingerprints of the voices N[,N...] of FILE; Refusal for a number that is no voice of
// it or a voice without a sound.
std::vector<SoundFingerprint> PrintsOf(const FilePrints& prints, const std::string& list) {
  // One entry per number, in the order typed and with repeats kept: "3,3" gives two equal
  // fingerprints.
  std::vector<SoundFingerprint> sounds;
  for (std::size_t from = 0;;) {
    const std::size_t comma = list.find(',', from);
    // For "3,5" the first round takes "3" and moves to index 2, the second finds no comma and
    // takes the rest. After a trailing comma, `from` equals the length and the text is empty,
    // which Number refuses as a usage error.
    const std::string text = list.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    const std::size_t n = VoiceNumber(text, "N");
    // Zero must be caught before n - 1 is used as an index, because it would wrap to the largest
    // size_t.
    if (n == 0 || n > prints.prints.size()) throw Refusal("There is no voice " + text + " in this file.");
    if (!prints.prints[n - 1]) throw Refusal("Voice " + text + " has no parameter entry: there is no sound to mark.");
    sounds.push_back(*prints.prints[n - 1]);
    if (comma == std::string::npos) return sounds;
    from = comma + 1;
  }
}

// After a command that only reads the store: the file's fingerprints kept if the store
// takes them (a read-only store does not, which does not fail the command).
void KeepPrintsQuietly(SoundStore& store, const std::string& file, const FilePrints& prints) {
  // Both calls share the try, so a StoreError from either one is dropped.
  try {
    store.KeepPrints(Utf8Path(file), {prints.stamp, prints.prints});
    store.Flush();
  } catch (const StoreError&) {}
}

// The tags, the file and the voice numbers are checked before the store is opened, so a refused
// argument changes no marks. The operands are FILE, N and then the tags; begin() + 2 needs the
// lower count of 3 set in kCommands.
int Tag(const Invocation& call) {
  const std::vector<std::string> tags(call.operands.begin() + 2, call.operands.end());
  for (const std::string& tag : tags) {
    if (const std::string refusal = TagRefusal(tag); !refusal.empty())
      throw Refusal("\"" + tag + "\": " + refusal + ".");
  }
  const FilePrints prints = LoadPrints(call.operands[0]);
  const std::vector<SoundFingerprint> sounds = PrintsOf(prints, call.operands[1]);
  const auto store = OpenStore(call);
  // The stamp and the prints come from the same read of the file and are stored together under its
  // path.
  store->KeepPrints(Utf8Path(call.operands[0]), {prints.stamp, prints.prints});
  try {
    if (call.Flag("remove")) {
      store->RemoveTags(sounds, tags);
    } else {
      store->AddTags(sounds, tags);
    }
  } catch (const StoreError& e) {
    return Refuse(e.what());
  }
  return kOk;
}

int Note(const Invocation& call) {
  const std::string& text = call.operands[2];
  if (const std::string refusal = NoteRefusal(text); !refusal.empty())
    throw Refusal("The note was refused: " + refusal + ".");
  const FilePrints prints = LoadPrints(call.operands[0]);
  const std::vector<SoundFingerprint> sounds = PrintsOf(prints, call.operands[1]);
  // Counts the entries of the list, not different sounds, so "3,3" is refused as well. A number
  // that is no voice is reported first, by PrintsOf.
  if (sounds.size() != 1) throw UsageError("a note is given to one voice");
  const auto store = OpenStore(call);
  store->KeepPrints(Utf8Path(call.operands[0]), {prints.stamp, prints.prints});
  try {
    store->SetNote(sounds[0], text);
  } catch (const StoreError& e) {
    return Refuse(e.what());
  }
  return kOk;
}

// A StoreError from AllMarks is not caught here but by the try in Tags, which calls this.
int Export(SoundStore& store, const std::string& out) {
  const std::string json = MarksJson(store.AllMarks());
  // The span looks into `json` without copying it, so the string must live until the write
  // returns.
  const Status written =
      WriteFileAtomically(Utf8Path(out), std::span(reinterpret_cast<const Byte*>(json.data()), json.size()));
  if (!written.ok()) return Refuse(out + ": " + written.message());
  return kOk;
}

int Import(SoundStore& store, const std::string& in) {
  std::error_code ec;
  // The size is asked for before anything is read, so that an oversized file is refused without
  // being taken into memory. Exactly 268435456 bytes is still accepted.
  const std::uintmax_t size = std::filesystem::file_size(Utf8Path(in), ec);
  if (ec) return Refuse(in + ": cannot be read: " + ec.message() + ".");
  if (size > kLongestMarksFile)
    return Refuse(in + ": too large for a file of marks: " + std::to_string(size) + " bytes.");
  std::ifstream file(Utf8Path(in), std::ios::binary);
  const std::string json((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // A file that did not open has its fail bit set and gave an empty string; it is reported here as
  // unreadable instead of reaching the parser as bad JSON.
  if (!file.good() && !file.eof()) return Refuse(in + ": cannot be read.");
  std::string error;
  // The whole text is parsed before Merge is called, so a file with an error in it adds none of
  // its marks.
  const auto sounds = ParseMarksJson(json, error);
  if (!error.empty()) return Refuse(in + ": not a file of marks: " + error + ".");
  store.Merge(sounds);
  return kOk;
}

int Tags(const Invocation& call) {
  const std::optional<std::string> out = call.Option("export"), in = call.Option("import");
  // Counts what was given, and exactly one is allowed: FILE with --export makes 2 and nothing at
  // all makes 0, both refused. The operand range of 0 to 1 in kCommands cannot express this.
  if ((out ? 1 : 0) + (in ? 1 : 0) + call.operands.size() != 1)
    throw UsageError("give one of FILE, --export OUT.json, --import IN.json");
  if (out || in) {
    const auto store = OpenStore(call);
    try {
      // Exactly one of the two is set here, so when `out` is empty `in` can be dereferenced.
      return out ? Export(*store, *out) : Import(*store, *in);
    } catch (const StoreError& e) {
      return Refuse(e.what());
    }
  }
  const FilePrints prints = LoadPrints(call.operands[0]);
  const auto store = OpenStore(call);
  std::map<SoundFingerprint, SoundMarks> known;  // each sound looked up once
  std::string lines;
  try {
    for (std::size_t n = 1; n <= prints.prints.size(); ++n) {
      // Each line has two tabs whatever the voice holds: voice 3 with tags a and b and the note x
      // gives "3", "a,b" and "x", and a voice without a sound gives its number and two empty
      // columns.
      lines += std::to_string(n) + '\t';
      if (const auto& print = prints.prints[n - 1]) {
        // try_emplace inserts only a print not met before. If voices 1 and 4 share a sound, the
        // store is asked at voice 1 and voice 4 reuses the answer.
        auto [at, fresh] = known.try_emplace(*print);
        if (fresh) at->second = store->Marks(*print);
        for (std::size_t t = 0; t < at->second.tags.size(); ++t) {
          if (t) lines += ',';
          lines += at->second.tags[t];
        }
        lines += '\t' + EscapedNote(at->second.note);
      } else {
        lines += '\t';
      }
      lines += '\n';
    }
  } catch (const StoreError& e) {
    return Refuse(e.what());
  }
  // Printed only after every lookup succeeded, so a StoreError halfway leaves no partial list on
  // standard output.
  std::cout << lines;
  KeepPrintsQuietly(*store, call.operands[0], prints);
  return kOk;
}

constexpr std::string_view kStoreOptions[] = {kStoreOption};
constexpr std::string_view kTagFlags[] = {"remove"};
constexpr std::string_view kTagsOptions[] = {kStoreOption, "export", "import"};

// The two numbers of an entry are its least and greatest operand counts; std::size_t(-1), the
// largest value, leaves the tags of `tag` without a limit. Tag and Note index their operands
// without checking, so lowering a least count needs a check there.
const Command kCommands[] = {
    {"tag", "FILE N[,N...] TAG [TAG...] [--remove] [--db STORE]",
     "gives the sounds of those voices each TAG (1 to 40 characters of any script, no control character or comma;"
     " tags alike but for case are one, shown as first typed; \"favourite\" marks a favourite), or takes them off"
     " with --remove; the tags follow the sound into every file, name and code",
     3, std::size_t(-1), false, kStoreOptions, kTagFlags, Tag},
    {"note",
     "FILE N TEXT [--db STORE]",
     "sets the note of the sound of voice N (up to 2000 characters); an empty TEXT removes it",
     3,
     3,
     false,
     kStoreOptions,
     {},
     Note},
    {"tags",
     "FILE | --export OUT.json | --import IN.json [--db STORE]",
     "each voice of FILE as N, its sound's tags joined by commas in case-folded order and its note escaped as names"
     " are, tab-separated, a line each; --export: every sound's tags and note as JSON (the fingerprint in hex);"
     " --import: adds such a file's marks (tags united, a note kept where the sound has none)",
     0,
     1,
     false,
     kTagsOptions,
     {},
     Tags},
};

}  // namespace

// The span points into a table with static storage, so it stays valid after the return.
std::span<const Command> TagCommands() { return kCommands; }

}  // namespace quorvan::cli
