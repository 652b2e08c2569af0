/*
 * Chooses the language of the windows and loads the translations for it. The choice is one
 * settings entry, absent when the system's language is followed; the menu writes it and
 * InstallTranslations reads it at the start. A choice in the menu therefore changes nothing in the
 * running program except that entry, and the callback is told that a restart is needed.
 */
#include "Translations.h"

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QTranslator>

#include "UserSettings.h"

namespace quorvan::ui {

namespace {

const QString kLanguageKey = QStringLiteral("language");

// Qt mirrors every window when the translation of this says "RTL": for translators, "RTL" in a
// language written from right to left, "LTR" in the others.
[[maybe_unused]] constexpr const char* kLayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// Qt's own translations: the system's on Linux, the files shipped beside the program on
// Windows.
QString QtTranslationsFolder() {
#ifdef Q_OS_WIN
  return QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("translations"));
#else
  return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

}  // namespace

QList<Language> Languages() {
  // The codes are what is kept in the settings and given to QLocale, so changing one orphans the
  // choice of users who have it.
  return {{QStringLiteral("en"), QStringLiteral("English")},
          {QStringLiteral("de"), QStringLiteral("Deutsch")},
          {QStringLiteral("fr"), QStringLiteral("Français")},
          {QStringLiteral("es"), QStringLiteral("Español")},
          {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
          {QStringLiteral("ru"), QStringLiteral("Русский")},
          {QStringLiteral("tr"), QStringLiteral("Türkçe")},
          {QStringLiteral("ar"), QStringLiteral("العربية")}};
}

// A missing entry reads as an empty string, the same code the menu gives the system's language.
QString ChosenLanguage() { return UserSettings().value(kLanguageKey).toString(); }

void KeepLanguage(const QString& code) {
  QSettings settings = UserSettings();
  if (code.isEmpty()) {
    // Removed rather than stored empty, so that the settings hold an entry only for an explicit
    // choice.
    settings.remove(kLanguageKey);
  } else {
    settings.setValue(kLanguageKey, code);
  }
}

std::vector<std::unique_ptr<QTranslator>> TranslationsOf(const QLocale& locale) {
  std::vector<std::unique_ptr<QTranslator>> loaded;
  auto own = std::make_unique<QTranslator>();
  // QTranslator tries the locale's names from the most specific down, such as quorvan_pt_BR and
  // then quorvan_pt. When none loads, the texts stay as written in the source.
  if (own->load(locale, QStringLiteral("quorvan"), QStringLiteral("_"), QStringLiteral(":/translations"))) {
    loaded.push_back(std::move(own));
  }
  auto qt = std::make_unique<QTranslator>();
  // Loaded independently of the program's own file, so either can be present without the other.
  // The translator installed last is asked first, which makes this one the first to be asked when
  // both load.
  if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QtTranslationsFolder())) {
    loaded.push_back(std::move(qt));
  }
  return loaded;
}

void InstallTranslations() {
  const QString chosen = ChosenLanguage();
  const QLocale locale = chosen.isEmpty() ? QLocale::system() : QLocale(chosen);
  // Widgets and number formatting take the default locale when they are made, hence the call
  // before any window.
  QLocale::setDefault(locale);
  // Owned by the application, which keeps them until it ends.
  for (std::unique_ptr<QTranslator>& translation : TranslationsOf(locale)) {
    translation->setParent(qApp);
    QApplication::installTranslator(translation.release());
  }
}

QMenu* LanguageMenu(QWidget* parent, const std::function<void()>& restartNeeded) {
  auto* menu = new QMenu(QApplication::translate("LanguageMenu", "&Language"), parent);
  menu->setObjectName(QStringLiteral("languageMenu"));
  auto* group = new QActionGroup(menu);
  const QString chosen = ChosenLanguage();
  QList<Language> choices = Languages();
  // The empty code makes this entry match ChosenLanguage when nothing is kept, so it is the one
  // checked then.
  choices.prepend({QString(), QApplication::translate("LanguageMenu", "The system's language")});
  for (const Language& language : choices) {
    QAction* action = menu->addAction(language.nativeName);
    action->setCheckable(true);
    action->setChecked(language.code == chosen);
    action->setData(language.code);
    // The group is exclusive, as QActionGroup is by default: checking one language unchecks the
    // one before.
    group->addAction(action);
    if (language.code.isEmpty()) menu->addSeparator();
    // The code and the callback are captured by value because `choices` and the reference
    // parameter are gone once the menu is in use.
    QObject::connect(action, &QAction::triggered, menu, [code = language.code, restartNeeded] {
      // Asks the settings again instead of using `chosen`, which is stale after a first choice.
      // Picking the checked entry again also triggers the action, and must not announce a restart.
      if (code == ChosenLanguage()) return;
      KeepLanguage(code);
      restartNeeded();
    });
  }
  return menu;
}

}  // namespace quorvan::ui
