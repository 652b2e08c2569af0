/*
 * Turns a message, which is an id with a text or nested arguments, into one string in the user's
 * language. Of answers plain texts and numbers itself. For other ids it first writes out each
 * argument by calling itself, then fills the results into the translated text that Pattern gives
 * for the id. Nothing is kept between calls, so the language in force at the call decides the
 * wording.
 */
#include "MessageText.h"

#include <QLocale>

#include "Controls.h"

namespace quorvan::ui {

// Each text stands as a literal inside tr, because Qt's translation tools collect only literals. A
// translation may move %1, %2 and so on about, but must keep their numbers, since arguments are
// matched by number.
QString MessageText::Pattern(MessageId id) {
  switch (id) {
    // Nothing here to translate, so tr is left out. Of returns before asking for these two
    // patterns.
    case MessageId::Text:
    case MessageId::Number:
      return QStringLiteral("%1");
    case MessageId::Cancelled:
      return tr("Cancelled.");
    case MessageId::InFile:
      // An argument can itself be a whole message: a text "a.yep" and Cancelled give "a.yep:
      // Cancelled."
      return tr("%1: %2");
    case MessageId::SourceFile:
      return tr("Source file: %1");
    case MessageId::TargetFile:
      return tr("Target file: %1");
    case MessageId::VoiceNumbered:
      return tr("Voice %1: %2");
    case MessageId::VoiceNamed:
      return tr("Voice %1 (%2): %3");
    case MessageId::BadFile:
      return tr("Bad file\n%1");
    case MessageId::StructureDamaged:
      return tr("The file's structure is damaged: %1");
    case MessageId::CannotBeRead:
      // The full stop after %1 belongs to this pattern, so a reason put in should end without one.
      return tr("The file cannot be read.\n%1.");
    case MessageId::TooLargeToRead:
      return tr("The file cannot be read.\nToo large for a YEP file: %1 bytes.");
    case MessageId::NoMemoryToOpen:
      return tr("Not enough memory to open %1 (needs about %2 MB).");
    case MessageId::NotSavedKept:
      return tr("The file could not be saved: %1.\nThe file on disk is unchanged.");
    case MessageId::NotSavedNone:
      return tr("The file could not be saved: %1.\nNo file was written.");
    case MessageId::NotAFolder:
      // Has no full stop, so that it fits inside a longer text: as %1 of NotSavedNone it gives
      // "The file could not be saved: Not a folder." and then the second line.
      return tr("Not a folder");
    case MessageId::NoFolder:
      return tr("Its folder does not exist");
    case MessageId::NoNewFile:
      return tr("No new file can be made in its folder: %1");
    case MessageId::NoPermission:
      return tr("No permission to write in %1.");
    case MessageId::LinkLoop:
      return tr("It is a link that leads to itself");
    case MessageId::WriteProtected:
      return tr("Remove the write protection please.");
    case MessageId::OwnerNotKept:
      return tr(
          "The file was saved, but it belongs to %1 now: only its owner or an administrator can keep a file's owner.");
    case MessageId::ChangedNothingWritten:
      return tr("The file changed on disk since it was read; nothing was written.");
    case MessageId::NoVoiceInFile:
      return tr("There is no voice %1 in this file.");
    case MessageId::NoVoiceToDelete:
      return tr("There is no voice %1 to delete.");
    case MessageId::NoVoiceToCopy:
      return tr("There is no voice %1 to copy.");
    case MessageId::NamedTwice:
      return tr("Voice %1 is named twice.");
    case MessageId::TargetVoicesFull:
      // The limit is part of the wording, not an argument: if it changes, this text and its
      // translations must change too. The same holds for the other limits and ranges written out
      // below.
      return tr("The target file already holds 1000 voices.");
    case MessageId::TargetEntriesFull:
      return tr("The target file already holds 999 parameter entries.");
    case MessageId::NoProgramFree:
      return tr(
          "The voice cannot be copied: every program number from 0 to 255 is taken for its bank in the target file.");
    case MessageId::NoEntryWithCodes:
      return tr("The voice cannot be copied: no parameter entry of the source file has its codes.");
    case MessageId::Past4GiB:
      return tr("The voice cannot be copied: the target file would grow past 4 GiB.");
    case MessageId::TooManyWaves:
      return tr("The voice cannot be copied: the target file would hold more than 32768 waves.");
    case MessageId::HeaderIndexTooHigh:
      return tr("The voice cannot be copied: the target file would need a sample header index above 65535.");
    case MessageId::DamagedEntry:
      return tr("The voice's parameter entry is damaged: an item does not name a wave of the source file.");
    case MessageId::ControlInName:
      return tr("A voice name cannot hold control characters such as a tab, a line end or an escape.");
    case MessageId::MoveNotRising:
      return tr("The voices to move must be listed in rising order.");
    case MessageId::NoPlaceToMove:
      return tr("There is no place %1 to move to.");
    case MessageId::MsbRange:
      return tr("MSB must be in range 0 to 127");
    case MessageId::LsbRange:
      return tr("LSB must be in range 0 to 127");
    case MessageId::PcRange:
      return tr("PC must be in range 1 to 128");
    case MessageId::AlreadyUsed:
      return tr("Already Used.");
    case MessageId::CodesNeedEntry:
      return tr(
          "The file already holds 999 parameter entries, the most it can hold. This voice shares its entry with another voice and would need one of its own, so its codes cannot be changed.");
    case MessageId::NothingToConvert:
      return tr("Nothing to convert.");
    case MessageId::NothingToSave:
      return tr("Nothing to save.");
    case MessageId::FileTooBig:
      return tr("File is too big.");
    case MessageId::TagEmpty:
      // The tag texts start in lower case and have no full stop, so they can follow a colon, as in
      // "Voice 3: a tag cannot be empty".
      return tr("a tag cannot be empty");
    case MessageId::TagNotUtf8:
      return tr("a tag must be UTF-8 text");
    case MessageId::TagTooLong:
      return tr("a tag has at most %1 characters");
    case MessageId::TagControl:
      return tr("a tag cannot hold a control character");
    case MessageId::TagComma:
      return tr("a tag cannot hold a comma");
    case MessageId::LibraryFileUnreadable:
      return tr("The file %1 cannot be read: %2\nNothing was copied.");
    case MessageId::LibraryFileNoVoiceFile:
      return tr("The file %1 is no longer a voice file: %2\nNothing was copied.");
    case MessageId::LibraryFileChanged:
      // Takes four arguments, more than any other pattern here. The quotation marks and brackets
      // are in the pattern, so the third and fourth come bare.
      return tr(
          "The file %1 changed since the library read it: voice %2 is no longer \"%3\" (%4).\nThe library now shows the file as it is; nothing was copied.");
  }
  // Reached only by an id without a case, which then shows as empty text. As the switch has no
  // default, a compiler that warns of unhandled enumerators can point such an id out.
  return {};
}

// The recursion ends at messages without arguments, and at Text and Number, whose arguments are
// not looked at.
QString MessageText::Of(const Message& message) {
  switch (message.id) {
    case MessageId::Text:
      // Returned as it stands, so a "%1" inside a name is not taken for a placeholder at this
      // level.
      return Q(message.text);
    case MessageId::Number: {
      QLocale locale;
      locale.setNumberOptions(QLocale::OmitGroupSeparator);  // as a voice number is written
      // The text is parsed and written anew for the locale's digits: "32768" stays without a
      // separator, and "007" becomes "7". Text that is empty, not a number or too large for 64
      // bits parses as 0.
      return locale.toString(QString::fromStdString(message.text).toULongLong());
    }
    default:
      break;
  }
  std::vector<std::string> args;
  args.reserve(message.args.size());
  // The order is kept, since the first argument fills %1. VoiceNumbered with the number 12 and
  // AlreadyUsed collects "12" and "Already Used.", which make "Voice 12: Already Used." in
  // English.
  for (const Message& arg : message.args) args.push_back(S(Of(arg)));
  return Q(Filled(S(Pattern(message.id)), args));
}

}  // namespace quorvan::ui
