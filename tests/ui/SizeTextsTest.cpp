// Sizes and the status line as the window writes them in English (no translation loaded): the
// rounding of each unit, the gauge's figure without trailing zeros, and every sentence of the
// status line.
#include <QLocale>
#include <QTest>

#include "SizeTexts.h"

using namespace quorvan;
using namespace quorvan::ui;

// Compares the texts SizeTexts returns with sentences written out in full here; no window is
// opened. initTestCase runs before the other slots and sets the process-wide default QLocale to C,
// so the decimal points expected here do not depend on the machine. The last test switches that
// default to German and puts it back. Several cases sit on the edge of a unit or of the size
// limit, where a rounded figure alone would not tell the two sides apart.
class SizeTextsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QLocale::setDefault(QLocale::c()); }
  void shortSizesRoundToTheirUnit();
  void theGaugeDropsTrailingZeros();
  void theStatusLineSaysWhatTheSelectionCosts();
  void decimalsAndGroupsAreTheLanguages();
};

void SizeTextsTest::shortSizesRoundToTheirUnit() {
  const struct {
    std::uint64_t bytes;
    const char* text;
  } cases[] = {
      {0, "0 B"},
      {104, "104 B"},
      {1023, "1023 B"},
      {1024, "1 KB"},
      {36 * 1024, "36 KB"},
      {1048575, "1.00 MB"},
      {1300234, "1.24 MB"},
      {1048576 + 10486, "1.01 MB"},
      {16777215, "16.00 MB"},
  };
  for (const auto& c : cases) QCOMPARE(SizeTexts::Short(c.bytes), QString::fromLatin1(c.text));
}

// The argument counts hundredths of a MB: 6405 is 64.05, and 10 is 0.10, written 0.1.
void SizeTextsTest::theGaugeDropsTrailingZeros() {
  QCOMPARE(SizeTexts::Gauge(517), QStringLiteral("5.17 MB"));
  QCOMPARE(SizeTexts::Gauge(10), QStringLiteral("0.1 MB"));
  QCOMPARE(SizeTexts::Gauge(100), QStringLiteral("1 MB"));
  QCOMPARE(SizeTexts::Gauge(5), QStringLiteral("0.05 MB"));
  QCOMPARE(SizeTexts::Gauge(6405), QStringLiteral("64.05 MB"));
  QCOMPARE(SizeTexts::GaugeTip(15442672, Model::S650),
           QStringLiteral(
               "15,442,672 of 16,777,215 bytes\nThe gauge shows the length in MB of 1,048,576 bytes, plus 0.05 MB."));
}

void SizeTextsTest::theStatusLineSaysWhatTheSelectionCosts() {
  // The file after the copy has 1048576 + 36864 = 1085440 bytes, or 1.035 MB, shown as 1.04.
  SelectionFigures f{
      .voices = 2, .freed = 1300234, .added = 36 * 1024, .otherLength = 1048576, .otherModel = Model::S650};
  QCOMPARE(SizeTexts::Selection(f),
           QStringLiteral("2 voices selected: Delete frees 1.24 MB. Copy adds 36 KB, right file then 1.04 MB."));
  f.voices = 1;
  // The copy's 36864 bytes bring this length to exactly 16777216, which already counts as too big.
  f.otherLength = 16777216 - 36 * 1024;
  f.otherPane = 0;
  QCOMPARE(SizeTexts::Selection(f),
           QStringLiteral(
               "1 voice selected: Delete frees 1.24 MB. Copy adds 36 KB, left file then 16.00 MB, too big to save."));
  // Now the sum is 16777215: it still rounds to 16.00 MB, but the warning goes, because the limit
  // is judged in bytes.
  f.otherLength -= 1;
  QCOMPARE(SizeTexts::Copy(f), QStringLiteral("Copy adds 36 KB, left file then 16.00 MB."));
  f.added.reset();
  f.refusal = Said(MessageId::TargetVoicesFull);
  f.unplayed = 2048;
  QCOMPARE(SizeTexts::Selection(f),
           QStringLiteral("1 voice selected: Delete frees 1.24 MB. Copy is refused: The target file "
                          "already holds 1000 voices. Unplayed waves: 2 KB."));
  QVERIFY(SizeTexts::SelectionTip(f).startsWith(QStringLiteral("\nUnplayed waves: waves that no voice plays.")));
  QCOMPARE(SizeTexts::Selection({.voices = 0}), QStringLiteral("No voice selected."));
  QCOMPARE(SizeTexts::Selection({.voices = 3, .freed = 104, .addedPending = true}),
           QStringLiteral("3 voices selected: Delete frees 104 B. Copy adds ..."));
  QCOMPARE(SizeTexts::RowSizeTip(104, 0), QStringLiteral("Deleting this voice alone frees 104 bytes."));
  QVERIFY(SizeTexts::RowSizeTip(2000, 96).startsWith(
      QStringLiteral("Deleting this voice alone frees 2,000 bytes.\nOf them, 96 bytes are waves that no voice plays")));
}

void SizeTextsTest::decimalsAndGroupsAreTheLanguages() {
  QLocale::setDefault(QLocale(QLocale::German));
  QCOMPARE(SizeTexts::Short(1300234), QStringLiteral("1,24 MB"));
  QCOMPARE(SizeTexts::Short(1023), QStringLiteral("1023 B"));
  QCOMPARE(SizeTexts::Gauge(10), QStringLiteral("0,1 MB"));
  QCOMPARE(SizeTexts::Grouped(15442672), QStringLiteral("15.442.672"));
  QLocale::setDefault(QLocale::c());
}

QTEST_MAIN(SizeTextsTest)
#include "SizeTextsTest.moc"
