// Shows the main window's sound marks, Select Missing and the two voice list exports, for
// looking at: ui_sound_screenshots OUTDIR. Run it under a display server; it prints the name
// of each state on a line of its own when the state is on the screen and keeps it there for
// three seconds, so that a screen grabber (import -window root) can take it. The voice list
// goes to OUTDIR/voices.csv and OUTDIR/voices.html; the CSV is shown as a table read from that
// file, the page in a text browser.
#include <iostream>

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QHeaderView>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>

#include "PaneList.h"
#include "PaneView.h"
#include "Quorvan.h"
#include "RowSizeDelegate.h"
#include "ScriptedDialogs.h"
#include "ops/CopyVoice.h"
#include "support/SoundFixture.h"

using namespace quorvan;
using namespace quorvan::ui;

namespace {

void Settle(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

void Show(const char* state) {
  Settle(500);
  std::cout << state << std::endl;
  Settle(3000);
}

QString Write(const QString& path, const Document& doc) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) {
    const auto bytes = doc.image.Bytes();
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  }
  return path;
}

// Twelve voices of their own sounds, three of them twice under other names.
quorvan::test::TestFile Bank() {
  const char* names[] = {"Grand Piano", "Bright Piano", "E.Piano, soft", "Strings \"Hall\"",
                         "Choir Aah",   "Jazz Organ",   "Nylon Guitar",  "Flute",
                         "Oboe",        "Sitar",        "Koto",          "Pan Flute"};
  quorvan::test::TestFile f;
  for (Byte i = 0; i < 12; ++i) {
    const std::uint32_t block = quorvan::test::AddBlock(f, 64 + 8 * i, static_cast<Byte>(i + 1));
    f.waves.push_back({{{{block}, 11}}});
    f.entries.push_back({63, 0, i, {static_cast<std::uint16_t>(i)}});
    f.voices.push_back({names[i], 63, 0, i, {{16, i}}});
  }
  f.voices.push_back({"Piano copy", 63, 0, 0, {{16, 0}}});
  f.voices.push_back({"Sitar again", 63, 0, 9, {{16, 9}}});
  return f;
}

// The CSV file as rows of fields (RFC 4180: quoted fields may hold commas, quotes and line ends).
std::vector<QStringList> ReadCsv(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromUtf8(file.readAll());
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  std::vector<QStringList> rows(1);
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
        field += c;
        ++i;
      } else if (c == u'"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == u'"') {
      quoted = true;
    } else if (c == u',') {
      rows.back() << field;
      field.clear();
    } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      rows.back() << field;
      field.clear();
      rows.emplace_back();
      ++i;
    } else {
      field += c;
    }
  }
  if (rows.back().isEmpty()) rows.pop_back();
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString out = QApplication::arguments().value(1, QStringLiteral("/tmp"));
  ui::test::ScriptedDialogs dialogs;
  const QTemporaryDir files;
  const Document left = quorvan::test::BuildDocument(Bank());
  Document right = CopiedInto(left, 10, "PSR-A2000");  // Sitar, Oboe, Flute and Grand Piano, renamed
  for (const std::size_t n : {9, 8, 1}) Require(CopyVoice(left, n, right));
  Quorvan window(dialogs, QFileInfo(files.path()).filesystemFilePath());
  window.resize(1100, 560);
  window.show();
  window.OpenFile(0, Write(files.filePath(QStringLiteral("My bank.yep")), left));
  window.OpenFile(1, Write(files.filePath(QStringLiteral("Keyboard.yep")), right));
  while (!window.Marks().Of(0)) Settle(50);
  // The tooltip of a marked row of the left list.
  PaneList* list = window.View(0).voiceList;
  const QRect row = list->visualItemRect(list->item(9));
  QToolTip::showText(list->viewport()->mapToGlobal(row.center()),
                     static_cast<RowSizeDelegate*>(list->itemDelegate())->Tip(list->model()->index(9, 0)), list);
  Show("marks");
  QToolTip::hideText();
  list->setFocus();
  window.SelectMissing();
  Show("missing");

  dialogs.saveNames = {out + QStringLiteral("/voices.csv"), out + QStringLiteral("/voices.html")};
  window.ExportVoiceList();
  window.ExportVoiceList();
  const std::vector<QStringList> csv = ReadCsv(out + QStringLiteral("/voices.csv"));
  QTableWidget table(static_cast<int>(csv.size()) - 1, csv.empty() ? 0 : static_cast<int>(csv.front().size()));
  table.setWindowTitle(QStringLiteral("voices.csv"));
  if (!csv.empty()) table.setHorizontalHeaderLabels(csv.front());
  for (std::size_t r = 1; r < csv.size(); ++r) {
    for (int c = 0; c < csv[r].size(); ++c) table.setItem(static_cast<int>(r) - 1, c, new QTableWidgetItem(csv[r][c]));
  }
  table.resizeColumnsToContents();
  table.resize(900, 560);
  table.move(0, 0);
  table.show();
  Show("csv");
  table.hide();

  QFile html(out + QStringLiteral("/voices.html"));
  if (!html.open(QIODevice::ReadOnly)) return 1;
  QTextBrowser page;
  page.setWindowTitle(QStringLiteral("voices.html"));
  page.setHtml(QString::fromUtf8(html.readAll()));
  page.resize(900, 640);
  page.move(0, 0);
  page.show();
  Show("html");
  return 0;
}
