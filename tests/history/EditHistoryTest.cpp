// The history of edits: undo and redo over two panes, what a step keeps, a step abandoned
// half way, the unsaved-edits flag and the memory budget.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "history/EditHistory.h"
#include "ops/ConvertModel.h"
#include "ops/CopyVoice.h"
#include "ops/DeleteVoice.h"
#include "ops/RenameMove.h"
#include "tests/support/FileBuilder.h"

namespace quorvan {
namespace {

// A file of three voices, each on its own entry playing its own wave of `blockBytes`, on
// program numbers from `firstProgram`.
Document ThreeVoices(std::uint32_t blockBytes = 64, Byte firstProgram = 0) {
  test::TestFile f;
  for (int v = 0; v < 3; ++v) {
    const Byte pc = static_cast<Byte>(firstProgram + v);
    f.voices.push_back({"Voice " + std::to_string(v + 1), 0, 0, pc});
    f.entries.push_back({0, 0, pc, {static_cast<std::uint16_t>(v)}});
    f.waves.push_back({{test::TestHeader{{test::AddBlock(f, blockBytes, pc)}}}});
  }
  return test::BuildDocument(f);
}

// Runs `edit` on pane p's document between Begin and Commit.
template <typename Edit>
bool Record(EditHistory& history, int p, Document& doc, const RowSelection& before, const RowSelection& after,
            Edit edit) {
  history.Begin(doc);
  edit(doc);
  return history.Commit(p, doc, before, after);
}

TEST(EditHistory, UndoAndRedoOverBothPanesGiveTheDocumentsBackByteForByte) {
  EditHistory history;
  std::array<Document, 2> pane{ThreeVoices(), ThreeVoices()};
  const std::array<Document, 2> start = pane;

  const RowSelection deletedRows{{1, 2}, 2}, rowAfterDelete{{1}, 1}, renamedRow{{0}, 0};
  ASSERT_TRUE(Record(history, 0, pane[0], deletedRows, rowAfterDelete, [](Document& d) {
    ASSERT_TRUE(DeleteVoice(d, 3).ok());
    ASSERT_TRUE(DeleteVoice(d, 2).ok());
  }));
  const Document deleted = pane[0];
  ASSERT_TRUE(Record(history, 1, pane[1], renamedRow, renamedRow, [](Document& d) {
    bool changed = false;
    ASSERT_TRUE(RenameVoice(d, 1, "Renamed", changed).ok());
  }));
  const Document renamed = pane[1];
  EXPECT_EQ(history.UndoSteps(), 2u);

  ASSERT_EQ(history.UndoPane(), 1);
  EXPECT_EQ(history.Undo(pane[1]), renamedRow);
  EXPECT_EQ(pane[1], start[1]);
  ASSERT_EQ(history.UndoPane(), 0);
  EXPECT_EQ(history.Undo(pane[0]), deletedRows);
  EXPECT_EQ(pane[0], start[0]);
  EXPECT_FALSE(history.UndoPane());

  ASSERT_EQ(history.RedoPane(), 0);
  EXPECT_EQ(history.Redo(pane[0]), rowAfterDelete);
  EXPECT_EQ(pane[0], deleted);
  ASSERT_EQ(history.RedoPane(), 1);
  history.Redo(pane[1]);
  EXPECT_EQ(pane[1], renamed);
  EXPECT_FALSE(history.RedoPane());
}

// A step keeps what its edit changed, either way: a delete the bytes it removed, a copy the
// bytes it inserted once undone, a rename its few bytes; never the image.
TEST(EditHistory, AStepKeepsAboutWhatItsEditChangedGoingEitherWay) {
  constexpr std::size_t kBlock = 16384;
  constexpr std::size_t kSmall = 4096;  // a step's records, index and model text
  struct Case {
    const char* name;
    std::function<void(Document&)> edit;
    std::size_t keptAfterEdit, keptAfterUndo;  // at least these, and less than kSmall more
  } cases[] = {
      {"delete", [](Document& d) { ASSERT_TRUE(DeleteVoice(d, 2).ok()); }, kBlock, 0},
      {"copy", [](Document& d) { ASSERT_TRUE(CopyVoice(ThreeVoices(kBlock, 10), 1, d).ok()); }, 0, kBlock},
      {"rename",
       [](Document& d) {
         bool changed = false;
         ASSERT_TRUE(RenameVoice(d, 1, "Renamed", changed).ok());
       },
       0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditHistory history;
    Document doc = ThreeVoices(kBlock);
    ASSERT_GT(doc.image.Length(), 3 * kBlock);
    const Document before = doc;
    ASSERT_TRUE(Record(history, 0, doc, {}, {}, c.edit));
    const Document after = doc;
    EXPECT_GE(history.Bytes(), c.keptAfterEdit);
    EXPECT_LT(history.Bytes(), c.keptAfterEdit + kSmall);
    history.Undo(doc);
    EXPECT_EQ(doc, before);
    EXPECT_GE(history.Bytes(), c.keptAfterUndo);
    EXPECT_LT(history.Bytes(), c.keptAfterUndo + kSmall);
    history.Redo(doc);
    EXPECT_EQ(doc, after);
  }
}

TEST(EditHistory, AnAbortedStepPutsTheDocumentBackAndRecordsNothing) {
  EditHistory history;
  Document doc = ThreeVoices();
  const Document start = doc;
  history.Begin(doc);
  ASSERT_TRUE(DeleteVoice(doc, 1).ok());
  ASSERT_TRUE(CopyVoice(start, 3, doc).ok());
  ASSERT_TRUE(ConvertModel(doc).ok());
  history.Abort(doc);
  EXPECT_EQ(doc, start);
  EXPECT_EQ(doc.image.Journal(), nullptr);
  EXPECT_EQ(history.UndoSteps(), 0u);
  EXPECT_FALSE(history.Unsaved(0));

  // The next step records from the state put back.
  ASSERT_TRUE(Record(history, 0, doc, {}, {}, [](Document& d) { ASSERT_TRUE(DeleteVoice(d, 3).ok()); }));
  history.Undo(doc);
  EXPECT_EQ(doc, start);
}

TEST(EditHistory, AnEditWithoutChangeIsNoStepAndANewEditEndsTheRedoSteps) {
  EditHistory history;
  Document doc = ThreeVoices();
  EXPECT_FALSE(Record(history, 0, doc, {}, {}, [](Document&) {}));
  EXPECT_EQ(history.UndoSteps(), 0u);
  EXPECT_FALSE(history.Unsaved(0));

  ASSERT_TRUE(Record(history, 0, doc, {}, {}, [](Document& d) { ASSERT_TRUE(DeleteVoice(d, 1).ok()); }));
  ASSERT_TRUE(Record(history, 0, doc, {}, {}, [](Document& d) { ASSERT_TRUE(DeleteVoice(d, 1).ok()); }));
  history.Undo(doc);
  EXPECT_EQ(history.RedoSteps(), 1u);
  ASSERT_TRUE(Record(history, 0, doc, {}, {}, [](Document& d) { ASSERT_TRUE(MoveVoice(d, 1, 2).ok()); }));
  EXPECT_EQ(history.RedoSteps(), 0u);
  EXPECT_EQ(history.UndoSteps(), 2u);
  // Every step's memory is given back as it goes, the dropped redo step's included.
  history.Opened(0);
  EXPECT_EQ(history.Bytes(), 0u);
}

TEST(EditHistory, UnsavedFollowsTheSavedStateThroughUndoRedoSaveAndOpen) {
  EditHistory history;
  std::array<Document, 2> pane{ThreeVoices(), ThreeVoices()};
  auto del = [](Document& d) { ASSERT_TRUE(DeleteVoice(d, 1).ok()); };

  Record(history, 0, pane[0], {}, {}, del);
  EXPECT_TRUE(history.Unsaved(0));
  EXPECT_FALSE(history.Unsaved(1));
  history.Undo(pane[0]);
  EXPECT_FALSE(history.Unsaved(0));  // back where it started
  history.Redo(pane[0]);
  EXPECT_TRUE(history.Unsaved(0));

  history.Saved(0);
  EXPECT_FALSE(history.Unsaved(0));
  history.Undo(pane[0]);
  EXPECT_TRUE(history.Unsaved(0));  // the saved file has the delete
  history.Redo(pane[0]);
  EXPECT_FALSE(history.Unsaved(0));

  // Opening a file into pane 1 ends its steps only.
  Record(history, 1, pane[1], {}, {}, del);
  Record(history, 0, pane[0], {}, {}, del);
  Record(history, 1, pane[1], {}, {}, del);
  history.Undo(pane[1]);
  history.Opened(1);
  EXPECT_FALSE(history.Unsaved(1));
  EXPECT_TRUE(history.Unsaved(0));
  EXPECT_EQ(history.UndoSteps(), 2u);
  EXPECT_EQ(history.RedoSteps(), 0u);
  EXPECT_EQ(history.UndoPane(), 0);
}

TEST(EditHistory, TheOldestStepsGoWhenTheBudgetIsExceeded) {
  // Renames of voice 1 to names of one length: steps of one size.
  auto rename = [](const char* name) {
    return [name](Document& d) {
      bool changed = false;
      ASSERT_TRUE(RenameVoice(d, 1, name, changed).ok());
      ASSERT_TRUE(changed);
    };
  };
  Document probe = ThreeVoices();
  EditHistory measure;
  Record(measure, 0, probe, {}, {}, rename("AAAA"));
  const std::size_t step = measure.Bytes();
  ASSERT_GT(step, 0u);

  EditHistory history(2 * step + step / 2);
  Document doc = ThreeVoices();
  std::vector<Document> states{doc};
  for (const char* name : {"AAAA", "BBBB", "CCCC"}) {
    ASSERT_TRUE(Record(history, 0, doc, {}, {}, rename(name)));
    states.push_back(doc);
  }
  EXPECT_LE(history.Bytes(), 2 * step + step / 2);
  ASSERT_EQ(history.UndoSteps(), 2u);
  history.Undo(doc);
  EXPECT_EQ(doc, states[2]);
  history.Undo(doc);
  EXPECT_EQ(doc, states[1]);
  EXPECT_FALSE(history.UndoPane());  // the first step went: undo stops here
  EXPECT_TRUE(history.Unsaved(0));

  // A budget smaller than one step keeps none, and the pane still counts as edited.
  EditHistory tiny(1);
  Document other = ThreeVoices();
  EXPECT_TRUE(Record(tiny, 0, other, {}, {}, rename("AAAA")));
  EXPECT_EQ(tiny.UndoSteps(), 0u);
  EXPECT_EQ(tiny.Bytes(), 0u);
  EXPECT_TRUE(tiny.Unsaved(0));
}

}  // namespace
}  // namespace quorvan
