/*
 * Puts figures worked out beforehand into one status line, without calculating any cost but the
 * other file's length after a copy. SelectionStatus wraps the delete and unplayed sentences around
 * the line from CopyStatus.
 */
#include "SelectionStatus.h"

#include "SizeText.h"
#include "format/Model.h"

namespace quorvan {

StatusLine CopyStatus(const SelectionFigures& f, std::string_view sep) {
  StatusLine line;
  // Tested first: a pending figure would otherwise read as a refusal.
  if (f.addedPending) {
    line.text = "Copy adds ...";
  } else if (f.added) {
    const std::uint64_t after = f.otherLength + *f.added;
    line.tooBig = after >= SizeLimit(f.otherModel);
    line.text = "Copy adds " + ShortSize(*f.added, sep) + ", " + std::string(f.otherSide) + " file then " +
                ShortSize(after, sep) + (line.tooBig ? ", too big to save." : ".");
  } else {
    line.text = "Copy is refused: " + f.refusal;
  }
  return line;
}

StatusLine SelectionStatus(const SelectionFigures& f, std::string_view sep) {
  StatusLine line;
  if (f.voices == 0) {
    line.text = "No voice selected.";
  } else {
    // The whole line is taken over, so tooBig survives when the text is rebuilt.
    line = CopyStatus(f, sep);
    line.text = std::to_string(f.voices) + (f.voices == 1 ? " voice" : " voices") + " selected: Delete frees " +
                ShortSize(f.freed, sep) + ". " + line.text;
  }
  if (f.unplayed > 0) {
    line.text += " Unplayed waves: " + ShortSize(f.unplayed, sep) + ".";
  }
  return line;
}

}  // namespace quorvan
