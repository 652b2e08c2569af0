// Windows: the arguments go to the program as one UTF-16 command line, quoted so that
// CommandLineToArgvW gives each of them back exactly.
#include <windows.h>

#include <string>
#include <thread>

#include "RunProgram.h"
#include "system/Utf8Path.h"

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

// The read end stays here; the write end is inherited by the program.
struct Pipe {
  HANDLE read = nullptr, write = nullptr;
  Pipe() {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    if (::CreatePipe(&read, &write, &inherit, 0)) ::SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
  }
  ~Pipe() {
    if (read) ::CloseHandle(read);
    if (write) ::CloseHandle(write);
  }
  void CloseWrite() {
    ::CloseHandle(write);
    write = nullptr;
  }
  // Everything the program writes, until it and every other writer are gone.
  std::string ReadAll() const {
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(read, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
    return text;
  }
};

}  // namespace

// The output goes through pipes rather than through files in the test's folder, which the
// program's end does not always release at once under Wine (a run then read no output).
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args) {
  const std::wstring exe = Utf8Path(program).wstring();
  std::wstring line = Quoted(exe);
  for (const std::string& a : args) line += L" " + Quoted(Utf8Path(a).wstring());
  Pipe out, err;
  STARTUPINFOW start{};
  start.cb = sizeof(start);
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
  start.hStdOutput = out.write;
  start.hStdError = err.write;
  PROCESS_INFORMATION process{};
  ProgramResult r;
  // Under Wine on a busy machine a start is now and then refused for no reason of the program's:
  // it is tried again a few times, and a start that never happens says why in place of stderr.
  bool started = false;
  for (int attempt = 0; attempt < 5 && !started; ++attempt) {
    if (attempt > 0) ::Sleep(100);
    started = ::CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process);
  }
  if (!started) {
    r.err = "the program could not be started (Windows error " + std::to_string(::GetLastError()) + ")";
    return r;
  }
  out.CloseWrite();
  err.CloseWrite();
  std::thread errors([&] { r.err = err.ReadAll(); });  // both at once: neither pipe fills up
  r.out = out.ReadAll();
  errors.join();
  DWORD code = 0;
  if (::WaitForSingleObject(process.hProcess, INFINITE) == WAIT_OBJECT_0 &&
      ::GetExitCodeProcess(process.hProcess, &code)) {
    r.exit = static_cast<int>(code);
  } else {
    r.err += "(the program's exit code could not be read: Windows error " + std::to_string(::GetLastError()) + ")";
  }
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return r;
}

}  // namespace quorvan::test
