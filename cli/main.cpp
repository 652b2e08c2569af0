// quorvan-cli: the Quorvan core on the command line.
#include <algorithm>
#include <exception>
#include <iostream>
#include <new>

#include "Command.h"
#include "Console.h"
#include "StandardOutput.h"
#include "files/FileLock.h"
#include "files/ReadYepFile.h"
#include "system/Utf8Path.h"
#include "text/EscapedText.h"

namespace quorvan::cli {
namespace {

// PrintHelp, PrintCommandHelp, Failed and Run take the name from here, but the copy example inside
// the help text and the two handlers in main spell it out, so a change of name has to touch those
// places too.
constexpr std::string_view kProgram = "quorvan-cli";

// The caller chooses the stream: Run passes std::cout when help was asked for, and std::cerr when
// the command is missing or unknown, so that a pipe reading standard output gets no help text in
// place of data.
void PrintHelp(std::ostream& out, const std::vector<Command>& commands) {
  out << "Usage: " << kProgram << " COMMAND ARGUMENTS\n"
      << "  or:  " << kProgram << " --help | --version | COMMAND --help\n\n"
      << "Voice numbers count from 1 as listed. A command that writes OUT (which may be the\n"
      << "input file) writes it only when it succeeds. Exit codes: 0 done, 1 refused, 2 usage.\n"
      << "Operands that begin with '-' follow a \"--\".\n\nCommands:\n";
  // The list is built from the same command table that Run dispatches on, so a new entry appears
  // here without an edit. Its usage and summary are printed as they stand, in the table's order.
  for (const Command& c : commands) {
    out << "  " << c.name << ' ' << c.usage << "\n      " << c.summary << '\n';
  }
  // From here on the text is fixed prose about what the commands promise, so a change to their
  // behaviour needs a matching edit here. The one inserted value is kLongestReadable; the 64 MiB
  // and 16 MiB beside it are typed by hand and do not follow that constant.
  out << "\nOutput:\n"
      << "  File names and voice names, in every output line and message, are written so that none\n"
      << "  can end a line, split a field or send the terminal a control sequence: a tab as \\t, a\n"
      << "  newline as \\n, a backslash as \\\\, any other control character (C0, DEL, C1) and each\n"
      << "  byte of a file name that is not UTF-8 or turns the text's direction (U+202A-U+202E,\n"
      << "  U+2066-U+2069) as \\xHH. Voice names are Latin-1, a byte a letter;\n"
      << "  file names are UTF-8. (On Windows, where no file name holds a backslash or a control\n"
      << "  character, the backslashes between folders stay as they are.)\n"
      << "  Output to a file or a pipe is these bytes, each line ending in LF alone. On Windows, a\n"
      << "  Command Prompt or other console window is given the same text as Unicode, voice names\n"
      << "  and file names in their own letters, each line ending in CR LF.\n"
      << "  find --json writes ASCII only, one object a line with the keys \"file\", \"number\",\n"
      << "  \"codes\", \"name\" and \"freed\": a voice name's Latin-1 letters as Unicode (byte E9 is\n"
      << "  \"\\u00e9\"); a file name that is not UTF-8 has U+FFFD for each stray byte, and all its\n"
      << "  bytes as hex digits in \"file_hex\".\n"
      << "  find --same adds \"same\": FILE#N as a string, or null; FILE as \"file\" gives it, and\n"
      << "  when that is no UTF-8, its bytes in \"same_file_hex\" as \"file_hex\" gives them.\n"
      << "\nNames typed:\n"
      << "  A NAME (rename) and a TEXT (find) are read in the locale's encoding (LC_ALL, LC_CTYPE,\n"
      << "  LANG; UTF-8 unless they name another; on Windows the command line as typed). A voice name\n"
      << "  is stored in Latin-1: a letter outside it is refused, naming it; of a longer name the\n"
      << "  first 16 letters are kept, and a line on stderr says so. Bytes that are no text in that\n"
      << "  encoding are taken as Latin-1 letters, a byte each.\n"
      << "\nSame sound (find --same, repeats, missing, list --csv):\n"
      << "  Two voices sound the same when, each taken as a copy into a PSR-S650 file would give it\n"
      << "  (the sample headers of a PSR-A2000 file converted as that copy converts them):\n"
      << "  - their parameter blocks are equal but for the name, the codes and the model bytes;\n"
      << "  - both have a parameter entry, equal byte for byte but for its codes and the wave\n"
      << "    number of each item;\n"
      << "  - item by item they play waves of as many sample headers, each equal but for its links\n"
      << "    and block addresses, and the wave data blocks of each header are equal in length\n"
      << "    and in every byte.\n"
      << "  A voice without a parameter entry is never the same as another. Voices whose 128-bit\n"
      << "  fingerprints agree are compared byte for byte before they count as the same. find\n"
      << "  --same reads every file whole, once, and names in its sixth field only voices it lists.\n"
      << "  missing SRC TARGET lists what copy SRC N,... TARGET needs to make TARGET hold every\n"
      << "  sound of SRC (a voice without a parameter entry has no sound to miss, and is never listed):\n"
      << "    quorvan-cli copy SRC $(quorvan-cli missing SRC TARGET | cut -f1 | paste -sd,) TARGET -o OUT\n"
      << "\nExtract:\n"
      << "  extract SRC N,... -o OUT writes exactly the bytes of new --model M -o BLANK followed by\n"
      << "  copy SRC N,... BLANK -o OUT, M being --model or SRC's model; a refused copy writes nothing.\n"
      << "\nVoice table (list --csv):\n"
      << "  CSV as RFC 4180 has it, for spreadsheet programs: UTF-8 with a byte order mark, lines\n"
      << "  ended by CR LF, a header row, then a row per voice with the columns Number, MSB, LSB, PC\n"
      << "  (from 1, as the list shows it), Name, Frees (bytes: what deleting the voice alone frees)\n"
      << "  and Same sound as (the first other voice of the file that sounds the same, or empty). A\n"
      << "  field with a comma, a double quote or a line end is quoted, its quotes doubled. Voice\n"
      << "  names are written as UTF-8, a control character other than a tab or a line end as U+FFFD.\n"
      << "  The editor's Export Voice List writes the same CSV, or the table as an HTML page.\n"
      << "\nTags and notes (tag, note, tags, find --tag):\n"
      << "  Marks belong to a sound, not to a file: a tag given to one voice shows on every voice that\n"
      << "  sounds the same (as find --same and repeats tell), in any file, under any name or codes.\n"
      << "  They are kept in an SQLite store, never in the YEP files: --db STORE, else\n"
      << "  $XDG_DATA_HOME/Quorvan/sounds.sqlite (~/.local/share/Quorvan/sounds.sqlite;\n"
      << "  %APPDATA%\\Quorvan\\sounds.sqlite on Windows). Each command is saved whole or not at all,\n"
      << "  and several programs may use the store at once. A store that is damaged or no SQLite\n"
      << "  database is moved aside as sounds.sqlite.damaged-YYYYMMDD-HHMMSS and a new one started;\n"
      << "  once a day it is copied to sounds.sqlite.backup-YYYYMMDD beside it (the last 3 kept).\n"
      << "  tags --export writes {\"sounds\":[...]}, one object a line: \"sound\" (the 128-bit\n"
      << "  fingerprint, 32 hex digits), \"tags\" and \"note\". find --tag --json adds \"tags\" and\n"
      << "  \"note\" to each line.\n"
      << "\nFiles:\n"
      << "  Only regular files are read or replaced: a folder, a FIFO, a device or a socket as FILE\n"
      << "  or OUT is refused at once, and so is a link that leads to no file. A file longer than\n"
      << "  " << kLongestReadable << " bytes (the 64 MiB a file may hold, and 16 MiB) is refused by its length\n"
      << "  before it is read. OUT is written to a new file that only its owner can read until it is\n"
      << "  complete, which then takes OUT's place and permissions in one rename; a command ended\n"
      << "  by SIGINT, SIGTERM or SIGHUP leaves no part of it behind. When OUT is the file that was\n"
      << "  read and another program changed it meanwhile, nothing is written. Writers of one file\n"
      << "  take turns: a command holds a lock on OUT from before it reads to after it replaced it,\n"
      << "  and so does the window while it saves; another writer waits, then reads the new file.\n"
      << "  Since a save replaces the file, another hard link of it keeps the old bytes. The new file\n"
      << "  keeps the old one's permissions, its group where the saver belongs to that group, and\n"
      << "  its owner where the system allows (root, or the owner saving); where it does not, the\n"
      << "  file is saved all the same and a line on stderr names its new owner.\n";
}

// Serves both COMMAND --help, on std::cout, and the reminder after a usage error, on std::cerr.
void PrintCommandHelp(std::ostream& out, const Command& c) {
  out << "usage: " << kProgram << ' ' << c.name << ' ' << c.usage << '\n' << c.summary << '\n';
}

// A command that ended with an exception: what failed, exit 1.
int Failed(const Command& command, std::string_view what) {
  // The text may come from an exception that quotes a path, so it goes through EscapedPath like
  // the other messages. The full stop is added here, which is why callers pass the reason without
  // one.
  std::cerr << kProgram << ' ' << command.name << ": the command failed: " << EscapedPath(what) << ".\n";
  return kRefused;
}

// Splits the arguments behind the command name; UsageError for anything the command does
// not take.
Invocation Split(const Command& command, const std::vector<std::string>& args) {
  // One pass from left to right fills the result, and the counts are checked after it, so a bad
  // option is reported before a missing operand. For copy, the arguments "a.yep" "3,1" "b.yep"
  // "-o" "c.yep" give three operands and c.yep as out.
  Invocation call;
  // Set by the first "--" and not cleared again: whatever follows is an operand, even "-o" or a
  // second "--".
  bool operandsOnly = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // A lone "-" and an empty argument count as operands. Something like "-1" does not: it matches
    // no branch below and ends as an unknown option unless a "--" came before it.
    if (operandsOnly || a == "-" || a.empty() || a[0] != '-') {
      call.operands.push_back(a);
    } else if (a == "--") {
      operandsOnly = true;
    } else if (a == "-o") {
      // Only the separate form "-o OUT" is known; "-oOUT" falls through to the unknown option
      // error.
      if (!command.writes) throw UsageError("this command writes no file");
      if (call.out) throw UsageError("-o given twice");
      // The bounds test comes first because it guards the read of the next element.
      if (i + 1 == args.size() || args[i + 1].empty()) throw UsageError("-o needs a file name");
      // Stepping i past the file name keeps the loop from taking it for an operand as well.
      call.out = args[++i];
    } else if (a.starts_with("--")) {
      // For "--model=PSR-S650" the '=' is at 7, so the name is the 5 characters from position 2,
      // "model", and the value starts at 8. Without '=' the name runs to the end of the argument.
      const auto eq = a.find('=');
      const std::string name = a.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
      // A flag takes no value, so the form with '=' skips this test and is looked up among the
      // options instead.
      if (eq == std::string::npos &&
          std::find(command.flags.begin(), command.flags.end(), name) != command.flags.end()) {
        // Giving a flag twice is no error; it is stored once.
        if (!call.Flag(name)) call.flags.push_back(name);
        continue;
      }
      // This test comes before the one for repeatable, so a repeatable option must be listed in
      // the command's options too.
      if (std::find(command.options.begin(), command.options.end(), name) == command.options.end()) {
        throw UsageError("unknown option " + a);
      }
      const bool repeatable =
          std::find(command.repeatable.begin(), command.repeatable.end(), name) != command.repeatable.end();
      // Refused rather than letting one value silently win over the other.
      if (!repeatable && call.Option(name)) throw UsageError("--" + name + " given twice");
      // The value is everything behind the first '=', so it may be empty, contain another '=' or
      // begin with "--". The form with a space cannot give a value that begins with "--".
      if (eq != std::string::npos) {
        call.options.emplace_back(name, a.substr(eq + 1));
      } else if (i + 1 < args.size() && args[i + 1] != "-o" && !args[i + 1].starts_with("--")) {
        call.options.emplace_back(name, args[++i]);  // not -o or another option, which would be taken for it
      } else {
        throw UsageError("--" + name + " needs a value");
      }
    } else {
      throw UsageError("unknown option " + a);
    }
  }
  // Both bounds are inclusive: a command with 2 and 2, such as delete, takes exactly two operands.
  // Handlers rely on this when they index the operands without a check of their own.
  if (call.operands.size() < command.minOperands) throw UsageError("missing arguments");
  if (call.operands.size() > command.maxOperands) throw UsageError("too many arguments");
  // Because of this test a command that writes can dereference call.out without looking.
  if (command.writes && !call.out) throw UsageError("-o OUT is missing");
  return call;
}

int Run(const std::vector<std::string>& args) {
  // Must outlive the rest of the function, since `command` below is an iterator into it.
  const std::vector<Command> commands = AllCommands();
  // Without a "--" this is args.end(), and the whole line is searched for the flags below.
  const auto operandEnd = std::find(args.begin(), args.end(), "--");
  // Stopping at "--" lets an operand be spelled "--help" or "--version". The end of the searched
  // range, not args.end(), is what std::find returns for a flag that is absent.
  auto has = [&](std::string_view flag) { return std::find(args.begin(), operandEnd, flag) != operandEnd; };
  // Tested before the command is looked up, so it works with any command or none, and wins over
  // --help.
  if (has("--version")) {
    std::cout << kProgram << ' ' << QUORVAN_VERSION << '\n';
    return kOk;
  }
  // The command must be the first argument and match in full. The test for empty args guards the
  // read of args[0].
  const auto command = args.empty() ? commands.end()
                                    : std::find_if(commands.begin(), commands.end(),
                                                   [&](const Command& c) { return c.name == args[0]; });
  // Handled before Split, so "delete --help" prints its usage instead of complaining about missing
  // arguments. With an unknown command the general help is printed and the exit code is still kOk.
  if (has("--help") || has("-h")) {
    if (command == commands.end()) {
      PrintHelp(std::cout, commands);
    } else {
      PrintCommandHelp(std::cout, *command);
    }
    return kOk;
  }
  // Without any arguments there is nothing to quote, so only the help is printed; the exit code is
  // kUsage either way.
  if (command == commands.end()) {
    if (!args.empty()) std::cerr << kProgram << ": unknown command \"" << EscapedPath(args[0]) << "\"\n\n";
    PrintHelp(std::cerr, commands);
    return kUsage;
  }
  // An exception leaves this block before its handler runs, so `writing` is already destroyed when
  // the message is printed. The handler for std::bad_alloc has to stand before the one for
  // std::exception, its base class, or it would not be reached.
  try {
    // Skips the command name. args cannot be empty here, because a command was found from args[0].
    const Invocation call = Split(*command, std::vector<std::string>(args.begin() + 1, args.end()));
    // OUT stays locked from before the command reads it (when it is an input) until after it
    // is replaced, so that another writer of it waits and then reads what this one wrote.
    const FileLock writing = call.out ? FileLock::Acquire(Utf8Path(*call.out)) : FileLock();
    return command->run(call);
  } catch (const UsageError& e) {
    // A usage error is one line that may quote what was typed.
    std::cerr << kProgram << ' ' << command->name << ": " << EscapedPath(e.what()) << '\n';
    // The usage follows the error, so the expected arguments are on screen next to what was wrong.
    PrintCommandHelp(std::cerr, *command);
    return kUsage;
  } catch (const Refusal& e) {
    // Printed without the program and command name in front, unlike the other failures: the
    // refusal's text has to make sense alone.
    std::cerr << EscapedPath(e.what()) << '\n';
    return kRefused;
  } catch (const std::bad_alloc&) {
    return Failed(*command, "not enough memory");
  } catch (const std::exception& e) {
    return Failed(*command, e.what());
  } catch (...) {
    // Catches what does not derive from std::exception; main has no such handler, so it would
    // otherwise end the program through std::terminate.
    return Failed(*command, "an unknown error");
  }
}

}  // namespace
}  // namespace quorvan::cli

// The two set-up calls come before anything can be printed, and each path, help and failures
// included, leaves through CheckedOutput, whose result is the exit code of the process.
int main(int argc, char** argv) {
  quorvan::cli::SetUpOutput();
  quorvan::cli::KeepOutputErrors();
  // Starts as kRefused so that an exception caught below, which skips the assignment, still ends
  // in a failing exit code.
  int exit = quorvan::cli::kRefused;
  try {
    // Run deals with what a command throws. The handlers here are for the rest: reading the
    // arguments, building the command table, or printing help and version.
    exit = quorvan::cli::Run(quorvan::cli::Arguments(argc, argv));
  } catch (const std::bad_alloc&) {
    std::cerr << "quorvan-cli: not enough memory.\n";
  } catch (const std::exception& e) {
    std::cerr << "quorvan-cli: " << quorvan::EscapedPath(e.what()) << ".\n";
  }
  return quorvan::cli::CheckedOutput(exit);
}
