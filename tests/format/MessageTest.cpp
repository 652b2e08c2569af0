/*
 * Pins the English of the message catalogue and the way arguments are put into it. A message is an
 * id with arguments, which are messages themselves; English() turns the whole into one text, and
 * Filled() replaces %1, %2 and so on in a plain string. The first table is compared with
 * CatalogueIds(), so a new id needs a row here before the test passes. The last test follows a
 * message through Status, which gives back both the message and its text.
 */
#include <gtest/gtest.h>

#include <set>

#include "format/Message.h"
#include "format/Status.h"

namespace quorvan {
namespace {

// The English of every message, which the command line prints and scripts read: a text of
// the catalogue changed by mistake changes the output of every command that gives it.
TEST(Message, EveryIdKeepsItsEnglish) {
  // One row for each id. The arguments are marks such as <A> and <B>, so the expected text shows
  // where each one lands, and two arguments in swapped places would fail. Messages without
  // arguments have their limits, such as 1000 voices, written in the text itself.
  const struct {
    Message message;
    const char* english;
  } cases[] = {
      {Said(MessageId::Cancelled), "Cancelled."},
      {Said(MessageId::InFile, {Text("<A>"), Text("<B>")}), "<A>: <B>"},
      {Said(MessageId::SourceFile, {Text("<A>")}), "Source file: <A>"},
      {Said(MessageId::TargetFile, {Text("<A>")}), "Target file: <A>"},
      {Said(MessageId::VoiceNumbered, {Text("<A>"), Text("<B>")}), "Voice <A>: <B>"},
      {Said(MessageId::VoiceNamed, {Text("<A>"), Text("<B>"), Text("<C>")}), "Voice <A> (<B>): <C>"},
      {Said(MessageId::BadFile, {Text("<A>")}), "Bad file\n<A>"},
      {Said(MessageId::StructureDamaged, {Text("<A>")}), "The file's structure is damaged: <A>"},
      {Said(MessageId::CannotBeRead, {Text("<A>")}), "The file cannot be read.\n<A>."},
      {Said(MessageId::TooLargeToRead, {Text("<A>")}),
       "The file cannot be read.\nToo large for a YEP file: <A> bytes."},
      {Said(MessageId::NoMemoryToOpen, {Text("<A>"), Text("<B>")}),
       "Not enough memory to open <A> (needs about <B> MB)."},
      {Said(MessageId::NotSavedKept, {Text("<A>")}),
       "The file could not be saved: <A>.\nThe file on disk is unchanged."},
      {Said(MessageId::NotSavedNone, {Text("<A>")}), "The file could not be saved: <A>.\nNo file was written."},
      {Said(MessageId::NotAFolder), "Not a folder"},
      {Said(MessageId::NoFolder), "Its folder does not exist"},
      {Said(MessageId::NoNewFile, {Text("<A>")}), "No new file can be made in its folder: <A>"},
      {Said(MessageId::NoPermission, {Text("<A>")}), "No permission to write in <A>."},
      {Said(MessageId::LinkLoop), "It is a link that leads to itself"},
      {Said(MessageId::OwnerNotKept, {Text("<A>")}),
       "The file was saved, but it belongs to <A> now: only its owner or an administrator can keep a file's owner."},
      {Said(MessageId::WriteProtected), "Remove the write protection please."},
      {Said(MessageId::ChangedNothingWritten), "The file changed on disk since it was read; nothing was written."},
      {Said(MessageId::NoVoiceInFile, {Text("<A>")}), "There is no voice <A> in this file."},
      {Said(MessageId::NoVoiceToDelete, {Text("<A>")}), "There is no voice <A> to delete."},
      {Said(MessageId::NoVoiceToCopy, {Text("<A>")}), "There is no voice <A> to copy."},
      {Said(MessageId::NamedTwice, {Text("<A>")}), "Voice <A> is named twice."},
      {Said(MessageId::TargetVoicesFull), "The target file already holds 1000 voices."},
      {Said(MessageId::TargetEntriesFull), "The target file already holds 999 parameter entries."},
      {Said(MessageId::NoProgramFree),
       "The voice cannot be copied: every program number from 0 to 255 is taken for its bank in the target file."},
      {Said(MessageId::NoEntryWithCodes),
       "The voice cannot be copied: no parameter entry of the source file has its codes."},
      {Said(MessageId::Past4GiB), "The voice cannot be copied: the target file would grow past 4 GiB."},
      {Said(MessageId::TooManyWaves), "The voice cannot be copied: the target file would hold more than 32768 waves."},
      {Said(MessageId::HeaderIndexTooHigh),
       "The voice cannot be copied: the target file would need a sample header index above 65535."},
      {Said(MessageId::DamagedEntry),
       "The voice's parameter entry is damaged: an item does not name a wave of the source file."},
      {Said(MessageId::ControlInName),
       "A voice name cannot hold control characters such as a tab, a line end or an escape."},
      {Said(MessageId::MoveNotRising), "The voices to move must be listed in rising order."},
      {Said(MessageId::NoPlaceToMove, {Text("<A>")}), "There is no place <A> to move to."},
      {Said(MessageId::MsbRange), "MSB must be in range 0 to 127"},
      {Said(MessageId::LsbRange), "LSB must be in range 0 to 127"},
      {Said(MessageId::PcRange), "PC must be in range 1 to 128"},
      {Said(MessageId::AlreadyUsed), "Already Used."},
      {Said(MessageId::CodesNeedEntry),
       "The file already holds 999 parameter entries, the most it can hold. This voice shares its entry with another voice and would need one of its own, so its codes cannot be changed."},
      {Said(MessageId::NothingToConvert), "Nothing to convert."},
      {Said(MessageId::NothingToSave), "Nothing to save."},
      {Said(MessageId::FileTooBig), "File is too big."},
      {Said(MessageId::TagEmpty), "a tag cannot be empty"},
      {Said(MessageId::TagNotUtf8), "a tag must be UTF-8 text"},
      {Said(MessageId::TagTooLong, {Text("<A>")}), "a tag has at most <A> characters"},
      {Said(MessageId::TagControl), "a tag cannot hold a control character"},
      {Said(MessageId::TagComma), "a tag cannot hold a comma"},
      {Said(MessageId::LibraryFileUnreadable, {Text("<A>"), Text("<B>")}),
       "The file <A> cannot be read: <B>\nNothing was copied."},
      {Said(MessageId::LibraryFileNoVoiceFile, {Text("<A>"), Text("<B>")}),
       "The file <A> is no longer a voice file: <B>\nNothing was copied."},
      {Said(MessageId::LibraryFileChanged, {Text("<A>"), Text("<B>"), Text("<C>"), Text("<D>")}),
       "The file <A> changed since the library read it: voice <B> is no longer \"<C>\" (<D>).\nThe library now shows the file as it is; nothing was copied."},
  };
  // Collects the ids that have a row, for the comparison with the catalogue below.
  std::set<MessageId> pinned;
  for (const auto& c : cases) {
    // EXPECT rather than ASSERT, so one run reports all the texts that differ and still reaches
    // the check of the ids.
    EXPECT_EQ(English(c.message), c.english);
    pinned.insert(c.message.id);
  }
  const std::vector<MessageId> ids = CatalogueIds();
  // Equality works both ways: it fails for a catalogue id without a row and for a row whose id the
  // catalogue does not list. Sets ignore order, so rows may stand anywhere in the table.
  EXPECT_EQ(pinned, std::set<MessageId>(ids.begin(), ids.end()));
}

// Arguments are messages in turn, filled in one pass: an argument's own "%1" stays as it is,
// a number is its digits.
TEST(Message, ArgumentsNestAndAreFilledOnce) {
  // Two levels deep: a text inside the damage message, inside the source file message. The test
  // below wraps this in a third.
  const Message inner = Said(MessageId::SourceFile,
                             {Said(MessageId::StructureDamaged, {Text("Stray bytes follow the last sample header.")})});
  // The name holds "%1" on purpose. If the finished text were filled a second time, that mark
  // would take the first argument, 7, and the name would read "1007 Piano".
  EXPECT_EQ(
      English(Said(MessageId::VoiceNamed, {Number(7), Text("100%1 Piano"), inner})),
      "Voice 7 (100%1 Piano): Source file: The file's structure is damaged: Stray bytes follow the last sample header.");
  // Digits only, with no separator for thousands, since scripts read this text.
  EXPECT_EQ(English(Said(MessageId::NoVoiceInFile, {Number(1000)})), "There is no voice 1000 in this file.");
  // The second argument is the text "%2" and is not filled again. "%3" has no argument and stays
  // as written, so a missing argument shows in the output instead of vanishing.
  EXPECT_EQ(Filled("%1 and %2 of %3", {"a", "%2"}), "a and %2 of %3");
  // A percent sign is replaced only together with the number of an argument, and these count from
  // 1. So "100%," and "%0" stay, and the last sign remains behind the x that replaced "%1".
  EXPECT_EQ(Filled("100%, %0 and %1%", {"x"}), "100%, %0 and x%");
  // Without arguments the catalogue text comes out as it stands.
  EXPECT_EQ(English(Said(MessageId::TargetVoicesFull)), "The target file already holds 1000 voices.");
}

// A refusal keeps its message for the window beside the English for the command line.
TEST(Message, StatusKeepsTheMessageItsTextIsMadeOf) {
  const Message said = Said(MessageId::NoPlaceToMove, {Number(12)});
  const Status status = Status::Fail(said);
  // The message goes in whole, with its id and its argument 12. The status can therefore return an
  // equal message as well as the English made from it.
  EXPECT_EQ(status.said(), said);
  EXPECT_EQ(status.message(), "There is no place 12 to move to.");
}

}  // namespace
}  // namespace quorvan
