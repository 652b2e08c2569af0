// Windows: the arguments go to the program as one UTF-16 command line, quoted so that
// CommandLineToArgvW gives each of them back exactly.
#include <windows.h>

#include "RunProgram.h"
#include "TempDir.h"
#include "app/Utf8Path.h"

namespace quorvan::test {
namespace {

// One argument in double quotes; backslashes are literal unless they stand before a quote.
std::wstring Quoted(const std::wstring& arg) {
  std::wstring q = L"\"";
  std::size_t backslashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    q.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    q += c;
  }
  q.append(backslashes * 2, L'\\');
  return q + L"\"";
}

HANDLE Inheritable(const std::filesystem::path& file) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return ::CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

}  // namespace

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& scratch) {
  const std::wstring exe = Utf8Path(program).wstring();
  std::wstring line = Quoted(exe);
  for (const std::string& a : args) line += L" " + Quoted(Utf8Path(a).wstring());
  const std::filesystem::path out = scratch / "stdout", err = scratch / "stderr";
  STARTUPINFOW start{};
  start.cb = sizeof(start);
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
  start.hStdOutput = Inheritable(out);
  start.hStdError = Inheritable(err);
  PROCESS_INFORMATION process{};
  ProgramResult r;
  if (::CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process)) {
    DWORD code = 0;
    if (::WaitForSingleObject(process.hProcess, INFINITE) == WAIT_OBJECT_0 && ::GetExitCodeProcess(process.hProcess, &code)) {
      r.exit = static_cast<int>(code);
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
  }
  ::CloseHandle(start.hStdOutput);
  ::CloseHandle(start.hStdError);
  const auto outBytes = ReadBytes(out), errBytes = ReadBytes(err);
  r.out.assign(outBytes.begin(), outBytes.end());
  r.err.assign(errBytes.begin(), errBytes.end());
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return r;
}

}  // namespace quorvan::test
