#include <gtest/gtest.h>

#include "app/OpenFile.h"
#include "app/SaveFile.h"
#include "app/Startup.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/TempDir.h"

namespace quorvan {
namespace {

Pane PaneOfLength(std::size_t length, const std::string& model) {
  Pane pane;
  pane.doc.image = FileImage(std::vector<Byte>(length));
  pane.doc.model = model;
  pane.PanePath = "/music/big.yep";
  return pane;
}

TEST(PrepareSave, RefusesWithoutPathAndAtTheSizeLimit) {
  struct Case {
    std::size_t length;
    const char* model;
    const char* refusal;  // nullptr: allowed
  };
  const Case cases[] = {
      {16777215, "PSR-S650", nullptr},  {16777216, "PSR-S650", kFileTooBig},
      {67108863, "PSR-A2000", nullptr}, {67108864, "PSR-A2000", kFileTooBig},
      {16777216, "DGX-650", nullptr},   {67108864, "DGX-650", kFileTooBig},
  };
  for (const auto& c : cases) {
    Pane pane = PaneOfLength(c.length, c.model);
    const Status status = PrepareSave(pane);
    if (c.refusal) {
      EXPECT_EQ(status.message(), c.refusal) << c.length << " " << c.model;
      EXPECT_EQ(pane.SavePath, "");
    } else {
      EXPECT_TRUE(status.ok()) << c.length << " " << c.model;
      EXPECT_EQ(pane.SavePath, "/music/big-new.yep");
    }
  }
  Pane cancelled = BlankPane("PSR-S650");
  cancelled.PanePath.clear();
  EXPECT_EQ(PrepareSave(cancelled).message(), kNothingToSave);
}

TEST(ProposedSaveName, DropsFourCharactersAndAddsNew) {
  EXPECT_EQ(ProposedSaveName("No name.yep"), "No name-new.yep");
  EXPECT_EQ(ProposedSaveName("/home/me/My voices.yep"), "/home/me/My voices-new.yep");
  EXPECT_EQ(ProposedSaveName("/home/me/voices.YEP1"), "/home/me/voices.-new.yep");
  EXPECT_EQ(ProposedSaveName("abc"), "-new.yep");
}

TEST(SaveDialog, CancelKeepsTheProposalAndChoiceDecidesTheNextStep) {
  test::TempDir dir;
  test::WriteText(dir / "exists.yep", "x");
  Pane pane = BlankPane("PSR-S650");
  ASSERT_TRUE(PrepareSave(pane).ok());
  EXPECT_EQ(pane.SavePath, "No name-new.yep");
  std::string lastPath = "/programs/";

  EXPECT_EQ(AfterSaveDialog(pane, lastPath, std::nullopt), SaveNext::Stop);
  EXPECT_EQ(pane.SavePath, "No name-new.yep");
  EXPECT_EQ(lastPath, "/programs/");

  const std::string exists = (dir / "exists.yep").string();
  EXPECT_EQ(AfterSaveDialog(pane, lastPath, exists), SaveNext::AskOverwrite);
  EXPECT_EQ(pane.SavePath, exists);
  EXPECT_EQ(lastPath, exists);

  const std::string fresh = (dir / "fresh").string();  // no extension is added
  EXPECT_EQ(AfterSaveDialog(pane, lastPath, fresh), SaveNext::Write);
  EXPECT_EQ(pane.SavePath, fresh);
}

Pane PaneWithVoices() {
  test::TestFile f;
  f.voices = {{"Piano", 1, 2, 3}, {"Organ", 4, 5, 6}};
  f.entries = {{1, 2, 3}, {4, 5, 6}};
  Pane pane;
  pane.doc = test::BuildDocument(f);
  return pane;
}

TEST(WritePaneFile, WritesExactlyTheImageAndReopensTheSame) {
  test::TempDir dir;
  Pane pane = PaneWithVoices();
  for (const char* name : {"new.yep", "new.yep"}) {  // the second time replaces the file
    pane.SavePath = (dir / name).string();
    ASSERT_TRUE(WritePaneFile(pane).ok());
    EXPECT_EQ(test::ReadBytes(dir / name), pane.doc.image.Bytes());
  }
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"new.yep"});
  Pane reopened;
  reopened.PanePath = pane.SavePath;
  ASSERT_TRUE(LoadPaneFile(reopened).ok());
  EXPECT_EQ(reopened.doc, pane.doc);
}

#ifndef _WIN32  // POSIX permission bits and symbolic links
TEST(WritePaneFile, KeepsPermissionsAndWritesThroughLinks) {
  test::TempDir dir;
  test::WriteText(dir / "real.yep", "old");
  std::filesystem::permissions(dir / "real.yep", std::filesystem::perms(0640));
  std::filesystem::create_symlink(dir / "real.yep", dir / "link.yep");
  Pane pane = PaneWithVoices();
  pane.SavePath = (dir / "link.yep").string();
  ASSERT_TRUE(WritePaneFile(pane).ok());
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.yep"));
  EXPECT_EQ(test::ReadBytes(dir / "real.yep"), pane.doc.image.Bytes());
  EXPECT_EQ(std::filesystem::status(dir / "real.yep").permissions(), std::filesystem::perms(0640));
}
#endif

TEST(WritePaneFile, CannotCreateGivesTheWriteProtectionMessage) {
  struct Case {
    const char* name;
    std::function<void(const test::TempDir&)> make;
  };
  const Case cases[] = {
      {"read-only file", [](const test::TempDir& d) {
         test::WriteText(d / "target.yep", "old");
         std::filesystem::permissions(d / "target.yep", std::filesystem::perms(0444));
       }},
      {"a directory", [](const test::TempDir& d) { std::filesystem::create_directory(d / "target.yep"); }},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    c.make(dir);
    const auto namesBefore = dir.Names();
    const auto bytesBefore = std::filesystem::is_regular_file(dir / "target.yep") ? test::ReadBytes(dir / "target.yep")
                                                                                 : std::vector<Byte>{};
    Pane pane = PaneWithVoices();
    pane.SavePath = (dir / "target.yep").string();
    EXPECT_EQ(WritePaneFile(pane).message(), kWriteProtected) << c.name;
    EXPECT_EQ(dir.Names(), namesBefore) << c.name;
    if (std::filesystem::is_regular_file(dir / "target.yep")) {
      EXPECT_EQ(test::ReadBytes(dir / "target.yep"), bytesBefore) << c.name;
    }
  }
  Pane pane = PaneWithVoices();
  test::TempDir dir;
  pane.SavePath = (dir / "no such folder" / "x.yep").string();
  EXPECT_EQ(WritePaneFile(pane).message(), kWriteProtected);
}

// The system's steps, with one of them failing as a full disk or an I/O error would.
class FailingSteps final : public SaveSteps {
 public:
  enum Step { kReplaceable, kCreate, kWrite, kSync, kClose, kRename, kNone };
  explicit FailingSteps(Step fail) : fail_(fail) {}

  std::error_code CheckReplaceable(const std::filesystem::path& t) override {
    return fail_ == kReplaceable ? Error(EACCES) : real_.CheckReplaceable(t);
  }
  std::error_code Create(const std::filesystem::path& temp, const std::filesystem::path& t) override {
    if (fail_ == kCreate) return Error(EROFS);
    created_ = temp;
    return real_.Create(temp, t);
  }
  std::error_code Write(std::span<const Byte> bytes) override {
    if (fail_ != kWrite) return real_.Write(bytes);
    (void)real_.Write(bytes.first(bytes.size() / 2));  // part of the bytes, then the disk is full
    return Error(ENOSPC);
  }
  std::error_code Sync() override { return fail_ == kSync ? Error(EIO) : real_.Sync(); }
  std::error_code Close() override {
    const std::error_code ec = real_.Close();
    return fail_ == kClose ? Error(EIO) : ec;
  }
  std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return fail_ == kRename ? Error(EXDEV) : real_.Rename(from, to);
  }
  void Remove(const std::filesystem::path& path) override { real_.Remove(path); }

  std::filesystem::path created_;

 private:
  static std::error_code Error(int e) { return {e, std::generic_category()}; }
  Step fail_;
  SaveSteps& real_ = SystemSaveSteps();
};

TEST(WritePaneFile, AFailureAtAnyStepLeavesTheOldFileAndNoTemporaryFile) {
  struct Case {
    FailingSteps::Step step;
    const char* message;  // part of the message
  };
  const Case cases[] = {
      {FailingSteps::kReplaceable, kWriteProtected},
      {FailingSteps::kCreate, kWriteProtected},
      {FailingSteps::kWrite, "No space left on device"},
      {FailingSteps::kSync, "Input/output error"},
      {FailingSteps::kClose, "Input/output error"},
      {FailingSteps::kRename, "cross-device"},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    const std::vector<Byte> old = {'E', 'V', 'H', 'D', 'o', 'l', 'd'};
    test::WriteBytes(dir / "voices.yep", old);
    Pane pane = PaneWithVoices();
    pane.SavePath = (dir / "voices.yep").string();
    FailingSteps steps(c.step);
    const Status status = WritePaneFile(pane, steps);
    ASSERT_FALSE(status.ok()) << c.step;
    EXPECT_NE(status.message().find(c.message), std::string::npos) << c.step << ": " << status.message();
    EXPECT_EQ(test::ReadBytes(dir / "voices.yep"), old) << c.step;
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"voices.yep"}) << c.step;
    if (c.step >= FailingSteps::kWrite) {
      EXPECT_EQ(steps.created_.parent_path(), dir.path()) << "the temporary file lies beside the target";
    }
  }
}

}  // namespace
}  // namespace quorvan
