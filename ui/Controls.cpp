/*
 * Converts names and paths between byte strings and Qt's UTF-16 text, and makes push buttons.
 * NameText and NameBytes are the two directions for voice names, and ShowsName and UnnamableAt
 * depend on the same symbols, so a change to the symbols must reach all of them. PathString and
 * PathBytes are the two directions for paths, whereas PathText is for display and has no way back.
 */
#include "Controls.h"

#include <algorithm>

#include <QDir>
#include <QPushButton>
#include <QStyle>

#include "text/EscapedText.h"
#include "text/Utf8Sequence.h"

namespace quorvan::ui {

QString NameText(const std::string& bytes) {
  if (HasControlCharacter(bytes)) return Q(VisibleNameUtf8(bytes));
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

#ifdef _WIN32
QString PathString(const std::string& path) { return Q(path); }
std::string PathBytes(const QString& text) { return S(text); }
#else
QString PathString(const std::string& path) {
  QString text;
  for (std::size_t at = 0; at < path.size();) {
    const std::size_t n = Utf8SequenceAt(path, at);
    if (n == 0) {  // never an ASCII byte: those are characters of their own
      text += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(path[at])));
      ++at;
    } else {
      text += QString::fromUtf8(path.data() + at, static_cast<qsizetype>(n));
      at += n;
    }
  }
  return text;
}

std::string PathBytes(const QString& text) {
  std::string bytes;
  qsizetype from = 0;  // the characters not written yet
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    // A low surrogate after a high one is half of a real character: U+1F480 is D83D DC80, and its
    // DC80 must not become the byte 0x80.
    const bool paired = i > 0 && text[i - 1].isHighSurrogate();
    if (c < 0xDC80 || c > 0xDCFF || paired) continue;
    bytes += QStringView(text).mid(from, i - from).toUtf8().toStdString();
    bytes += static_cast<char>(c - 0xDC00);
    from = i + 1;
  }
  return bytes + QStringView(text).mid(from).toUtf8().toStdString();
}
#endif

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
  // Without control characters NameText is plain Latin-1, so the bytes can be compared directly
  // and no second QString is built.
  if (HasControlCharacter(bytes)) return shown == NameText(bytes);
  return shown == QLatin1StringView(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::optional<qsizetype> UnnamableAt(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    // The range ends before U+2420, the picture of a space, because NameText shows a space as
    // itself.
    if (c > 0xFF && !(c >= 0x2400 && c < 0x2420) && c != 0x2421) return i;
  }
  return std::nullopt;
}

std::string NameBytes(const QString& text) {
  // The loop below relies on one byte for each UTF-16 unit, so that `i` is the same place in both.
  // U+2409 is first replaced here and then set to 0x09.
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
  // Maximum makes the size hint the upper limit and lets the layout shrink the button down to the
  // minimum width set next.
  button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  button->setMinimumWidth(
      std::min(button->sizeHint().width(), button->fontMetrics().horizontalAdvance(caption) + margin));
  return button;
}

}  // namespace quorvan::ui
