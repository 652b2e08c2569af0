#pragma once
// The library window's figures of a copy before it is made: for the selected rows, what
// copying them adds to each pane and that file's size then, red at its limit, or why the copy
// would be refused, in the words of the main window's status line. The files of the
// selection are read whole for it, each once while it stays unchanged on disk and selected.
#include <map>
#include <string>
#include <vector>

#include "library/CopySource.h"
#include "library/LibraryFile.h"
#include "library/VoiceSearch.h"
#include "ShortenedLabel.h"

class QWidget;

namespace quorvan::ui {

class Quorvan;

// The selection's files are read for the figures up to this many bytes together.
inline constexpr std::uint64_t kFiguresReadLimit = 256u << 20;

class LibraryFigures {
 public:
  // The labels, made on `parent`; `window` holds the panes.
  LibraryFigures(QWidget* parent, const Quorvan& window);

  // One line each, shortened to the window's width (the whole text in the tooltip then).
  ShortenedLabel* selectionLabel;  // "2 voices selected:"
  ShortenedLabel* paneFigures[2];  // per pane, left and right

  // The figures of copying `refs` (rows of `files`, in the order shown) into either pane.
  void Show(const std::vector<LibraryFile>& files, const std::vector<VoiceRef>& refs);

 private:
  struct ReadFile {
    LibraryFile now;  // as the file was when read
    SourceDocument source;
  };
  // Its first line: the rest tells what the copy itself would tell.
  void ShowRefusal(const Message& refusal);

  const Quorvan& window_;
  std::map<std::string, ReadFile> read_;  // by path relative to the folder
};

}  // namespace quorvan::ui
