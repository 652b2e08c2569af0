// Writes PNG pictures of the windows for looking at: ui_screenshots OUTDIR [LEFT.yep [RIGHT.yep]]
// Run it under a real display server (for instance xvfb-run), not the offscreen platform. The
// pictures named "-screen" are taken from the screen, with the window manager's frame (when
// one runs) and any popup open.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QMessageBox>
#include <QScreen>
#include <QSlider>
#include <QTimer>

#include "HelpWindow.h"
#include "LibraryWindow.h"
#include "PaneList.h"
#include "PaneView.h"
#include "QtDialogs.h"
#include "RenameDialog.h"
#include "Quorvan.h"
#include "ScriptedDialogs.h"
#include "VoiceCodesDialog.h"
#include "VoiceListDialog.h"
#include "VoiceSetDialog.h"
#include "support/FileBuilder.h"

using namespace quorvan::ui;

namespace {

void Shoot(QWidget& widget, const QString& path) {
  widget.show();
  QApplication::processEvents();
  widget.grab().save(path);
}

QString WriteYep(const QString& path, const std::vector<quorvan::Byte>& bytes) {
  QFile yep(path);
  if (yep.open(QIODevice::WriteOnly))
    yep.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  return path;
}

// Lets the window manager map and frame what was just shown.
void Settle() {
  QEventLoop loop;
  QTimer::singleShot(400, &loop, &QEventLoop::quit);
  loop.exec();
}

// The screen around `window`'s frame (and `extra`, say an open popup).
void ShootScreen(const QWidget& window, const QString& path, const QRect& extra = {}) {
  // The title bar above the window, also when the frame's size is not known yet.
  const QRect titled = window.geometry().adjusted(0, -32, 0, 0);
  const QRect area = window.frameGeometry().united(titled).united(extra).adjusted(-8, -8, 8, 8);
  QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(path);
}

// Takes the next modal message box from the screen and closes it.
void ShootNextBox(const QString& path) {
  QTimer::singleShot(0, [path] {
    Settle();
    if (QWidget* box = QApplication::activeModalWidget()) {
      ShootScreen(*box, path);
      box->close();
    }
  });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  const QString out = args.value(1, QStringLiteral("/tmp"));
  test::ScriptedDialogs dialogs;
  Quorvan window(dialogs, QFileInfo(QDir::tempPath()).filesystemFilePath());
  for (int p = 0; p < 2 && p + 2 < args.size(); ++p) window.OpenFile(p, args[p + 2]);
  Shoot(window, out + QStringLiteral("/quorvan-main.png"));
  if (args.size() <= 2) {  // pictures with voices in the left pane: sizes and the status line
    namespace qt = quorvan::test;
    qt::TestFile file;
    const auto piano = qt::AddBlock(file, 640 * 1024, 1);
    const auto hammer = qt::AddBlock(file, 660 * 1024, 2);
    const auto strings = qt::AddBlock(file, 36 * 1024, 3);
    const auto pad = qt::AddBlock(file, 120 * 1024, 4);
    const auto spare = qt::AddBlock(file, 200 * 1024, 5);
    file.waves = {{{{{piano}}, {{hammer}}}}, {{{{strings}}}}, {{{{pad}}}}, {{{{spare}}}}};
    const char* names[] = {"Grand Piano", "Strings", "Warm Pad", "Warm Pad 2", "Jazz Organ"};
    const quorvan::Byte pcs[] = {0, 1, 2, 2, 3};
    for (int v = 0; v < 5; ++v) file.voices.push_back({names[v], 63, 0, pcs[v], {}});
    file.entries = {{63, 0, 0, {0}}, {63, 0, 1, {1}}, {63, 0, 2, {2}}, {63, 0, 3, {}}};
    const QString demo = WriteYep(out + QStringLiteral("/quorvan-demo.yep"), qt::BuildFile(file));
    window.OpenFile(0, demo);
    window.View(0).voiceList->setFocus();
    Shoot(window, out + QStringLiteral("/quorvan-main-voices.png"));
    Settle();
    ShootScreen(window, out + QStringLiteral("/quorvan-main-voices-screen.png"));
    window.View(0).voiceList->SelectRows({1, 2, 3}, 3);  // a selection that shares an entry
    Shoot(window, out + QStringLiteral("/quorvan-main-selection.png"));
    window.View(0).voiceList->SelectIndex(0);
    // The right pane a PSR-S650 file that the piano would take past its limit.
    std::vector<quorvan::Byte> big = qt::BuildFile({});
    const std::size_t length = 16777216 - 1000 * 1024;
    const char id[] = "XTRA";
    big.insert(big.end(), id, id + 4);
    quorvan::AppendBE32(big, static_cast<std::int64_t>(length - big.size() - 4));
    big.resize(length, 0);
    window.OpenFile(1, WriteYep(out + QStringLiteral("/quorvan-big.yep"), big));
    window.View(0).voiceList->setFocus();
    Shoot(window, out + QStringLiteral("/quorvan-main-red.png"));
    Settle();
    ShootScreen(window, out + QStringLiteral("/quorvan-main-red-screen.png"));
  }
  HelpWindow help(&window);
  Shoot(help, out + QStringLiteral("/quorvan-help.png"));
  Settle();
  ShootScreen(help, out + QStringLiteral("/quorvan-help-screen.png"));
  help.hide();
  VoiceListDialog list(QStringLiteral("No name.yep\r\n\r\nMSB-LSB-PC   Voice name\r\n=======================\r\n"
                                      "063-000-001  Grand Piano\r\n"),
                       &window);
  Shoot(list, out + QStringLiteral("/quorvan-voicelist.png"));
  quorvan::VoiceSetBlock block{};
  const char name[] = "Grand Piano";
  std::copy(name, name + sizeof name - 1, block.begin());
  block[quorvan::vsb::kMainVolume] = 100;
  block[quorvan::vsb::kDspDepth] = 64;
  block[quorvan::vsb::kVibratoDepth] = block[quorvan::vsb::kVibratoSpeed] = block[quorvan::vsb::kVibratoDelay] = 0;
  block[quorvan::vsb::kDspTypeMsb] = 0x40;
  quorvan::VoiceSetState state = quorvan::OpenVoiceSet(block);
  VoiceSetDialog set(state, &window);
  Shoot(set, out + QStringLiteral("/quorvan-voiceset.png"));
  set.valueBoxes[0]->setText(QStringLiteral("0000"));  // as typed: four digits
  set.sliders[1]->setValue(127);
  Shoot(set, out + QStringLiteral("/quorvan-voiceset-values.png"));
  set.activateWindow();
  Settle();
  set.dspTypeBox->showPopup();
  Settle();
  const QWidget* popup = set.dspTypeBox->view()->window();
  ShootScreen(set, out + QStringLiteral("/quorvan-voiceset-dsp-screen.png"), popup->frameGeometry());
  set.dspTypeBox->hidePopup();
  set.hide();
  VoiceCodesDialog codes({"063", "000", "001"}, dialogs, &window);
  Shoot(codes, out + QStringLiteral("/quorvan-voicecodes.png"));
  codes.activateWindow();
  Settle();
  codes.okButton->setFocus(Qt::TabFocusReason);  // as Tab leaves it: the focus drawn on OK
  Settle();
  ShootScreen(codes, out + QStringLiteral("/quorvan-voicecodes-ok-screen.png"));
  codes.hide();
  // The rename box refusing a character that a voice name cannot hold.
  RenameDialog rename(QStringLiteral("Enter new voice name:"), kAppTitle, QStringLiteral("Grand Piano"), &window);
  rename.show();
  rename.nameBox->setText(QStringLiteral("Piano \u20AC 2"));
  rename.activateWindow();
  Settle();
  ShootScreen(rename, out + QStringLiteral("/quorvan-rename-refused-screen.png"));
  rename.hide();
  // The library after a copy that would be refused at length: a file renamed on disk since the
  // scan, every row selected.
  {
    QDir(out).mkpath(QStringLiteral("library"));
    const QString folder = out + QStringLiteral("/library");
    const QString file = folder + QStringLiteral("/a voice collection with a rather long file name.yep");
    namespace qt = quorvan::test;
    const auto voices = [](const char* second) {
      qt::TestFile f;
      f.voices = {{"Grand Piano", 63, 0, 0, {}}, {second, 63, 1, 127, {}}};
      f.entries = {{63, 0, 0, {}}, {63, 1, 127, {}}};
      return qt::BuildFile(f);
    };
    WriteYep(file, voices("Strings"));
    window.ShowLibrary();
    LibraryWindow* library = window.Library();
    library->ScanFolder(folder);
    while (library->Scanning() || library->ComparingSounds()) QApplication::processEvents(QEventLoop::AllEvents, 50);
    WriteYep(file, voices("Cellos of another name"));
    library->activateWindow();
    library->table->setFocus();
    library->table->selectAll();
    Settle();
    ShootScreen(*library, out + QStringLiteral("/quorvan-library-refusal-screen.png"));
    QGuiApplication::primaryScreen()->grabWindow(0).save(out +
                                                         QStringLiteral("/quorvan-library-refusal-whole-screen.png"));
    library->hide();
  }
  // The message boxes as the window shows them, framed by the window manager.
  QtDialogs boxes;
  const struct {
    const char* name;
    const char* text;
    MessageIcon icon;
  } messages[] = {{"saved", "YEP file is saved", MessageIcon::None},
                  {"used", "Already Used.", MessageIcon::Warning},
                  {"toobig", "File is too big.", MessageIcon::Warning}};
  for (const auto& m : messages) {
    ShootNextBox(out + QStringLiteral("/quorvan-message-%1-screen.png").arg(QLatin1String(m.name)));
    boxes.Message(&window, QString::fromLatin1(m.text), m.icon, kAppTitle);
  }
  return 0;
}
