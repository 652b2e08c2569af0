// The box for a voice's new name: the characters left, the refusal of a character that a name
// cannot hold before OK, nothing cut; and the standard dialogs' rename through it.
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "QtDialogs.h"
#include "RenameDialog.h"
#include "WindowFixture.h"

using namespace quorvan::ui;
using namespace quorvan::ui::test;

// Checks the rename box in two ways: built directly, and opened by QtDialogs::VoiceName. The first
// test makes a fresh dialog for each table row, pastes a text over the old name and reads back the
// count, the refusal and the state of OK. The second has to queue its key presses before it calls
// VoiceName, because that call returns only once the box has closed; the answer it returns and a
// flag set while the box was open are then compared.
class RenameDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void countsTheCharactersLeftAndRefusesWhatANameCannotHold();
  void enterAcceptsOnlyANameThatCanBeHeldAndEscapeCancels();
};

void RenameDialogTest::countsTheCharactersLeftAndRefusesWhatANameCannotHold() {
  struct Case {
    QString text;
    const char* count;
    const char* refused;  // the start of what the box says under the count, or nothing
  };
  // The counts come from the trimmed text in UTF-16 units: "  Grand Piano 123 " is 15 long without
  // its blanks and leaves 1, while the keyboard emoji is a surrogate pair, so "Koto " and it make
  // 5 + 2 = 7 and leave 9.
  const Case cases[] = {
      {QStringLiteral("Piano"), "11 of 16 characters left", ""},
      {QStringLiteral("  Grand Piano 123 "), "1 of 16 characters left", ""},  // the blanks around it do not count
      {QStringLiteral("Grand Piano 1234"), "0 of 16 characters left", ""},
      {QStringLiteral("Grand Piano 12345"), "1 character too many", ""},
      {QStringLiteral("A longer name than sixteen"), "10 characters too many", ""},
      {QStringLiteral("Fl\u00F6te \u00C6 \u00FF"), "7 of 16 characters left", ""},  // Latin-1
      {QStringLiteral("x\u241By"), "13 of 16 characters left", ""},                 // an escape as the lists show it
      {QStringLiteral("Piano \u20AC"), "9 of 16 characters left", "\"\u20AC\" (U+20AC) cannot be in a voice name"},
      {QStringLiteral("Koto \U0001F3B9"), "9 of 16 characters left",
       "\"\U0001F3B9\" (U+1F3B9) cannot be in a voice name"},
  };
  for (const Case& c : cases) {
    RenameDialog dialog(QStringLiteral("Enter new voice name:"), QStringLiteral("Quorvan"), QStringLiteral("Old"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(Paste(dialog.nameBox, PasteWay::CtrlV, c.text));  // over the selected old name
    QCOMPARE(dialog.nameBox->text(), c.text);                 // whole: nothing cut or replaced
    QCOMPARE(dialog.countLabel->text(), QString::fromUtf8(c.count));
    const bool refused = c.refused[0] != '\0';
    const QString said = dialog.refusalLabel->text();
    // Every string starts with an empty one, so a row without a refusal needs the isEmpty() check
    // to prove that the label says nothing.
    QVERIFY2(refused ? said.startsWith(QString::fromUtf8(c.refused)) : said.isEmpty(),
             qPrintable(c.text + QStringLiteral(": ") + said));
    QCOMPARE(dialog.refusalLabel->isVisible(), refused);
    // Both wordings for a name that is too long end in "many", so the ending stands for "over 16";
    // such a name disables OK without any refusal text.
    QCOMPARE(dialog.okButton->isEnabled(), !refused && !QString::fromUtf8(c.count).endsWith(QStringLiteral("many")));
  }
}

void RenameDialogTest::enterAcceptsOnlyANameThatCanBeHeldAndEscapeCancels() {
  QtDialogs dialogs;
  struct Case {
    QString typed;
    std::vector<Qt::Key> keys;
    QString answer;  // empty: cancelled
  };
  const Case cases[] = {
      {QStringLiteral("Strings"), {Qt::Key_Return}, QStringLiteral("Strings")},
      {QStringLiteral("Strings \u2603"),
       {Qt::Key_Return, Qt::Key_Escape},
       QString()},  // Enter does nothing, Escape cancels
      {QStringLiteral("Strings"), {Qt::Key_Escape}, QString()},
  };
  for (const Case& c : cases) {
    bool stayedOpen = false;
    // Runs inside the event loop of the modal box that VoiceName opens below; queued after that
    // call, it would come too late.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<RenameDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !Activate(dialog)) return;
      QCOMPARE(dialog->nameBox->text(), QStringLiteral("Old name"));
      QVERIFY(dialog->nameBox->hasFocus());
      QCOMPARE(dialog->nameBox->selectedText(), QStringLiteral("Old name"));
      QTest::keyClick(dialog->nameBox, Qt::Key_Delete);
      dialog->nameBox->insert(c.typed);
      for (const Qt::Key key : c.keys) {
        QTest::keyClick(dialog->nameBox, key);
        if (key == Qt::Key_Return && !c.answer.isEmpty()) return;
        // Reached only in rows that expect a cancel: the box must still be visible after Enter,
        // before the next key closes it.
        if (key == Qt::Key_Return) stayedOpen = dialog->isVisible();
      }
    });
    QCOMPARE(dialogs.VoiceName(nullptr, QStringLiteral("Enter new voice name:"), QStringLiteral("Quorvan"),
                               QStringLiteral("Old name")),
             c.answer);
    // Only the snowman row has two keys, Return then Escape, so only there must the flag be true.
    QCOMPARE(stayedOpen, c.keys.size() > 1);
  }
}

QTEST_MAIN(RenameDialogTest)
#include "RenameDialogTest.moc"
