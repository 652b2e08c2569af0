/*
 * Turns byte counts and selection figures into sentences in the user's language. Rows() gathers
 * the translated patterns and locales into a ForRows, which does the formatting; the static
 * Short() and RowSizeTip() build a new one at each call, so a loop over rows should hold one
 * instead. Selection() puts the status line together from Short() and Copy(), and SelectionTip()
 * explains its figures.
 */
#include "SizeTexts.h"

#include <QLocale>

#include "MessageText.h"

namespace quorvan::ui {
namespace {

// The language's digits without grouping: "1023 B", as a figure read at a glance.
QLocale Ungrouped() {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

}  // namespace

// The result keeps the language it was made in; after a change of language a new one is needed.
SizeTexts::ForRows SizeTexts::Rows() {
  ForRows rows;
  rows.ungrouped_ = Ungrouped();
  rows.grouped_.setNumberOptions(rows.grouped_.numberOptions() &
                                 ~QLocale::OmitGroupSeparator);  // the C locale omits it
  rows.bytes_ = tr("%1 B");
  rows.kb_ = tr("%1 KB");
  rows.mb_ = tr("%1 MB");
  rows.frees_ = tr("Deleting this voice alone frees %1 bytes.");
  rows.unplayed_ =
      tr("Of them, %1 bytes are waves that no voice plays: the first delete that removes a parameter entry "
         "removes them, so they are counted in the figure of every voice whose delete removes its entry.");
  return rows;
}

QString SizeTexts::ForRows::Short(std::uint64_t bytes) const {
  constexpr std::uint64_t kKB = 1024, kMB = 1048576;
  if (bytes < kKB) return bytes_.arg(ungrouped_.toString(static_cast<qulonglong>(bytes)));
  // Rounded before the unit is chosen, so that "1024 KB" never appears: 1,048,063 bytes give 1023
  // KB, while 1,048,064 round to 1024 and go on to the MB branch, as "1.00 MB".
  const std::uint64_t kb = (bytes + kKB / 2) / kKB;
  if (kb < kKB) return kb_.arg(ungrouped_.toString(static_cast<qulonglong>(kb)));
  // Whole-number rounding to hundredths: 1,572,864 bytes give 150, shown as "1.50 MB". The product
  // fits 64 bits up to about 1.8e17 bytes.
  const std::uint64_t hundredths = (bytes * 100 + kMB / 2) / kMB;
  return mb_.arg(ungrouped_.toString(static_cast<double>(hundredths) / 100, 'f', 2));
}

QString SizeTexts::ForRows::RowSizeTip(std::uint64_t freed, std::uint64_t unplayed) const {
  QString tip = frees_.arg(grouped_.toString(static_cast<qulonglong>(freed)));
  if (unplayed > 0) tip += QLatin1Char('\n') + unplayed_.arg(grouped_.toString(static_cast<qulonglong>(unplayed)));
  return tip;
}

QString SizeTexts::Short(std::uint64_t bytes) { return Rows().Short(bytes); }

// The last sample's division drops a fraction of a byte, which Short's rounding makes good:
// 104,847,114 bytes still give 9999 hundredths.
QStringList SizeTexts::ShortSamples() { return {Short(1023), Short(1023 * 1024), Short(9999ull * 1048576 / 100)}; }

QString SizeTexts::Gauge(std::int64_t hundredths) {
  // Zeros at the end are dropped: 250 gives "2.5", 300 gives "3". The test by 100 comes first
  // because 300 passes the test by 10 too.
  const int digits = hundredths % 100 == 0 ? 0 : hundredths % 10 == 0 ? 1 : 2;
  return tr("%1 MB").arg(Ungrouped().toString(static_cast<double>(hundredths) / 100, 'f', digits));
}

QString SizeTexts::Grouped(std::uint64_t bytes) {
  QLocale locale;
  locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);  // the C locale omits it
  return locale.toString(static_cast<qulonglong>(bytes));
}

QString SizeTexts::GaugeTip(std::uint64_t length, Model model) {
  // SizeLimit is the first length that is too big, so the largest accepted is one less.
  return tr("%1 of %2 bytes").arg(Grouped(length), Grouped(SizeLimit(model) - 1)) + QLatin1Char('\n') +
         tr("The gauge shows the length in MB of 1,048,576 bytes, plus 0.05 MB.");
}

QString SizeTexts::RowSizeTip(std::uint64_t freed, std::uint64_t unplayed) {
  return Rows().RowSizeTip(freed, unplayed);
}

QString SizeTexts::Copy(const SelectionFigures& f) {
  // Asked before `added`, which is empty while the figure is being worked out too and would read
  // as a refusal.
  if (f.addedPending) return tr("Copy adds ...");
  if (!f.added) return tr("Copy is refused: %1").arg(MessageText::Of(f.refusal));
  const QString added = Short(*f.added), after = Short(LengthAfterCopy(f));
  const bool left = f.otherPane == 0;
  if (CopyTooBig(f)) {
    return (left ? tr("Copy adds %1, left file then %2, too big to save.")
                 : tr("Copy adds %1, right file then %2, too big to save."))
        .arg(added, after);
  }
  return (left ? tr("Copy adds %1, left file then %2.") : tr("Copy adds %1, right file then %2.")).arg(added, after);
}

QString SizeTexts::Selection(const SelectionFigures& f) {
  QString line;
  // Without a selection the copy sentence is left out, but unplayed waves are still told below.
  if (f.voices == 0) {
    line = tr("No voice selected.");
  } else {
    const int n = static_cast<int>(f.voices);
    // arg() fills the Delete sentence only; the copy sentence is joined on afterwards, so its text
    // is not searched for place markers.
    line = (n == 1 ? tr("1 voice selected: Delete frees %1.") : tr("%Ln voices selected: Delete frees %1.", nullptr, n))
               .arg(Short(f.freed)) +
           QLatin1Char(' ') + Copy(f);
  }
  if (f.unplayed > 0) line += QLatin1Char(' ') + tr("Unplayed waves: %1.").arg(Short(f.unplayed));
  return line;
}

QString SizeTexts::SelectionTip(const SelectionFigures& f) {
  // Each part starts with a line break because the tip is appended to the status line's text. It
  // stays empty when there is nothing to explain.
  QString tip;
  if (f.added && !f.addedPending) {
    tip += QLatin1Char('\n') + tr("Sizes count KB of 1,024 and MB of 1,048,576 bytes. The file's size after the copy "
                                  "is its exact length; its size gauge shows that length plus 0.05 MB.");
  }
  if (f.unplayed > 0) {
    tip += QLatin1Char('\n') + tr("Unplayed waves: waves that no voice plays. The first delete that removes a "
                                  "parameter entry removes them too.");
  }
  return tip;
}

}  // namespace quorvan::ui
