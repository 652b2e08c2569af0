// The Help pages in the words of the system they run on: File Explorer and Command Prompt on
// Windows, the file manager and a terminal elsewhere, in every language.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextBrowser>

#include "HelpWindow.h"
#include "PlatformWords.h"
#include "PrivateSettings.h"

using namespace quorvan::ui;

namespace {

// `html` without either system's words.
QString Unmarked(QString html) {
  // Takes out the marked spans with their text, so a page with both systems' words and one with a
  // single system's come out equal if nothing else differs. The pattern stops at any "<", so a
  // marked span must not hold another tag.
  return html.remove(QRegularExpression(QStringLiteral(R"re(<span class="(windows|posix)">[^<]*</span>)re")));
}

QString Page(const QString& name) {
  QFile file(name);
  // A page that cannot be opened gives an empty string, which then fails the count of marked
  // places instead of being passed over.
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class HelpWordsTest : public QObject {
  Q_OBJECT
 private slots:
  void everyPageSaysEachPlaceInBothSystemsWords();
  void theEnglishPageInEachSystemsWords();
  void theHelpWindowSpeaksAsThisSystem();
};

// Each page marks the same places for both systems, and keeps the words of one.
void HelpWordsTest::everyPageSaysEachPlaceInBothSystemsWords() {
  // The pages come from the program's Qt resources, not from a folder on disk.
  const QStringList pages = QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")});
  // Also keeps the test from passing on an empty list, for which the loop would check nothing.
  QCOMPARE(pages.size(), 8);
  for (const QString& name : pages) {
    const QString page = Page(QStringLiteral(":/help/") + name);
    const qsizetype windows = page.count(QStringLiteral("<span class=\"windows\">"));
    // Two places in each page, whatever its language; a translation that lost a mark, or marked a
    // place for one system only, fails here.
    QVERIFY2(windows == 2, qPrintable(name));
    QVERIFY2(page.count(QStringLiteral("<span class=\"posix\">")) == windows, qPrintable(name));
    for (const WordsOf system : {WordsOf::Windows, WordsOf::Posix}) {
      const QString kept = PlatformWords(page, system);
      const bool onWindows = system == WordsOf::Windows;
      // The spans of the chosen system stay with their tags, two of them, and the other system's
      // are gone.
      QVERIFY2(kept.count(QStringLiteral("<span class=\"windows\">")) == (onWindows ? windows : 0), qPrintable(name));
      QVERIFY2(kept.count(QStringLiteral("<span class=\"posix\">")) == (onWindows ? 0 : windows), qPrintable(name));
      QVERIFY2(Unmarked(kept) == Unmarked(page), qPrintable(name));  // the rest of the page unchanged
    }
  }
}

void HelpWordsTest::theEnglishPageInEachSystemsWords() {
  const QString page = Page(QStringLiteral(":/help/help.html"));
  // Compared as plain text, because the phrases below run across the span tags and would not be
  // found in the HTML.
  const QString windows = QTextDocumentFragment::fromHtml(PlatformWords(page, WordsOf::Windows)).toPlainText();
  const QString posix = QTextDocumentFragment::fromHtml(PlatformWords(page, WordsOf::Posix)).toPlainText();
  QVERIFY(windows.contains(QStringLiteral("drop a .yep file from File Explorer onto a list")));
  QVERIFY(windows.contains(QStringLiteral("does the same from Command Prompt:")));
  // The words of the other system must be gone from the whole page, not only from the marked
  // places, so one written outside a span is caught too.
  QVERIFY(!windows.contains(QStringLiteral("file manager")) && !windows.contains(QStringLiteral("terminal")));
  QVERIFY(posix.contains(QStringLiteral("the file manager onto a list")));
  QVERIFY(posix.contains(QStringLiteral("does the same from a terminal:")));
  QVERIFY(!posix.contains(QStringLiteral("Explorer")) && !posix.contains(QStringLiteral("Command Prompt")));
}

void HelpWordsTest::theHelpWindowSpeaksAsThisSystem() {
  // Set before the window is made, as the words looked for below are those of the English page.
  QLocale::setDefault(QLocale(QLocale::English));
  HelpWindow help;
  // Read from the window itself, so this covers its use of the right words and not just
  // PlatformWords called directly.
  const QString shown = help.helpText->toPlainText();
#ifdef _WIN32
  QVERIFY(shown.contains(QStringLiteral("File Explorer")) && !shown.contains(QStringLiteral("file manager")));
#else
  QVERIFY(shown.contains(QStringLiteral("file manager")) && !shown.contains(QStringLiteral("File Explorer")));
#endif
}

QTEST_MAIN(HelpWordsTest)
#include "HelpWordsTest.moc"
