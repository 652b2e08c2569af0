// Every window laid out with a pseudo-translation (each text 40% longer, accented, behind a
// right-to-left mark) on a screen of 1024 x 768: the window fits, and no control shows less
// than its whole text, so a translation up to that much longer is not cut anywhere.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>

#include "ElidedLabel.h"
#include "HelpWindow.h"
#include "LibraryWindow.h"
#include "RenameDialog.h"
#include "ShortenedLabel.h"
#include "VoiceCodesDialog.h"
#include "VoiceListDialog.h"
#include "VoiceSetDialog.h"
#include "WindowFixture.h"
#include "editors/VoiceSetRules.h"

using namespace quorvan::ui;
using namespace quorvan::ui::test;

namespace {

const QSize kScreen(1024, 768);
const QSize kFrame(16, 48);  // borders, and a title bar of up to 40

// How much of its text a control cannot show, in pixels (0: it shows it whole).
int CutWidth(const QWidget& widget) {
  const QFontMetrics metrics = widget.fontMetrics();
  if (const auto* box = qobject_cast<const QCheckBox*>(&widget)) return box->sizeHint().width() - box->width();
  if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
    // The room the style draws the caption in, as QPushButton itself finds it.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    QString text = button->text();
    text.remove(QLatin1Char('&'));
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    return metrics.horizontalAdvance(text) + icon - room.width();
  }
  if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
    return metrics.horizontalAdvance(group->title()) - group->width();
  }
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->sizeHint().width() - label->width();
  return 0;
}

// Controls whose text may be shortened by design (file names, long status lines, with the
// whole text in a tooltip), labels that wrap, and empty ones are not asked to show it whole.
bool MayShorten(const QWidget& widget) {
  if (qobject_cast<const ShortenedLabel*>(&widget) || qobject_cast<const ElidedLabel*>(&widget)) return true;
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->wordWrap() || label->text().isEmpty();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text().isEmpty();
  return false;
}

// The controls of `window` that show less than their text, as "name: width < needed" lines.
QStringList CutControls(QWidget& window) {
  const QSize room = kScreen - kFrame;
  QStringList faults;
  const QSize smallest = window.minimumSizeHint().expandedTo(window.minimumSize());
  if (smallest.width() > room.width() || smallest.height() > room.height()) {
    faults << QStringLiteral("%1: smallest %2 x %3 is larger than the screen")
                  .arg(window.objectName())
                  .arg(smallest.width())
                  .arg(smallest.height());
  }
  window.resize(window.sizeHint().boundedTo(room).expandedTo(smallest));
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) faults << QStringLiteral("%1 not shown").arg(window.objectName());
  QApplication::processEvents();
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&window) || MayShorten(*widget)) continue;
    if (const int cut = CutWidth(*widget); cut > 0) {
      faults << QStringLiteral("%1 \"%2\" in %3: %4 px too narrow")
                    .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
                         window.objectName())
                    .arg(cut);
    }
  }
  window.hide();
  return faults;
}

}  // namespace

class PseudoTranslationTest : public QObject {
  Q_OBJECT
  QTranslator pseudo_;

 private slots:
  void initTestCase();
  void noWindowCutsALongerTranslation();
};

void PseudoTranslationTest::initTestCase() {
  QVERIFY(pseudo_.load(QStringLiteral(QUORVAN_PSEUDO_QM)));
  QApplication::installTranslator(&pseudo_);
  QVERIFY(QApplication::translate("quorvan::ui::Quorvan", "&File") != QStringLiteral("&File"));
}

void PseudoTranslationTest::noWindowCutsALongerTranslation() {
  Window win;
  QStringList faults = CutControls(*win.w);
  win.w->show();
  win.w->ShowLibrary();
  faults << CutControls(*win.w->Library());
  HelpWindow help(win.w.get());
  faults << CutControls(help);
  VoiceCodesDialog codes({"063", "000", "001"}, win.dialogs, win.w.get());
  faults << CutControls(codes);
  quorvan::VoiceSetBlock block{};
  quorvan::VoiceSetState state = quorvan::OpenVoiceSet(block);
  VoiceSetDialog set(state, win.w.get());
  faults << CutControls(set);
  VoiceListDialog list(QStringLiteral("No name.yep\n\nMSB-LSB-PC   Voice name\n"), win.w.get());
  faults << CutControls(list);
  RenameDialog rename(QApplication::translate("quorvan::ui::Quorvan", "New name:"),
                      QApplication::translate("quorvan::ui::Quorvan", "Rename"), QStringLiteral("Grand Piano"),
                      win.w.get());
  faults << CutControls(rename);
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(PseudoTranslationTest)
#include "PseudoTranslationTest.moc"
