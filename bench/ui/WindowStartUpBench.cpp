// What a translation costs the start: the main window made and shown until its first paint,
// with the translations of a language loaded and installed before it (the program's own from
// its resources, Qt's from the system), against English, which has no translation of the
// program's (and an empty one of Qt's). Arg 0: English, 1: German, 2: Arabic (a mirrored
// window). Runs on the offscreen platform unless another is set. BM_LoadTranslations times
// the loading alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include "QtDialogs.h"
#include "Quorvan.h"
#include "Translations.h"

namespace quorvan::bench {
namespace {

void BM_WindowStartUp(benchmark::State& state) {
  const char* const languages[] = {"en", "de", "ar"};
  const QLocale locale(QString::fromLatin1(languages[state.range(0)]));
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  ui::QtDialogs dialogs;
  std::size_t translations = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    QLocale::setDefault(locale);
    std::vector<std::unique_ptr<QTranslator>> loaded = ui::TranslationsOf(locale);
    for (const std::unique_ptr<QTranslator>& translation : loaded) QApplication::installTranslator(translation.get());
    {
      ui::Quorvan window(dialogs, folder);
      window.show();
      window.repaint();
      state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    translations = loaded.size();
    for (const std::unique_ptr<QTranslator>& translation : loaded) QApplication::removeTranslator(translation.get());
    QApplication::processEvents();  // the window's deferred deletions, outside the timing
  }
  QLocale::setDefault(QLocale::c());
  state.counters["translations"] = static_cast<double>(translations);
}
BENCHMARK(BM_WindowStartUp)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseManualTime();

// The loading alone: the translations of the language read (the program's from its resources,
// Qt's from the system) and dropped again.
void BM_LoadTranslations(benchmark::State& state) {
  const char* const languages[] = {"en", "de", "ar"};
  const QLocale locale(QString::fromLatin1(languages[state.range(0)]));
  for (auto _ : state) benchmark::DoNotOptimize(ui::TranslationsOf(locale));
}
BENCHMARK(BM_LoadTranslations)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvan::bench
