#include "platform/grid_table_view.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>

#include "platform/grid_delegate.h"

namespace platform {

GridTableView::GridTableView(QWidget* parent) : QTableWidget(parent) {
  // No SelectedClicked: Qt delays that editor by the double-click interval
  // and, meanwhile, hands typed keys to the keyboard search.
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
}

void GridTableView::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  const bool plain = event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier;
  pressed_current_ = plain && index.isValid() && index == currentIndex() && state() != EditingState
                         ? QPersistentModelIndex(index)
                         : QPersistentModelIndex();
  QTableWidget::mousePressEvent(event);
}

void GridTableView::mouseReleaseEvent(QMouseEvent* event) {
  QTableWidget::mouseReleaseEvent(event);
  const QModelIndex index = indexAt(event->position().toPoint());
  const bool again = pressed_current_.isValid() && index == QModelIndex(pressed_current_);
  pressed_current_ = QPersistentModelIndex();
  if (!again || index != currentIndex() || state() == EditingState) return;
  edit(index);
  if (auto* combo = qobject_cast<QComboBox*>(indexWidget(index))) combo->showPopup();
}

void GridTableView::inputMethodEvent(QInputMethodEvent* event) {
  // The view alone would open the editor and drop this first text (it hands
  // only key presses on to a new editor).
  const QModelIndex index = currentIndex();
  const bool text = !event->commitString().isEmpty() || !event->preeditString().isEmpty();
  if (text && index.isValid() && state() != EditingState && edit(index, AnyKeyPressed, event)) {
    if (QWidget* editor = indexWidget(index)) {
      QCoreApplication::sendEvent(editor, event);
      return;
    }
  }
  if (state() != EditingState) {
    event->ignore();
    return;
  }
  QTableWidget::inputMethodEvent(event);
}

void GridTableView::mouseDoubleClickEvent(QMouseEvent* event) {
  // The release that follows a double click opens nothing more.
  pressed_current_ = QPersistentModelIndex();
  QTableWidget::mouseDoubleClickEvent(event);
}

void GridTableView::CommitOpenEditor() {
  // The view closes an editor whenever the current cell changes, so an open
  // editor is always the current cell's.
  if (state() != EditingState) return;
  QWidget* editor = indexWidget(currentIndex());
  if (!editor) return;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void GridTableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // SubmitModelCache is the delegate's hint for Return. A text refused
  // keeps the current cell where it is, for the grid to open it again with
  // the typing (Tab and Return move on only from a text taken).
  const auto* delegate = qobject_cast<GridDelegate*>(itemDelegate());
  if (delegate && delegate->TakeRefused()) hint = QAbstractItemDelegate::NoHint;
  const QModelIndex edited = currentIndex();
  // The editor may hold the window's keys while the application does not
  // count the window as active (a message box closed on a desktop without
  // a window manager): the view hands the keys on only from an editor it
  // counts as focused, so keys typed after Escape would go nowhere. In an
  // active window (a menu open over it included) the view does so itself.
  // Tab opens the next cell's editor on the way, which then holds the keys:
  // taking them back to the view would leave that editor deaf to the value
  // typed next.
  const bool held_keys =
      editor && !editor->isActiveWindow() && editor->window()->focusWidget() == editor;
  QTableWidget::closeEditor(editor, hint);
  if (held_keys && state() != EditingState && window()->focusWidget() != this)
    setFocus(Qt::OtherFocusReason);
  if (hint == QAbstractItemDelegate::SubmitModelCache) MoveDown(edited);
}

void GridTableView::keyPressEvent(QKeyEvent* event) {
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (plain && state() != EditingState) {
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        MoveDown(currentIndex());
        return;
      case Qt::Key_Delete:
        ClearSelectedCells();
        return;
      case Qt::Key_Backspace:
        // A keyboard's Backspace carries no text, so the view would not
        // open the cell for it as it does for a key that types.
        EditEmpty();
        return;
      default:
        break;
    }
  }
  QTableWidget::keyPressEvent(event);
}

void GridTableView::MoveDown(const QModelIndex& from) {
  if (!from.isValid() || from.row() + 1 >= rowCount()) return;
  setCurrentCell(from.row() + 1, from.column());
}

void GridTableView::ClearSelectedCells() {
  auto* delegate = qobject_cast<GridDelegate*>(itemDelegate());
  if (!delegate) return;
  QModelIndexList cells = selectedIndexes();
  if (cells.isEmpty() && currentIndex().isValid()) cells.append(currentIndex());
  // In reading order, so that the AfterEdits follow the rows down.
  std::sort(cells.begin(), cells.end(), [](const QModelIndex& a, const QModelIndex& b) {
    return a.row() != b.row() ? a.row() < b.row() : a.column() < b.column();
  });
  for (const QModelIndex& cell : cells)
    if (delegate->Clearable(cell)) delegate->CommitText(model(), cell, QString());
}

void GridTableView::EditEmpty() {
  const QModelIndex index = currentIndex();
  const auto* delegate = qobject_cast<GridDelegate*>(itemDelegate());
  if (!index.isValid() || !delegate || !delegate->Clearable(index)) return;
  if (!edit(index, EditKeyPressed, nullptr)) return;
  if (auto* line = qobject_cast<QLineEdit*>(indexWidget(index))) line->clear();
}

}  // namespace platform
