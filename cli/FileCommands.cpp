// Commands on a whole file: new, info, list, check, convert.
#include <iostream>

#include "Command.h"
#include "Console.h"
#include "Support.h"
#include "system/CannotBeRead.h"
#include "app/Startup.h"
#include "app/VoiceList.h"
#include "text/EscapedText.h"
#include "format/Model.h"
#include "format/StructureCheck.h"
#include "format/WaveSection.h"
#include "library/VoiceTable.h"
#include "library/VoiceTableCsv.h"
#include "ops/ConvertModel.h"

namespace quorvan::cli {
namespace {

int New(const Invocation& call) {
  // Option gives the first --model on the line; without one the name is kModelS650, which goes
  // through the same check as a typed name.
  const std::string model = call.Option("model").value_or(std::string(kModelS650));
  if (!IsModelName(model)) {
    throw UsageError("--model must be PSR-S650 or PSR-A2000: \"" + model + "\"");
  }
  const Pane pane = BlankPane(ModelOf(model));
  // No earlier step here yields a status, so Finish gets Ok and goes straight on to the output
  // file.
  return Finish(Status::Ok(), pane, *call.out);
}

int Info(const Invocation& call) {
  Pane pane;
  if (!Load(call.operands[0], pane, WaveData::Skip)) return kRefused;
  const Document& doc = pane.doc;
  // The wave and header counts come from the wave section, which must be sound to be read.
  if (std::string refusal = StructureRefusal(doc.image, doc.index); !refusal.empty()) return Refuse(refusal);
  const WaveSection section = ReadWaveSection(doc.image, doc.index);
  // Printing starts only after the structure check, so a refused file leaves no partial list on
  // stdout. The size of the wave data comes from the index, which is why Load could skip the data
  // itself.
  std::cout << "model: " << OutputName(ModelText(doc)) << '\n'
            << "bytes: " << doc.image.Length() << '\n'
            << "voices: " << doc.index.VoiceCount() << '\n'
            << "entries: " << doc.index.VprmEntryCount() << '\n'
            << "waves: " << section.waveCount << '\n'
            << "headers: " << section.headerCount << '\n'
            << "wave-data-bytes: " << doc.index.VwdtSize << '\n';
  return kOk;
}

// list --csv: the voice table, which needs the wave data for the same sounds.
int ListCsv(const std::string& file) {
  Pane pane;
  if (!LoadWhole(file, pane)) return kRefused;
  // The whole table is built in memory and the file checked afterwards; only then is anything
  // printed, so rows from a file that changed midway never reach stdout.
  const std::string csv = VoiceTableCsv(VoiceTable(pane.doc));
  // A mapped file shows what another program writes into it meanwhile.
  if (const std::error_code e = ReadFileIntact(pane.doc)) return Refuse(EscapedPath(file) + ": " + CannotBeRead(e));
  std::cout << csv;
  return kOk;
}

int List(const Invocation& call) {
  // Decided before loading, because the two forms load differently: the CSV needs the whole file,
  // the plain list skips the wave data.
  if (call.Flag("csv")) return ListCsv(call.operands[0]);
  Pane pane;
  if (!Load(call.operands[0], pane, WaveData::Skip)) return kRefused;
  // OutputName is passed as a function, so that the voice names are escaped to suit stdout, be it
  // a console or a redirected stream.
  std::cout << VoiceListText(EscapedPath(PathFileName(pane.PanePath)), pane.doc, "\n", OutputName);
  return kOk;
}

int Check(const Invocation& call) {
  Pane pane;
  if (!Load(call.operands[0], pane, WaveData::Skip)) return kRefused;
  const auto problems = CheckStructure(pane.doc.image, pane.doc.index);
  if (problems.empty()) {
    std::cout << "ok\n";
    return kOk;
  }
  // The problems are the command's result and so go to stdout, not through Refuse; three problems
  // give three lines and exit code 1.
  for (const auto& problem : problems) std::cout << problem << '\n';
  return kRefused;
}

int Convert(const Invocation& call) {
  Pane pane;
  if (!Load(call.operands[0], pane, WaveData::Skip)) return kRefused;
  // Changes the document held in the pane; the operand's file is only read, and the result goes to
  // OUT through Finish.
  const Status converted = ConvertModel(pane.doc);
  return Finish(converted, pane, *call.out);
}

// Spelled without the dashes, exactly as New asks for it with Option("model"). Command holds only
// a span, so the array must outlive the table.
constexpr std::string_view kModelOption[] = {"model"};
constexpr std::string_view kCsvFlag[] = {"csv"};

// AllCommands keeps this order, so it is also the order in the help.
const Command kCommands[] = {
    {"new",
     "[--model PSR-S650|PSR-A2000] -o OUT",
     "write the blank file (PSR-S650 unless --model says otherwise)",
     0,
     0,
     true,
     kModelOption,
     {},
     New},
    {"info",
     "FILE",
     "model, length and counts of voices, entries, waves, headers and wave data",
     1,
     1,
     false,
     {},
     {},
     Info},
    {"list",
     "FILE [--csv]",
     "the voice list: codes and names; --csv: the voice table as CSV (see Voice table below)",
     1,
     1,
     false,
     {},
     kCsvFlag,
     List},
    {"check", "FILE", "structure check: \"ok\", or one line per problem (exit 1)", 1, 1, false, {}, {}, Check},
    {"convert", "FILE -o OUT", "toggle the keyboard model between PSR-S650 and PSR-A2000", 1, 1, true, {}, {}, Convert},
};

}  // namespace

// The span points at the static table and stays valid for the whole run.
std::span<const Command> FileCommands() { return kCommands; }

}  // namespace quorvan::cli
