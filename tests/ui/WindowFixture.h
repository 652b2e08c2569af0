#pragma once
// Helpers shared by the window tests: fixture files on disk, a shown main window with the
// scripted dialogs, and ways to act on the lists as a user does.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "PaneList.h"
#include "PaneView.h"
#include "PrivateSettings.h"
#include "Quorvan.h"
#include "ScriptedDialogs.h"
#include "support/FileBuilder.h"

namespace quorvan::ui::test {

// Writes `bytes` to `dir`/`name` and returns the path.
inline QString WriteFixture(const QTemporaryDir& dir, const QString& name, const std::vector<Byte>& bytes) {
  const QString path = dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write fixture");
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  return path;
}

inline QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// A file of voices with the given names and codes (msb, lsb, pc byte), one entry each.
struct NamedVoice {
  std::string name;
  Byte msb = 0, lsb = 0, pc = 0;
};
inline std::vector<Byte> VoicesFile(const std::vector<NamedVoice>& voices, const std::string& model = "PSR-S650") {
  quorvan::test::TestFile file;
  file.model = model;
  for (const NamedVoice& v : voices) {
    file.voices.push_back({v.name, v.msb, v.lsb, v.pc, {}});
    file.entries.push_back({v.msb, v.lsb, v.pc, {}, 4, 0});
  }
  return quorvan::test::BuildFile(file);
}

inline const std::vector<NamedVoice> kThree = {{"One", 0, 0, 0}, {"Two", 0, 0, 1}, {"Three", 0, 0, 2}};

inline QStringList Rows(QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

// The blank file followed by an unknown chunk that brings it to exactly `length` bytes.
inline std::vector<Byte> FileOfLength(std::size_t length) {
  std::vector<Byte> bytes = quorvan::test::BuildFile({});
  const std::size_t size = length - bytes.size() - 8;
  const char id[] = "XTRA";
  bytes.insert(bytes.end(), id, id + 4);
  AppendBE32(bytes, static_cast<std::int64_t>(size));
  bytes.resize(length, 0);
  return bytes;
}

struct Window {
  ScriptedDialogs dialogs;
  QTemporaryDir dir;
  std::unique_ptr<Quorvan> w;

  // `settings`: the first line of settings.ini in the program folder, or none for no file.
  explicit Window(const std::optional<QByteArray>& settings = std::nullopt,
                  std::size_t historyBudget = kHistoryBudget) {
    if (settings) {
      QFile file(dir.filePath(QStringLiteral("settings.ini")));
      if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write settings.ini");
      file.write(*settings + "\r\n");
    }
    w = std::make_unique<Quorvan>(dialogs, QFileInfo(dir.path()).filesystemFilePath(), nullptr, historyBudget);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get())) qFatal("window not exposed");
    w->activateWindow();
  }
  PaneList* list(int p) const { return w->View(p).voiceList; }
  // Whether the last save said "YEP file is saved" in the status bar, with no box to click
  // away; the note is cleared for the next save.
  bool SavedNote() {
    const bool saved =
        dialogs.messages.empty() && w->statusBar()->currentMessage() == QStringLiteral("YEP file is saved");
    w->statusBar()->clearMessage();
    return saved;
  }
  // Opens a file written from `bytes` into pane p.
  QString open(int p, const std::vector<Byte>& bytes, const QString& name = QStringLiteral("f.yep")) {
    const QString path = WriteFixture(dir, name, bytes);
    w->OpenFile(p, path);
    return path;
  }
};

// Makes a window that a modal exec has just shown the active one, so that keys reach it.
inline bool Activate(QWidget* modal) {
  if (!QTest::qWaitForWindowExposed(modal)) return false;
  QApplication::setActiveWindow(modal);
  return QApplication::activeWindow() == modal;
}

inline QPoint RowCentre(QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }

// A mouse press on `row` of the list, the pointer dragged to `dragTo` with the button held, and
// the release there.
inline void PressDragRelease(QListWidget* list, int row, int dragTo) {
  QWidget* viewport = list->viewport();
  const QPoint from = RowCentre(list, row);
  const QPoint to = RowCentre(list, dragTo);
  QTest::mousePress(viewport, Qt::LeftButton, {}, from);
  QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
}

inline void Click(QListWidget* list, int row) { PressDragRelease(list, row, row); }

// Runs `inside` once the next modal window is up, then closes it; returns its title.
inline QString WhileModal(const std::function<void(QWidget*)>& inside, const std::function<void()>& open) {
  QString title;
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    title = modal->windowTitle();
    if (inside) inside(modal);
    modal->close();
  });
  open();
  QCoreApplication::processEvents();  // a timer that found no modal window fires here
  return title;
}

// Opens `target`'s context menu as a right click does and triggers its enabled entry whose
// caption begins with `caption`; false when the menu had no such entry.
inline bool ContextMenuAction(QWidget* target, const QString& caption) {
  bool found = false;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* a : menu->actions()) {
      if (!a->text().startsWith(caption) || !a->isEnabled()) continue;
      found = true;
      a->trigger();
    }
    menu->close();
  });
  const QPoint at(2, 2);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
  QApplication::sendEvent(target, &event);
  QCoreApplication::processEvents();  // a menu that was only popped up is found here
  // The offscreen platform leaves the window inactive once the popup is gone; a window
  // manager gives it back its activation, and the box its focus.
  QApplication::setActiveWindow(target->window());
  return found;
}

// The ways of pasting into a text box, each putting `text` on the clipboard first.
enum class PasteWay { CtrlV, ShiftInsert, ContextMenu };
inline const PasteWay kPasteWays[] = {PasteWay::CtrlV, PasteWay::ShiftInsert, PasteWay::ContextMenu};
inline const char* Name(PasteWay way) {
  switch (way) {
    case PasteWay::CtrlV:
      return "Ctrl+V";
    case PasteWay::ShiftInsert:
      return "Shift+Insert";
    case PasteWay::ContextMenu:
      break;
  }
  return "context menu";
}
inline bool Paste(QWidget* box, PasteWay way, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  switch (way) {
    case PasteWay::CtrlV:
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
      return true;
    case PasteWay::ShiftInsert:
      QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
      return true;
    case PasteWay::ContextMenu:
      break;
  }
  return ContextMenuAction(box, QCoreApplication::translate("QLineEdit", "&Paste"));
}

}  // namespace quorvan::ui::test
