#include "HelpWindow.h"

#include "PlatformWords.h"
#include "UserSettings.h"

#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace quorvan::ui {
namespace {

const QString kPlaceKey = QStringLiteral("window/help");

// The Help page in the window's language (help_LL.html, LL as QTranslator finds a
// translation: "pt_BR", then "pt"), else in English; in the words of this system.
QString HelpPage() {
  QStringList names;
  for (QString language : QLocale().uiLanguages()) {
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    names << QStringLiteral(":/help/help_%1.html").arg(language);
    if (const qsizetype cut = language.indexOf(QLatin1Char('_')); cut > 0) {
      names << QStringLiteral(":/help/help_%1.html").arg(language.left(cut));
    }
  }
  names << QStringLiteral(":/help/help.html");
  for (const QString& name : names) {
    QFile page(name);
    if (page.open(QIODevice::ReadOnly)) return PlatformWords(QString::fromUtf8(page.readAll()), kThisSystem);
  }
  return {};
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Help"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  helpText = new QTextBrowser(this);
  helpText->setObjectName(QStringLiteral("helpText"));
  helpText->setAccessibleName(tr("Help text"));
  helpText->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  helpText->setHtml(HelpPage());
  // Room for lines of some 40 characters and a few of them: the rest scrolls.
  const QFontMetrics metrics = helpText->fontMetrics();
  helpText->setMinimumSize(metrics.averageCharWidth() * 40, metrics.lineSpacing() * 6);
  okButton = new QPushButton(tr("OK"), this);
  okButton->setObjectName(QStringLiteral("okButton"));
  versionLabel = new QLabel(tr("Quorvan %1").arg(QStringLiteral(QUORVAN_VERSION)), this);
  versionLabel->setObjectName(QStringLiteral("versionLabel"));
  versionLabel->setAlignment(Qt::AlignCenter);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
  okButton->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(helpText, 1);
  layout->addWidget(okButton, 0, Qt::AlignHCenter);
  layout->addWidget(versionLabel);
  // The first size: 520 x 500, or less on a screen that has not the room (a frame and a title
  // bar beside it).
  QSize first(520, 500);
  if (const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen()) {
    first = first.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
  }
  resize(first.expandedTo(minimumSizeHint()));
  RestorePlace(*this, kPlaceKey);
}

void HelpWindow::done(int result) {
  SavePlace(*this, kPlaceKey);
  QDialog::done(result);
}

}  // namespace quorvan::ui
