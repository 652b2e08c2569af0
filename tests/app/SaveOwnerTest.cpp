// Saving a file that belongs to another user: the new file keeps the old one's permissions,
// its group where the saver belongs to it, and its owner where the system allows; where it
// does not, the save tells whom the file belongs to now. The saver is a child process that
// becomes "nobody" (a member of the group "users", 100), the file's owner another user.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "app/SaveFile.h"
#include "tests/support/AsNobody.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/TempDir.h"

namespace quorvan {
namespace {

constexpr uid_t kOtherUser = 1000;
constexpr gid_t kUsers = 100, kStaff = 50;
const std::string kNowNobody =
    "The file was saved, but it belongs to nobody now: only its owner or an administrator can keep a file's owner.";

TEST(SaveOwner, TheGroupAndModeStayAndALostOwnerIsNamed) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give the files their owners";
  struct Case {
    const char* name;
    bool asNobody;  // else the save runs as root
    uid_t owner;
    gid_t group;
    mode_t mode;
    uid_t ownerAfter;
    gid_t groupAfter;
    std::string notice;
  };
  const Case cases[] = {
      {"a member of the file's group saves", true, kOtherUser, kUsers, 0660, test::kNobody, kUsers, kNowNobody},
      {"a saver outside the file's group", true, kOtherUser, kStaff, 0666, test::kNobody, test::kNobody, kNowNobody},
      {"the owner saves", true, test::kNobody, kUsers, 0640, test::kNobody, kUsers, ""},
      {"root saves", false, kOtherUser, kStaff, 0604, kOtherUser, kStaff, ""},
  };
  const std::vector<Byte> saved = test::BuildFile(test::TestFile{.voices = {{"Piano"}}, .entries = {{}}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);  // the saver makes its new file there
    const std::filesystem::path file = dir / "shared.yep";
    test::WriteText(file, "old");
    ASSERT_EQ(::chown(file.c_str(), c.owner, c.group), 0);
    ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
    const auto save = [&] {
      Pane pane;
      pane.doc = test::ParseDocument(saved);
      pane.SavePath = file.string();
      std::optional<Message> notice;
      const Status status = WritePaneFile(pane, SystemSaveSteps(), false, &notice);
      return status.ok() ? (notice ? English(*notice) : "") : "refused: " + status.message();
    };
    EXPECT_EQ(c.asNobody ? test::AsNobody(save, {kUsers}) : save(), c.notice);
    struct stat after;
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(test::ReadBytes(file), saved);
    EXPECT_EQ(after.st_uid, c.ownerAfter);
    EXPECT_EQ(after.st_gid, c.groupAfter);
    EXPECT_EQ(after.st_mode & 07777, c.mode);
  }
}

}  // namespace
}  // namespace quorvan
