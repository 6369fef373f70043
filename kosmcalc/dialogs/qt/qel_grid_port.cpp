#include "kosmcalc/dialogs/qt/qel_grid_port.h"

#include <QTableWidget>

namespace kosmcalc::dialogs::forms {

void QelGridPort::SetCurrentCell(int row, int col) {
  // The view counts neither the header row nor the "No." column.
  QTableWidget* view = grid_.view();
  view->setCurrentCell(row - 1, col - 1, QItemSelectionModel::ClearAndSelect);
  view->scrollTo(view->currentIndex());
  view->setFocus(Qt::OtherFocusReason);
}

}  // namespace kosmcalc::dialogs::forms
