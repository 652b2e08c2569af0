/*
 * Cuts from a copy of the page the spans marked for the system not asked for.
 */
#include "PlatformWords.h"

#include <QRegularExpression>

namespace quorvan::ui {

QString PlatformWords(const QString& html, WordsOf system) {
  // The lazy match ends at the first closing tag, so text between two spans survives.
  static const QRegularExpression windows(QStringLiteral(R"(<span class="windows">.*?</span>)"),
                                          QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression posix(QStringLiteral(R"(<span class="posix">.*?</span>)"),
                                        QRegularExpression::DotMatchesEverythingOption);
  QString page = html;
  return page.remove(system == WordsOf::Windows ? posix : windows);
}

}  // namespace quorvan::ui
