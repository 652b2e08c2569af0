// A picture of the voice library on a few hundred voices, for looking at:
// ui_library_screenshot OUT.png [TRANSLATION.qm], the window's texts from the translation when
// one is named. Run it under a real display server with a window manager
// (Xvfb and openbox, for instance), on a screen wide enough for the library beside the main
// window: it grabs the whole screen, frames included.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "LibraryModel.h"
#include "Quorvan.h"
#include "ScriptedDialogs.h"
#include "LibraryWindow.h"
#include "format/Model.h"
#include "support/FileBuilder.h"

using namespace quorvan::ui;

namespace {

// Builds a temporary tree of made-up voice files, scans it in the library beside the main window
// and saves a grab of the screen. WriteSet turns a seed into one file, and main calls it for
// twelve seeds, which gives 342 voices over three folders. Two unreadable files and a nearly full
// one are added before the window is created, since the scan and the right pane read everything
// from disk.
const char* const kWords[] = {"Grand Piano", "Bright Piano", "E.Piano",   "Jazz Organ", "Strings",  "Violin",
                              "Cello",       "Sitar",        "Tanpura",   "Flute",      "Oboe",     "Clarinet",
                              "Trumpet",     "Alto Sax",     "Nylon Gtr", "Steel Gtr",  "Fretless", "Choir Aah",
                              "Warm Pad",    "Harp",         "Marimba",   "Accordion"};

// The seed varies names, codes and block sizes, so the same arguments give the same set. Seed 5
// starts at word 25 % 22 = 3, "Jazz Organ 6". A set of more than 22 voices runs through the words
// again, so voices 0 and 22 share a name.
void WriteSet(const QString& path, std::size_t seed, std::size_t voices, const std::string& model) {
  quorvan::test::TestFile f;
  f.model = model;
  const bool a2000 = model == "PSR-A2000";
  for (std::size_t w = 0; w < voices; ++w) {
    const auto block = quorvan::test::AddBlock(f, 2000 + 400 * ((seed + w) % 7), static_cast<quorvan::Byte>(w));
    // One wave for each voice, in the same order: the entries below refer to wave v for voice v.
    f.waves.push_back({{{{block}, static_cast<quorvan::Byte>(a2000 ? 8 : 11)}}});
  }
  for (std::size_t v = 0; v < voices; ++v) {
    const auto lsb = static_cast<quorvan::Byte>(seed % 8);
    const auto pc = static_cast<quorvan::Byte>(v);
    const std::string name = std::string(kWords[(seed * 5 + v) % std::size(kWords)]) + " " + std::to_string(seed + 1);
    // The voice and its entry must carry the same three codes. Names are cut at 16 characters.
    f.voices.push_back({name.substr(0, 16), 63, lsb, pc, {}});
    f.entries.push_back({63, lsb, pc, {static_cast<std::uint16_t>(v)}});
  }
  const std::vector<quorvan::Byte> bytes = quorvan::test::BuildFile(f);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly))
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString out = QApplication::arguments().value(1, QStringLiteral("/tmp/quorvan-library.png"));
  // installTranslator takes no ownership, so the translator is declared before the window and
  // outlives it. It is installed first because texts are translated as the widgets are built.
  QTranslator translation;
  if (const QString qm = QApplication::arguments().value(2); !qm.isEmpty()) {
    if (!translation.load(qm)) qFatal("cannot read the translation %s", qPrintable(qm));
    QApplication::installTranslator(&translation);
  }
  QTemporaryDir dir;
  const QStringList folders = {QStringLiteral("Keyboards/PSR-S650"), QStringLiteral("Keyboards/PSR-A2000"),
                               QStringLiteral("Downloads/Indian sets")};
  // mkpath makes the parents too: "Downloads", which the two unreadable files below need, comes
  // from the third folder.
  for (const QString& folder : folders) QDir(dir.path()).mkpath(folder);
  for (std::size_t s = 0; s < 12; ++s) {
    const QString& folder = folders[static_cast<qsizetype>(s % 3)];
    const std::string model = s % 3 == 1 ? "PSR-A2000" : "PSR-S650";
    // Sets have 24, 27, 30 or 33 voices. For s = 7: "Voice set 8.yep" in the PSR-A2000 folder,
    // with 24 + 3 * 3 = 33.
    WriteSet(dir.filePath(QStringLiteral("%1/Voice set %2.yep").arg(folder).arg(s + 1)), s, 24 + s % 4 * 3, model);
  }
  QFile broken(dir.filePath(QStringLiteral("Downloads/half downloaded.yep")));
  // The length is given because the text holds zero bytes, at which a plain C string would end.
  if (broken.open(QIODevice::WriteOnly)) broken.write("EVHD\0\0", 6);
  broken.close();
  QFile(dir.filePath(QStringLiteral("Downloads/empty.yep"))).open(QIODevice::WriteOnly);
  // A PSR-S650 file 2000 bytes under its limit, for the right pane: a copy there goes red.
  quorvan::test::TestFile full;
  full.voices = {{"Full", 1, 0, 0, {}}};
  // The block stays 2500 bytes below the limit because the rest of the file takes room as well.
  full.waves = {{{{{quorvan::test::AddBlock(full, quorvan::SizeLimit(quorvan::Model::S650) - 2500, 9)}, 11}}}};
  full.entries = {{1, 0, 0, {0}}};
  const std::vector<quorvan::Byte> fullBytes = quorvan::test::BuildFile(full);
  const QString fullPath = dir.filePath(QStringLiteral("Nearly full.yep"));
  QFile fullFile(fullPath);
  if (fullFile.open(QIODevice::WriteOnly))
    fullFile.write(reinterpret_cast<const char*>(fullBytes.data()), static_cast<qint64>(fullBytes.size()));
  // Closing flushes QFile's buffer; the window opens this file by its path further down.
  fullFile.close();

  test::ScriptedDialogs dialogs;
  Quorvan window(dialogs, QFileInfo(QDir::tempPath()).filesystemFilePath());
  window.move(20, 20);
  window.show();
  window.OpenFile(1, fullPath);
  window.ShowLibrary();  // it opens beside the main window
  LibraryWindow* library = window.Library();
  library->ScanFolder(dir.path());
  while (library->Scanning()) QTest::qWait(20);
  // Sorted before selecting, so that rows 1 and 3 are counted in the order the picture shows.
  library->table->sortByColumn(static_cast<int>(quorvan::LibraryColumn::Codes), Qt::AscendingOrder);
  library->table->selectRow(1);
  // Select adds this row to the selection; a second selectRow would replace the first.
  library->table->selectionModel()->select(library->Model().index(3, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
  library->activateWindow();
  QTest::qWait(500);
  return QApplication::primaryScreen()->grabWindow(0).save(out) ? 0 : 1;
}
