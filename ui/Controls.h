#pragma once
// Small builders for the controls of the main window, and the text conversions between the
// core's strings and Qt's.
#include <optional>
#include <string>

#include <QString>

class QPushButton;
class QWidget;

namespace quorvan::ui {

// A control named `name` on `parent`, placed by the parent's layout. A button's accessible
// name is its caption; it shrinks, where room is short, down to the width of its caption.
QPushButton* Button(QWidget* parent, const QString& name, const QString& caption);

// Paths and messages are UTF-8; voice names are one byte per character (Latin-1).
inline QString Q(const std::string& text) { return QString::fromStdString(text); }
inline std::string S(const QString& text) { return text.toStdString(); }
// A path of the panes (its bytes as the system takes them on POSIX, UTF-8 on Windows) as the
// dialogs, the menus and the settings take a name, and back, without losing a byte: on POSIX a
// byte that is no part of a UTF-8 character stands as the lone surrogate U+DC80 + (byte -
// 0x80), which no name typed holds (and which shows as a replacement character). Elsewhere,
// and for UTF-8, as Q and S.
QString PathString(const std::string& path);
std::string PathBytes(const QString& text);
// A voice name as the lists show it: a control character as a visible symbol.
QString NameText(const std::string& bytes);
// A file name or path (UTF-8) as the lists show it: a control character as a visible symbol,
// as NameText shows one, and the folders apart with the system's separator (a backslash on
// Windows).
QString PathText(const std::string& utf8);
// Whether `shown` is NameText(bytes).
bool ShowsName(const QString& shown, const std::string& bytes);
// Where in `text` the first character stands that a voice name cannot hold: outside Latin-1
// and not one of NameText's symbols of control characters. None when every one can be held.
std::optional<qsizetype> UnnamableAt(const QString& text);
// The name of a text box: NameText's symbols of control characters as those characters again
// (so that the rename refuses them), anything outside Latin-1 as '?'.
std::string NameBytes(const QString& text);

}  // namespace quorvan::ui
