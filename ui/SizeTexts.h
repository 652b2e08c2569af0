#pragma once
// Sizes and the selection's figures as the window writes them, in the user's language: its
// words through tr(), its numbers through the default QLocale (QLocale::setDefault).
#include <cstdint>

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "app/SelectionStatus.h"
#include "format/Model.h"

namespace quorvan::ui {

class SizeTexts {
  Q_DECLARE_TR_FUNCTIONS(SizeTexts)

 public:
  // A size read at a glance: bytes below 1 KB ("104 B"), whole KB below 1 MB ("36 KB"), MB
  // with two decimals above ("1.24 MB"); KB and MB of 1024 and 1048576 bytes, rounded to the
  // nearest.
  static QString Short(std::uint64_t bytes);
  // The widest texts Short gives, one per unit ("1023 B", "1023 KB", "99.99 MB"), for a
  // column as wide as any of them in the user's language.
  static QStringList ShortSamples();
  // The size gauge's figure: "5.17 MB", "0.1 MB", "1 MB" (SizeGauge's hundredths).
  static QString Gauge(std::int64_t hundredths);
  // All digits, grouped as the language groups them: "15,442,672".
  static QString Grouped(std::uint64_t bytes);

  // The size gauge's tooltip: the exact length, the largest a save accepts for the model, and
  // what the gauge counts.
  static QString GaugeTip(std::uint64_t length, Model model);
  // A voice row's tooltip: what deleting the voice alone frees, exactly, and when that figure
  // holds the `unplayed` bytes of waves that no voice plays, that every such row counts them.
  static QString RowSizeTip(std::uint64_t freed, std::uint64_t unplayed);

  // Short and RowSizeTip for many rows at once (every row after an edit): the language's
  // texts and number forms are looked up once for all of them.
  class ForRows {
   public:
    QString Short(std::uint64_t bytes) const;
    QString RowSizeTip(std::uint64_t freed, std::uint64_t unplayed) const;

   private:
    friend class SizeTexts;
    QLocale ungrouped_, grouped_;
    QString bytes_, kb_, mb_, frees_, unplayed_;
  };
  static ForRows Rows();

  // The status line: "2 voices selected: Delete frees 1.24 MB. Copy adds 36 KB, right file then
  // 15.02 MB." (", too big to save." at the other file's limit), "Copy is refused: ..." when
  // the copy would be refused, "Copy adds ..." while its figure is worked out, and
  // "Unplayed waves: 2.10 MB." when the pane has any. "No voice selected." without a selection.
  static QString Selection(const SelectionFigures& figures);
  // Its sentence on the copy alone, which the library window shows for each pane.
  static QString Copy(const SelectionFigures& figures);
  // The status line's tooltip beside its text: what the figures count.
  static QString SelectionTip(const SelectionFigures& figures);
};

}  // namespace quorvan::ui
