#pragma once
// Plays a user at a QelGrid through real input events: clicks land on the
// table's viewport at the cell's place, keys go wherever the keyboard focus
// is (the table first, then the cell editor that the first key opened), as
// they would from a keyboard. The grid's window must be shown; Activate()
// makes it the active window so that focus moves as on a desktop.
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "platform/grid_table_view.h"
#include "platform/qel_grid.h"

namespace test {

// Lets the queued commit and the queued AfterEdit run.
inline void SettleEvents() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

inline bool Activate(QWidget& window) {
  window.show();
  window.activateWindow();
  // A modal dialog opened from inside a click handler is not made the
  // application's active window by the offscreen platform on its own.
  QApplication::setActiveWindow(&window);
  return QTest::qWaitForWindowActive(&window) && window.isActiveWindow();
}

// The widget keys go to now: the focus widget, or the active window.
inline QWidget* KeyTarget() {
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  return QApplication::activeWindow();
}

// Presses and releases a key where the focus is. Backspace and Delete come
// as a keyboard gives them, without text (QTest would give them "\b" and
// DEL, which a view takes as typed text).
inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  if ((key == Qt::Key_Backspace || key == Qt::Key_Delete) && modifiers == Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(KeyTarget(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(KeyTarget(), &release);
    return;
  }
  QTest::keyClick(KeyTarget(), key, modifiers);
}

// Presses and releases a key as the window system delivers it: to the
// window, which hands it to its focus widget (active or not), with nothing
// run between the two, so that a key sent right after it follows at once,
// as keys typed quickly do.
inline void PressWindowKey(QWidget& window, int key, const QString& text) {
  qt_handleKeyEvent(window.windowHandle(), QEvent::KeyPress, key, Qt::NoModifier, text);
  qt_handleKeyEvent(window.windowHandle(), QEvent::KeyRelease, key, Qt::NoModifier, text);
}

// A key that types text (a full-width "２" included), with the key code the
// platform gives it: a digit of any width is Qt::Key_0..Key_9, as the X11
// platform maps it.
inline void PressTextKey(QWidget& window, const QString& text) {
  const QChar first = text.isEmpty() ? QChar() : text[0];
  PressWindowKey(
      window, first.isDigit() ? Qt::Key_0 + first.digitValue() : first.toUpper().unicode(), text);
}

// Types text key by key, each key where the focus is at that moment.
// Japanese text arrives as an input method commits it, a run of it at once;
// on a grid cell that is not being edited the grid opens the cell's editor
// for it. Any other table gets its editor opened with F2 first.
inline void TypeKeys(const QString& text) {
  for (qsizetype i = 0; i < text.size();) {
    if (text[i].unicode() < 0x80) {
      QTest::keyClicks(KeyTarget(), QString(text[i]));
      ++i;
      continue;
    }
    qsizetype end = i;
    while (end < text.size() && text[end].unicode() >= 0x80) ++end;
    QWidget* target = KeyTarget();
    if (qobject_cast<QAbstractItemView*>(target) &&
        !qobject_cast<platform::GridTableView*>(target)) {
      PressKey(Qt::Key_F2);
      PressKey(Qt::Key_A, Qt::ControlModifier);
    }
    QInputMethodEvent commit;
    commit.setCommitString(text.mid(i, end - i));
    QApplication::sendEvent(KeyTarget(), &commit);
    i = end;
  }
}

// Clicks cell (view_row, view_col) of a table view, counted from 0 in the
// view, scrolling it into view first as a user would.
inline void ClickCell(QTableWidget& view, int view_row, int view_col) {
  const QModelIndex index = view.model()->index(view_row, view_col);
  view.scrollTo(index);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                    view.visualRect(index).center());
}

// Clicks cell (row, col) of the grid (rows and columns as the grid counts
// them, data cells from 1), scrolling it into view first as a user would.
inline void ClickCell(platform::QelGrid& grid, int row, int col) {
  ClickCell(*grid.view(), row - 1, col - 1);
}

// Selects the cells from (row, col) to (last_row, last_col): a click on
// the first, a Shift+click on the last.
inline void SelectCells(platform::QelGrid& grid, int row, int col, int last_row, int last_col) {
  ClickCell(grid, row, col);
  QTableWidget& view = *grid.view();
  const QModelIndex last = view.model()->index(last_row - 1, last_col - 1);
  view.scrollTo(last);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                    view.visualRect(last).center());
}

// Selects rows first..last whole by their "No." cells: a click on the
// first, a Shift+click on the last.
inline void SelectRows(platform::QelGrid& grid, int first, int last) {
  QTableWidget& view = *grid.view();
  QHeaderView* numbers = view.verticalHeader();
  auto click = [&](int row, Qt::KeyboardModifiers modifiers) {
    view.scrollTo(view.model()->index(row - 1, 0));
    const QPoint at(numbers->width() / 2,
                    numbers->sectionViewportPosition(row - 1) + numbers->sectionSize(row - 1) / 2);
    QTest::mouseClick(numbers->viewport(), Qt::LeftButton, modifiers, at);
  };
  click(first, Qt::NoModifier);
  click(last, Qt::ShiftModifier);
}

// Clicks a cell, types the text and commits it with Return (which moves the
// current cell down a row); the AfterEdit that follows has run when this
// returns.
inline void TypeIntoCell(platform::QelGrid& grid, int row, int col, const QString& text) {
  ClickCell(grid, row, col);
  TypeKeys(text);
  PressKey(Qt::Key_Return);
  SettleEvents();
}

// Clicks a cell and types the text, and stops there: the cell's editor is
// still open and no queued event has run, as when a user types a value and
// at once clicks something else (with QTest::mouseClick, whose press and
// release come together as a touchpad tap gives them).
inline void TypeWithoutReturn(platform::QelGrid& grid, int row, int col, const QString& text) {
  ClickCell(grid, row, col);
  TypeKeys(text);
}

// Clicks into a text box and types text over what it holds.
inline void TypeIntoBox(QLineEdit& box, const QString& text) {
  QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, box.rect().center());
  PressKey(Qt::Key_A, Qt::ControlModifier);
  TypeKeys(text);
  SettleEvents();
}

// Clears a cell as a user would: opens its editor with F2, empties it and
// commits.
inline void EmptyCell(platform::QelGrid& grid, int row, int col) {
  ClickCell(grid, row, col);
  PressKey(Qt::Key_F2);
  PressKey(Qt::Key_A, Qt::ControlModifier);
  PressKey(Qt::Key_Delete);
  PressKey(Qt::Key_Return);
  SettleEvents();
}

// Chooses an item of a drop-down cell: a click on the cell makes it
// current, a second click opens its list, then the item is picked with the
// arrow keys and Enter.
inline bool ChooseItem(platform::QelGrid& grid, int row, int col, const QString& item) {
  ClickCell(grid, row, col);
  ClickCell(grid, row, col);
  auto* combo = qobject_cast<QComboBox*>(
      grid.view()->indexWidget(grid.view()->model()->index(row - 1, col - 1)));
  if (!combo) return false;
  const int wanted = combo->findText(item);
  if (wanted < 0) return false;
  QWidget* list = combo->view();
  while (combo->view()->currentIndex().row() < wanted) QTest::keyClick(list, Qt::Key_Down);
  while (combo->view()->currentIndex().row() > wanted) QTest::keyClick(list, Qt::Key_Up);
  QTest::keyClick(list, Qt::Key_Return);
  SettleEvents();
  // The closed list gives the activation back to the dialog, as a desktop
  // does.
  if (!grid.window()->isActiveWindow()) Activate(*grid.window());
  return true;
}

}  // namespace test
