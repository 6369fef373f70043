/*
 * Grows a grid by the width its columns lack and shifts the dialog's other direct children lying
 * right of it by as much; a grid already wide enough is left alone.
 */
#include "kosmcalc/dialogs/qt/grid_fit.h"

#include <QWidget>

#include "platform/qel_grid.h"

namespace kosmcalc::dialogs::forms {

void WidenToFit(QWidget& dialog, platform::QelGrid& grid) {
  const int extra = grid.FullWidth() - grid.width();
  if (extra <= 0) return;
  const int right = grid.geometry().right();
  for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child != &grid && child->x() > right) child->move(child->x() + extra, child->y());
  grid.resize(grid.width() + extra, grid.height());
  // A fixed-width dialog cannot be resized past its maximum, so its fixed width is raised instead.
  if (dialog.minimumWidth() == dialog.maximumWidth())
    dialog.setFixedWidth(dialog.width() + extra);
  else
    dialog.resize(dialog.width() + extra, dialog.height());
}

}  // namespace kosmcalc::dialogs::forms
