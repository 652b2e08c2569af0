#pragma once
// Pages that say things in the words of the system they run on: where Windows and the other
// desktops name a thing differently ("File Explorer", "the file manager"), the page holds
// both, as <span class="windows">...</span> beside <span class="posix">...</span>, and shows
// those of one.
#include <QString>

namespace quorvan::ui {

enum class WordsOf { Windows, Posix };
#ifdef _WIN32
inline constexpr WordsOf kThisSystem = WordsOf::Windows;
#else
inline constexpr WordsOf kThisSystem = WordsOf::Posix;
#endif

// `html` with the other system's spans taken out (spans of this kind hold no other span).
QString PlatformWords(const QString& html, WordsOf system);

}  // namespace quorvan::ui
