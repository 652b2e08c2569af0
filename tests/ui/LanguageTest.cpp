// The window's language: View > Language lists the languages in their own names and keeps the
// choice; the next start shows the chosen language, its Help page and numbers, and for Arabic a
// mirrored window.
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTest>
#include <QTranslator>

#include "ElidedLabel.h"
#include "HelpWindow.h"
#include "MessageText.h"
#include "SizeTexts.h"
#include "SizesView.h"
#include "Translations.h"
#include "VoiceSetDialog.h"
#include "WindowFixture.h"
#include "editors/VoiceSetRules.h"

using namespace quorvan::ui;
using namespace quorvan::ui::test;

namespace {

QMenu* MenuNamed(const QWidget& window, const char* name) { return window.findChild<QMenu*>(QLatin1String(name)); }

// The placeholders of a text, each once: "%1", "%2", "%n".
QStringList Placeholders(const QString& text) {
  QStringList found;
  for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("%L?[0-9n]")).globalMatch(text)) {
    if (!found.contains(m.captured())) found << m.captured();
  }
  found.sort();
  return found;
}

QAction* ActionNamed(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT
 private slots:
  void everyCoreMessageHasAWindowTextInEveryLanguage();
  void theMenuListsTheLanguagesInTheirOwnNamesAndKeepsTheChoice();
  void theChosenLanguageTranslatesTheWindowAndWritesItsNumbers();
  void theCoresMessagesAndFiguresAreWrittenInTheLanguage();
  void arabicMirrorsTheWindow();
};

// The window writes each message of the core's catalogue from a text of its own: in English
// the command line's, in every language a translation with the same placeholders. A message
// added to the core without a window text, or left untranslated, fails here.
void LanguageTest::everyCoreMessageHasAWindowTextInEveryLanguage() {
  const std::vector<quorvan::MessageId> ids = quorvan::CatalogueIds();
  QVERIFY(ids.size() > 40);
  for (const quorvan::MessageId id : ids) {
    const std::string_view text = quorvan::EnglishText(id);
    const QString english = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QCOMPARE(MessageText::Pattern(id), english);
  }
  for (const Language& language : Languages()) {
    if (language.code == QLatin1String("en")) continue;
    QTranslator translator;
    QVERIFY2(translator.load(QStringLiteral(":/translations/quorvan_%1.qm").arg(language.code)),
             qPrintable(language.code));
    for (const quorvan::MessageId id : ids) {
      const std::string_view text = quorvan::EnglishText(id);
      const QByteArray english(text.data(), static_cast<qsizetype>(text.size()));
      const QString translated = translator.translate("MessageText", english.constData());
      QVERIFY2(!translated.isEmpty(), qPrintable(language.code + QStringLiteral(": ") + QString::fromUtf8(english)));
      QCOMPARE(Placeholders(translated), Placeholders(QString::fromUtf8(english)));
    }
  }
}

void LanguageTest::theMenuListsTheLanguagesInTheirOwnNamesAndKeepsTheChoice() {
  KeepLanguage({});
  Window win;
  QMenu* menu = MenuNamed(*win.w, "languageMenu");
  QVERIFY(menu != nullptr);
  for (const QString& name : {QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Français"),
                              QStringLiteral("Español"), QStringLiteral("Português (Brasil)"),
                              QStringLiteral("Русский"), QStringLiteral("Türkçe"), QStringLiteral("العربية")}) {
    QVERIFY2(ActionNamed(menu, name) != nullptr, qPrintable(name));
  }
  const HelpWindow help(win.w.get());
  QVERIFY(help.helpText->toPlainText().contains(QStringLiteral("The two panes")));
  QAction* system = menu->actions().front();
  QVERIFY(system->isChecked());
  QAction* german = ActionNamed(menu, QStringLiteral("Deutsch"));
  german->trigger();
  QCOMPARE(ChosenLanguage(), QStringLiteral("de"));
  QVERIFY(german->isChecked() && !system->isChecked());
  QVERIFY(!win.w->statusBar()->currentMessage().isEmpty());
  system->trigger();
  QCOMPARE(ChosenLanguage(), QString());
}

void LanguageTest::theChosenLanguageTranslatesTheWindowAndWritesItsNumbers() {
  KeepLanguage(QStringLiteral("de"));
  InstallTranslations();
  Window win;
  QCOMPARE(MenuNamed(*win.w, "fileMenu")->title(), QStringLiteral("&Datei"));
  // Help in the same language.
  const HelpWindow help(win.w.get());
  QVERIFY(help.helpText->toPlainText().contains(QStringLiteral("Die beiden Bereiche")));
  QCOMPARE(QLocale().toString(65.31, 'f', 2), QStringLiteral("65,31"));
  QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
  KeepLanguage({});
}

// What the core works out, the window writes in the chosen language: the status line (its
// count in the plural forms), the sizes with the language's unit and decimal sign, a refusal
// of the core's, and the Voice Set rows.
void LanguageTest::theCoresMessagesAndFiguresAreWrittenInTheLanguage() {
  KeepLanguage(QStringLiteral("fr"));
  InstallTranslations();
  Window win;
  win.open(0, VoicesFile(kThree));
  QCOMPARE(SizeTexts::Short(1300234), QStringLiteral("1,24 Mo"));
  QCOMPARE(SizeTexts::Short(104), QStringLiteral("104 o"));
  const QString status = win.w->Sizes().StatusLine->FullText();
  QVERIFY2(status.startsWith(QStringLiteral("1 sonorité sélectionnée : la supprimer libère ")) &&
               status.contains(QStringLiteral(" o. La copie ajoute ")) &&
               status.contains(QStringLiteral("le fichier de droite fait alors")),
           qPrintable(status));
  QListWidget* list = win.list(0);
  list->selectAll();
  QVERIFY2(win.w->Sizes().StatusLine->FullText().startsWith(
               QStringLiteral("3 sonorités sélectionnées : les supprimer libère ")),
           qPrintable(win.w->Sizes().StatusLine->FullText()));
  // A refusal of the core's, with its argument: a voice number in the language's digits.
  QCOMPARE(MessageText::Of(quorvan::Said(
               quorvan::MessageId::VoiceNamed,
               {quorvan::Number(7), quorvan::Text("Piano"), quorvan::Said(quorvan::MessageId::TargetVoicesFull)})),
           QStringLiteral("Sonorité 7 (Piano) : Le fichier cible contient déjà 1000 sonorités."));
  quorvan::VoiceSetState state = quorvan::OpenVoiceSet({});
  const VoiceSetDialog frm(state);
  QStringList labels;
  for (QLabel* label : frm.findChildren<QLabel*>()) labels << label->text();
  QVERIFY2(labels.contains(QStringLiteral("Volume principal")) && labels.contains(QStringLiteral("Retard du vibrato")),
           qPrintable(labels.join(QLatin1Char('|'))));
  KeepLanguage({});
}

void LanguageTest::arabicMirrorsTheWindow() {
  KeepLanguage(QStringLiteral("ar"));
  InstallTranslations();
  Window win;
  QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
  QCOMPARE(win.w->layoutDirection(), Qt::RightToLeft);
  // The left file's pane is on the right.
  const QPoint left = win.list(0)->mapTo(win.w.get(), QPoint(0, 0));
  const QPoint right = win.list(1)->mapTo(win.w.get(), QPoint(0, 0));
  QVERIFY(left.x() > right.x());
  // A row's codes and size stand at its end, which is on the left: the name on the right.
  win.open(0, VoicesFile(kThree));
  QListWidget* list = win.list(0);
  // Whether the row not selected shows anything between the `from` and `to` thirds of its width.
  const auto inked = [list](int from, int to) {
    const QImage image = list->viewport()->grab(list->visualItemRect(list->item(1))).toImage();
    const QRgb background = list->palette().color(QPalette::Base).rgb();
    for (int x = image.width() * from / 3; x < image.width() * to / 3; ++x) {
      for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(x, y) != background) return true;
      }
    }
    return false;
  };
  QTRY_VERIFY(inked(0, 1));  // the figures come once the row sizes are worked out
  QVERIFY(inked(2, 3));
  KeepLanguage({});
}

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
