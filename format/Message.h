#pragma once
// What the core tells its user: a text of the catalogue below with its arguments. The command
// line prints a message in English (English()); the window writes the same message in the
// user's language from its id and its arguments, so that every text of the catalogue must have
// a window text of its own.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvan {

// Each message's id and English text; %1, %2 ... stand for its arguments, in order.
#define QUORVAN_MESSAGES(X)                                                                                          \
  X(Cancelled, "Cancelled.")                                                                                         \
  X(InFile, "%1: %2")                                                                                                \
  X(SourceFile, "Source file: %1")                                                                                   \
  X(TargetFile, "Target file: %1")                                                                                   \
  X(VoiceNumbered, "Voice %1: %2")                                                                                   \
  X(VoiceNamed, "Voice %1 (%2): %3")                                                                                 \
  X(BadFile, "Bad file\n%1")                                                                                         \
  X(StructureDamaged, "The file's structure is damaged: %1")                                                         \
  X(CannotBeRead, "The file cannot be read.\n%1.")                                                                   \
  X(TooLargeToRead, "The file cannot be read.\nToo large for a YEP file: %1 bytes.")                                 \
  X(NoMemoryToOpen, "Not enough memory to open %1 (needs about %2 MB).")                                             \
  X(NotSavedKept, "The file could not be saved: %1.\nThe file on disk is unchanged.")                                \
  X(NotSavedNone, "The file could not be saved: %1.\nNo file was written.")                                          \
  X(NotAFolder, "Not a folder")                                                                                      \
  X(NoFolder, "Its folder does not exist")                                                                           \
  X(NoNewFile, "No new file can be made in its folder: %1")                                                          \
  X(NoPermission, "No permission to write in %1.")                                                                   \
  X(LinkLoop, "It is a link that leads to itself")                                                                   \
  X(WriteProtected, "Remove the write protection please.")                                                           \
  X(OwnerNotKept,                                                                                                    \
    "The file was saved, but it belongs to %1 now: only its owner or an administrator can keep a file's owner.")     \
  X(ChangedNothingWritten, "The file changed on disk since it was read; nothing was written.")                       \
  X(NoVoiceInFile, "There is no voice %1 in this file.")                                                             \
  X(NoVoiceToDelete, "There is no voice %1 to delete.")                                                              \
  X(NoVoiceToCopy, "There is no voice %1 to copy.")                                                                  \
  X(NamedTwice, "Voice %1 is named twice.")                                                                          \
  X(TargetVoicesFull, "The target file already holds 1000 voices.")                                                  \
  X(TargetEntriesFull, "The target file already holds 999 parameter entries.")                                       \
  X(NoProgramFree,                                                                                                   \
    "The voice cannot be copied: every program number from 0 to 255 is taken for its bank in the target file.")      \
  X(NoEntryWithCodes, "The voice cannot be copied: no parameter entry of the source file has its codes.")            \
  X(Past4GiB, "The voice cannot be copied: the target file would grow past 4 GiB.")                                  \
  X(TooManyWaves, "The voice cannot be copied: the target file would hold more than 32768 waves.")                   \
  X(HeaderIndexTooHigh, "The voice cannot be copied: the target file would need a sample header index above 65535.") \
  X(DamagedEntry, "The voice's parameter entry is damaged: an item does not name a wave of the source file.")        \
  X(ControlInName, "A voice name cannot hold control characters such as a tab, a line end or an escape.")            \
  X(MoveNotRising, "The voices to move must be listed in rising order.")                                             \
  X(NoPlaceToMove, "There is no place %1 to move to.")                                                               \
  X(MsbRange, "MSB must be in range 0 to 127")                                                                       \
  X(LsbRange, "LSB must be in range 0 to 127")                                                                       \
  X(PcRange, "PC must be in range 1 to 128")                                                                         \
  X(AlreadyUsed, "Already Used.")                                                                                    \
  X(CodesNeedEntry,                                                                                                  \
    "The file already holds 999 parameter entries, the most it can hold. This voice shares its entry with another "  \
    "voice and would need one of its own, so its codes cannot be changed.")                                          \
  X(NothingToConvert, "Nothing to convert.")                                                                         \
  X(NothingToSave, "Nothing to save.")                                                                               \
  X(FileTooBig, "File is too big.")                                                                                  \
  X(TagEmpty, "a tag cannot be empty")                                                                               \
  X(TagNotUtf8, "a tag must be UTF-8 text")                                                                          \
  X(TagTooLong, "a tag has at most %1 characters")                                                                   \
  X(TagControl, "a tag cannot hold a control character")                                                             \
  X(TagComma, "a tag cannot hold a comma")                                                                           \
  X(LibraryFileUnreadable, "The file %1 cannot be read: %2\nNothing was copied.")                                    \
  X(LibraryFileNoVoiceFile, "The file %1 is no longer a voice file: %2\nNothing was copied.")                        \
  X(LibraryFileChanged,                                                                                              \
    "The file %1 changed since the library read it: voice %2 is no longer \"%3\" (%4).\nThe library now shows the "  \
    "file as it is; nothing was copied.")

enum class MessageId : std::uint8_t {
  Text,    // an argument as it is: a name, a path, the system's words, a detail of the file's bytes
  Number,  // a count or a number of bytes, which the window writes as the user's language does
#define QUORVAN_MESSAGE_ID(id, english) id,
  QUORVAN_MESSAGES(QUORVAN_MESSAGE_ID)
#undef QUORVAN_MESSAGE_ID
};

// Every id of the catalogue, for whoever must render each (Text and Number are not in it).
std::vector<MessageId> CatalogueIds();

struct Message {
  MessageId id = MessageId::Text;
  std::string text;           // Text: the text itself; Number: its decimal digits
  std::vector<Message> args;  // the catalogue's: %1, %2 ...

  bool operator==(const Message&) const = default;
};

inline Message Text(std::string text) { return {MessageId::Text, std::move(text), {}}; }
inline Message Number(std::uint64_t n) { return {MessageId::Number, std::to_string(n), {}}; }
inline Message Said(MessageId id, std::vector<Message> args = {}) { return {id, {}, std::move(args)}; }

// The id's English text, its arguments as %1, %2 ...
std::string_view EnglishText(MessageId id);

// `pattern` with each %1 ... %9 replaced by args[0] ... args[8] in one pass (an argument's
// own "%1" stays as it is); a %N without its argument stays too.
std::string Filled(std::string_view pattern, const std::vector<std::string>& args);

// The message in English: its text filled with its arguments in English.
std::string English(const Message& message);

}  // namespace quorvan
