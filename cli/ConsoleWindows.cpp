// Windows: argv holds the arguments in the ANSI code page, which cannot spell every file
// name, so they are taken as UTF-16 from the system instead. A console shows bytes in its
// OEM code page ("Café" would come out "Cafθ"), so text for a console goes to it as UTF-16
// through WriteConsoleW; redirected output is binary, since the C runtime's text mode would
// turn every "\n" into CR LF.
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <memory>

#include "Console.h"
#include "ConsoleBuffer.h"
#include "text/EscapedText.h"

namespace quorvan::cli {
namespace {

bool stdoutIsConsole = false;

std::string Utf8(const wchar_t* text) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string utf8(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
  utf8.pop_back();  // the terminating zero
  return utf8;
}

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode);
}

// The whole text to the console, in as many calls as it takes.
bool WriteConsole(HANDLE console, std::u16string_view text) {
  const std::wstring wide(text.begin(), text.end());
  std::size_t done = 0;
  while (done < wide.size()) {
    DWORD written = 0;
    const DWORD count = static_cast<DWORD>(std::min<std::size_t>(wide.size() - done, 8192));
    if (!::WriteConsoleW(console, wide.data() + done, count, &written, nullptr) || written == 0) {
      errno = EIO;
      return false;
    }
    done += written;
  }
  return true;
}

// `stream` writes to the console behind `handle` from here on. The buffer is never freed:
// the streams are flushed once more after every static object is gone.
void ToConsole(std::ostream& stream, HANDLE handle) {
  stream.flush();
  stream.rdbuf(new ConsoleBuffer([handle](std::u16string_view text) { return WriteConsole(handle, text); }));
}

}  // namespace

std::vector<std::string> Arguments(int, char**) {
  int count = 0;
  const std::unique_ptr<wchar_t*, HLOCAL (*)(HLOCAL)> wide(::CommandLineToArgvW(::GetCommandLineW(), &count),
                                                           [](HLOCAL p) { return ::LocalFree(p); });
  std::vector<std::string> args;
  for (int i = 1; wide && i < count; ++i) args.push_back(Utf8(wide.get()[i]));
  return args;
}

std::string TypedText(const std::string& operand) { return operand; }

void SetUpOutput() {
  ::_setmode(::_fileno(stdout), _O_BINARY);
  ::_setmode(::_fileno(stderr), _O_BINARY);
  const HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
  const HANDLE err = ::GetStdHandle(STD_ERROR_HANDLE);
  stdoutIsConsole = IsConsole(out);
  if (stdoutIsConsole) ToConsole(std::cout, out);
  if (IsConsole(err)) ToConsole(std::cerr, err);
}

std::string OutputName(std::string_view latin1) {
  return stdoutIsConsole ? EscapedNameUtf8(latin1) : EscapedName(latin1);
}

}  // namespace quorvan::cli
