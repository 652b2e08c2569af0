// A portable copy (settings.ini beside the program) keeps what its windows remember (the
// library's folder, window places, recent files) in Quorvan.ini beside settings.ini and
// writes nothing to the user's settings folder; an installed one keeps them there.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include "LibraryWindow.h"
#include "UserSettings.h"
#include "WindowFixture.h"
#include "app/Startup.h"

using namespace quorvan::ui;
using namespace quorvan::ui::test;

class PortableSettingsTest : public QObject {
  Q_OBJECT
 private slots:
  void keptSettingsStayWithTheCopy_data();
  void keptSettingsStayWithTheCopy();
};

void PortableSettingsTest::keptSettingsStayWithTheCopy_data() {
  QTest::addColumn<bool>("portable");
  QTest::newRow("portable copy") << true;
  QTest::newRow("installed") << false;
}

void PortableSettingsTest::keptSettingsStayWithTheCopy() {
  QFETCH(bool, portable);
  // Qt's file in the user's settings folder (the test's own, see PrivateSettings.h).
  const QString userFile = PrivateSettingsFolder().filePath(QStringLiteral("Quorvan/Quorvan.ini"));
  QFile::remove(userFile);
  const QTemporaryDir userFolder;
  Window win(portable ? std::optional<QByteArray>("PSR-S650") : std::nullopt);
  const QString besideFile = win.dir.filePath(QStringLiteral("Quorvan.ini"));
  UseSettingsOf(quorvan::StartupFolders(QFileInfo(win.dir.path()).filesystemFilePath(),
                                        QFileInfo(userFolder.path()).filesystemFilePath()));
  QVERIFY(QDir(win.dir.path()).mkdir(QStringLiteral("lib")));
  const QString lib = win.dir.filePath(QStringLiteral("lib"));
  win.open(0, VoicesFile(kThree));  // a recent file
  win.w->ShowLibrary();
  LibraryWindow* library = win.w->Library();
  QVERIFY(QTest::qWaitForWindowExposed(library));
  library->ScanFolder(lib);
  QTRY_VERIFY(!library->Scanning());
  library->close();
  QVERIFY(win.w->close());

  const QSettings kept(portable ? besideFile : userFile, QSettings::IniFormat);
  QCOMPARE(kept.value(QStringLiteral("library/folder")).toString(), lib);
  // The recent files' paths as bytes, each ended by a zero byte.
  QCOMPARE(kept.value(QStringLiteral("recent/paths")).toByteArray(),
           QFile::encodeName(win.dir.filePath(QStringLiteral("f.yep"))) + '\0');
  QVERIFY(!kept.value(QStringLiteral("library/geometry")).toByteArray().isEmpty());
  QVERIFY(!kept.value(QStringLiteral("window/main")).toByteArray().isEmpty());
  QVERIFY2(!QFile::exists(portable ? userFile : besideFile), "settings written to the other place");
}

QTEST_MAIN(PortableSettingsTest)
#include "PortableSettingsTest.moc"
