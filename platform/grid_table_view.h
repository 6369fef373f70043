#pragma once
// The table view inside a QelGrid, with a spreadsheet's feel: typing on a
// cell always edits that cell (the first key goes into the editor), a click
// on the cell that is already current opens its editor at once (a drop-down
// cell shows its list), and a double click or F2 edits. Keys never move the
// current cell to a row whose text begins with them, as a plain item view's
// keyboard search would: a value typed right after a click must land in the
// clicked cell, however fast it is typed. Text from an input method (a
// Japanese name) opens the cell's editor the same way and goes into it.
//
// A text the grid refuses leaves the current cell where it is, whatever key
// committed it. A closed editor hands the keys back to the table, so keys
// typed right after Escape edit the current cell as on any other cell.
//
// Return commits the edit and moves down one row (also on a cell not being
// edited), so that a column of values is typed value, Return, value, Return.
// Delete empties the selected cells through the delegate, exactly as typing
// an empty text into each would; cells of a fixed column and drop-down cells
// keep their text. Backspace opens the current cell's editor empty (a
// drop-down or fixed cell stays as it is).
#include <QAbstractItemDelegate>
#include <QModelIndex>
#include <QTableWidget>

namespace platform {

class GridTableView : public QTableWidget {
  Q_OBJECT

 public:
  explicit GridTableView(QWidget* parent);

  void keyboardSearch(const QString&) override {}

  // Commits and closes a cell editor that is still open; nothing when none
  // is.
  void CommitOpenEditor();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  void MoveDown(const QModelIndex& from);
  void ClearSelectedCells();
  void EditEmpty();

  // The cell pressed while it was already the current cell.
  QPersistentModelIndex pressed_current_;
};

}  // namespace platform
