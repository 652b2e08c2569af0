#pragma once
// The languages of the window: the translations built into the program, Qt's own beside them,
// and the user's choice of one, kept in the user's settings.
#include <functional>
#include <memory>
#include <vector>

#include <QList>
#include <QString>

class QLocale;
class QMenu;
class QTranslator;
class QWidget;

namespace quorvan::ui {

struct Language {
  QString code;        // "de", "pt_BR"; empty for the system's language
  QString nativeName;  // the language's name in itself: "Deutsch", "العربية"
};

// English and every language the program is translated into, in their own names.
QList<Language> Languages();

// The language kept in the user's settings (empty: the system's).
QString ChosenLanguage();
void KeepLanguage(const QString& code);

// The translations of `locale`'s language, loaded: the program's own and Qt's, each that exists.
std::vector<std::unique_ptr<QTranslator>> TranslationsOf(const QLocale& locale);

// Loads the translations of the chosen language (or the system's) into the application, Qt's
// own with them, and makes that language the default locale, so that numbers are written as it
// writes them. Call once, after the QApplication is made and the settings chosen (UseSettingsOf),
// before any window.
void InstallTranslations();

// The View > Language menu: the system's language, English and every translation, the chosen
// one checked. A choice is kept and takes effect when the program starts again, which
// `restartNeeded` is told so that the window can say it.
QMenu* LanguageMenu(QWidget* parent, const std::function<void()>& restartNeeded);

}  // namespace quorvan::ui
