#include "platform/grid_table_view.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QMouseEvent>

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

}  // namespace platform
