// Both programs carry the application manifest as their resource 1, and the system takes it.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "system/Utf8Path.h"
#include "tests/support/RunProgram.h"

namespace quorvan {
namespace {

// The program's manifest resource, 1 of type RT_MANIFEST (24); empty when it has none.
std::string ManifestOf(const std::string& program) {
  const HMODULE module =
      ::LoadLibraryExW(Utf8Path(program).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (module == nullptr) return {};
  std::string text;
  if (const HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
    const HGLOBAL loaded = ::LoadResource(module, found);
    const char* bytes = static_cast<const char*>(::LockResource(loaded));
    if (bytes != nullptr) text.assign(bytes, ::SizeofResource(module, found));
  }
  ::FreeLibrary(module);
  return text;
}

std::string FileText(const std::string& path) {
  std::ifstream in(Utf8Path(path), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Program {
  const char* exe;
  const char* manifest;  // the file the build made of it
};
constexpr Program kPrograms[] = {
    {QUORVAN_CLI_EXE, QUORVAN_CLI_MANIFEST},
#ifdef QUORVAN_GUI_EXE
    {QUORVAN_GUI_EXE, QUORVAN_GUI_MANIFEST},
#endif
};

TEST(Manifest, EachProgramCarriesItsManifestWithEverySetting) {
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(program.exe);
    const std::string manifest = ManifestOf(program.exe);
    EXPECT_EQ(manifest, FileText(program.manifest));
    for (
        const char* setting : {
            R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)",
            R"(<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>)",  // Windows 10 and 11
            R"(<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>)",
            R"(<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2</dpiAwareness>)",
            R"(<longPathAware xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">true</longPathAware>)",
            R"(<activeCodePage xmlns="http://schemas.microsoft.com/SMI/2019/WindowsSettings">UTF-8</activeCodePage>)",
            R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")",
        }) {
      EXPECT_NE(manifest.find(setting), std::string::npos) << setting;
    }
  }
}

// Of the settings, Wine shows the code page: a process started with the manifest has UTF-8
// as its ANSI code page (1252 or another without it). Windows' own scaling, the common
// controls and long paths show only on Windows itself.
TEST(Manifest, TheSystemGivesTheProcessUtf8AsItsCodePage) {
  const test::ProgramResult r = test::RunProgram(QUORVAN_MANIFEST_PROBE, {});
  EXPECT_EQ(r.exit, 0);
  EXPECT_EQ(r.out.substr(0, r.out.find_first_of("\r\n")), "65001");
}

}  // namespace
}  // namespace quorvan
