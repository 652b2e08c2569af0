#include "Controls.h"

#include <algorithm>

#include <QDir>
#include <QPushButton>
#include <QStyle>

#include "text/EscapedText.h"

namespace quorvan::ui {

QString NameText(const std::string& bytes) {
  if (HasControlCharacter(bytes)) return Q(VisibleNameUtf8(bytes));
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString PathText(const std::string& utf8) {
  QString text = Q(utf8);
  for (QChar& c : text) {
    const char16_t code = c.unicode();
    if (code < 0x20) c = QChar(static_cast<char16_t>(0x2400 + code));
    if (code == 0x7F) c = QChar(static_cast<char16_t>(0x2421));
    if (code >= 0x80 && code < 0xA0) c = QChar(static_cast<char16_t>(0xFFFD));
  }
  return QDir::toNativeSeparators(text);
}

bool ShowsName(const QString& shown, const std::string& bytes) {
  if (HasControlCharacter(bytes)) return shown == NameText(bytes);
  return shown == QLatin1StringView(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::optional<qsizetype> UnnamableAt(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c > 0xFF && !(c >= 0x2400 && c < 0x2420) && c != 0x2421) return i;
  }
  return std::nullopt;
}

std::string NameBytes(const QString& text) {
  std::string bytes = text.toLatin1().toStdString();
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c >= 0x2400 && c < 0x2420) bytes[static_cast<std::size_t>(i)] = static_cast<char>(c - 0x2400);
    if (c == 0x2421) bytes[static_cast<std::size_t>(i)] = '\x7F';
  }
  return bytes;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAccessibleName(caption);
  // As wide as the style makes it where there is room, and down to its caption where there is
  // not (below the width some styles give every button), so that the window fits small screens.
  const int margin = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin) + 2;
  button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  button->setMinimumWidth(std::min(button->sizeHint().width(), button->fontMetrics().horizontalAdvance(caption) + margin));
  return button;
}


}  // namespace quorvan::ui
