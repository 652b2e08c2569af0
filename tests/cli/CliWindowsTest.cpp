// quorvan-cli.exe on what only Windows has.
//
// A console window: the voice names (Latin-1 in the file) and the file names show in their
// own letters, not as bytes in the console's code page. The test gives itself a console and
// reads back what its screen shows; where no console can be made (Wine without a display),
// it says so and skips.
//
// `find` on a tree deeper than MAX_PATH lists the voices of its deepest files.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/support/FileBuilder.h"
#include "tests/support/LongTreeWindows.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace quorvan {
namespace {

// What the console's screen shows, row by row, without the blanks that end each row.
std::vector<std::wstring> ScreenRows(HANDLE screen) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  std::vector<std::wstring> rows;
  if (!::GetConsoleScreenBufferInfo(screen, &info)) return rows;
  for (SHORT y = 0; y < info.dwCursorPosition.Y; ++y) {
    std::wstring row(static_cast<std::size_t>(info.dwSize.X), L' ');
    DWORD got = 0;
    ::ReadConsoleOutputCharacterW(screen, row.data(), info.dwSize.X, COORD{0, y}, &got);
    row.resize(got);
    row.erase(row.find_last_not_of(L' ') + 1);
    rows.push_back(row);
  }
  return rows;
}

// Runs quorvan-cli.exe with its output and errors on `screen`, and waits for it.
void RunOnConsole(HANDLE screen, const std::wstring& args) {
  std::wstring line = L"\"" + Utf8Path(QUORVAN_CLI).wstring() + L"\" " + args;
  STARTUPINFOW start{};
  start.cb = sizeof(start);
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
  start.hStdOutput = screen;
  start.hStdError = screen;
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process));
  ::WaitForSingleObject(process.hProcess, INFINITE);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
}

TEST(CliConsole, ShowsVoiceNamesAndFileNamesInTheirOwnLetters) {
  test::TempDir dir;
  const auto folder = dir / "\xC3\x84rger \xD0\x9B\xD1\x8E\xD1\x82\xD0\xBD\xD1\x8F";  // Ärger Лютня
  std::filesystem::create_directories(folder);
  test::TestFile f;
  f.voices = {{"Caf\xE9 M\xFCller", 0, 112, 0}, {"\xC4rger", 0, 112, 1}};
  f.entries = {{0, 112, 0, {}}, {0, 112, 1, {}}};
  test::WriteBytes(folder / Utf8Path("\xE6\x97\xA5\xE6\x9C\xAC.yep"), test::BuildFile(f));  // 日本.yep

  ::FreeConsole();
  if (!::AllocConsole()) GTEST_SKIP() << "no console window can be made here";
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const HANDLE screen = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      &inherit, OPEN_EXISTING, 0, nullptr);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (screen == INVALID_HANDLE_VALUE || !::GetConsoleScreenBufferInfo(screen, &info)) {
    GTEST_SKIP() << "the console has no screen to read back here (under Wine it needs a display)";
  }
  ::SetConsoleScreenBufferSize(screen, COORD{200, 100});

  RunOnConsole(screen, L"list \"" + (folder / L"日本.yep").wstring() + L"\"");
  RunOnConsole(screen, L"info \"" + (folder / L"nichts.yep").wstring() + L"\"");
  const std::vector<std::wstring> rows = ScreenRows(screen);
  ::CloseHandle(screen);
  ::FreeConsole();
  std::string shown;
  for (const std::wstring& row : rows) shown += Utf8Text(std::filesystem::path(row)) + "\n";
  ASSERT_GE(rows.size(), 7u) << shown;  // the refusal may take more than one line
  EXPECT_EQ(rows[0], L"日本.yep");
  EXPECT_EQ(rows[4], L"000-112-001  Café Müller");
  EXPECT_EQ(rows[5], L"000-112-002  Ärger");
  EXPECT_TRUE(rows[6].starts_with((folder / L"nichts.yep").wstring() + L": ")) << shown;
}

TEST(CliFind, ListsTheVoicesOfFilesPastMaxPath) {
  test::TempDir dir;
  const std::filesystem::path root = dir / "tree";
  std::wstring deep;
  for (int i = 0; i < 6; ++i) deep += std::wstring(50, static_cast<wchar_t>(L'a' + i)) + L"\\";
  test::TestFile f;
  f.voices = {{"Deep", 0, 112, 0}};
  f.entries = {{0, 112, 0, {}}};
  test::MakeLongFile(root, deep + L"v.yep", test::BuildFile(f));
  test::MakeLongFile(root, L"top.yep", test::BuildFile(f));
  const test::ProgramResult r = test::RunProgram(QUORVAN_CLI, {"find", Utf8Text(root)});
  test::RemoveLongTree(test::Long(root));
  EXPECT_EQ(r.exit, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::string relative = Utf8Text(std::filesystem::path(deep).generic_wstring()) + "v.yep";
  EXPECT_TRUE(r.out.starts_with(relative + "\t1\t000-112-001\tDeep\t")) << r.out;
  EXPECT_NE(r.out.find("\ntop.yep\t1\t000-112-001\tDeep\t"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace quorvan
