#pragma once
// What a user does to the dialogs' tables, through the real widgets: mouse
// clicks on a view's viewport, F2 to open the clicked cell's editor and keys
// into it. Each step lets the queued events (the grid's AfterEdit) run.
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "platform/qel_grid.h"

namespace test {

inline void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Keys into a focused editor; text beyond ASCII (Japanese names) arrives as
// an input method commits it.
inline void TypeText(QWidget* editor, const QString& text) {
  bool ascii = true;
  for (QChar c : text) ascii = ascii && c.unicode() < 128;
  if (ascii) {
    QTest::keyClicks(editor, text);
    return;
  }
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(editor, &commit);
}

// Clicks the view's cell (view_row, view_col), counted from 0 in the view.
inline void ClickViewCell(QTableWidget* view, int view_row, int view_col) {
  const QModelIndex index = view->model()->index(view_row, view_col);
  view->scrollTo(index);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
  Settle();
}

// Types text over grid cell (row, col), counted as the grid counts (row 1
// is the first data row), and commits it with Return. False when no editor
// opened (a table that takes no typing).
inline bool TypeInCell(platform::QelGrid* grid, int row, int col, const QString& text) {
  QTableWidget* view = grid->view();
  const QModelIndex index = view->model()->index(row - 1, col - 1);
  // A click on the current cell would start the view's delayed re-click
  // edit; F2 alone edits it.
  if (view->currentIndex() != index) ClickViewCell(view, row - 1, col - 1);
  QTest::keyClick(view, Qt::Key_F2);
  Settle();
  auto* edit = qobject_cast<QLineEdit*>(view->indexWidget(index));
  if (edit == nullptr) return false;
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  TypeText(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
  Settle();
  return true;
}

// Clicks into a line edit and types text over what it holds.
inline void TypeInBox(QLineEdit* box, const QString& text) {
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  TypeText(box, text);
  Settle();
}

}  // namespace test
