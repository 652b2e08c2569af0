// Writes PNG pictures of the windows for looking at: ui_screenshots OUTDIR [LEFT.yep [RIGHT.yep]]
// Run it under a real display server (for instance xvfb-run), not the offscreen platform.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTimer>

#include "HelpFrm.h"
#include "PaneList.h"
#include "PaneView.h"
#include "Quorvan.h"
#include "ScriptedDialogs.h"
#include "VoiceCodesFrm.h"
#include "VoiceListFrm.h"
#include "VoiceSetFrm.h"
#include "support/FileBuilder.h"

using namespace quorvan::ui;

namespace {

void Shoot(QWidget& widget, const QString& path) {
  widget.show();
  QApplication::processEvents();
  widget.grab().save(path);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  const QString out = args.value(1, QStringLiteral("/tmp"));
  test::ScriptedDialogs dialogs;
  Quorvan window(dialogs, QDir::tempPath());
  for (int p = 0; p < 2 && p + 2 < args.size(); ++p) window.OpenFile(p, args[p + 2]);
  Shoot(window, out + QStringLiteral("/quorvan-main.png"));
  if (args.size() <= 2) {  // a second picture with voices in the left pane
    quorvan::test::TestFile file;
    for (const char* name : {"Grand Piano", "Strings", "Warm Pad", "Jazz Organ"}) {
      file.voices.push_back({name, 63, 0, static_cast<quorvan::Byte>(file.voices.size()), {}});
      file.entries.push_back({63, 0, static_cast<quorvan::Byte>(file.entries.size()), {}, 4, 0});
    }
    const std::vector<quorvan::Byte> bytes = quorvan::test::BuildFile(file);
    QFile yep(out + QStringLiteral("/quorvan-demo.yep"));
    if (yep.open(QIODevice::WriteOnly)) yep.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    yep.close();
    window.OpenFile(0, yep.fileName());
    window.View(0).List1->setFocus();
    Shoot(window, out + QStringLiteral("/quorvan-main-voices.png"));
  }
  HelpFrm help(&window);
  Shoot(help, out + QStringLiteral("/quorvan-help.png"));
  VoiceListFrm list(QStringLiteral("No name.yep\r\n\r\nMSB-LSB-PC   Voice name\r\n=======================\r\n"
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
  VoiceSetFrm set(state, &window);
  Shoot(set, out + QStringLiteral("/quorvan-voiceset.png"));
  VoiceCodesFrm codes({"063", "000", "001"}, dialogs, &window);
  Shoot(codes, out + QStringLiteral("/quorvan-voicecodes.png"));
  return 0;
}
