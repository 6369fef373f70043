/*
 * Builds a cell's refusal from its row, its column header (row 0) and its current text.
 * ShowRefusal then moves the current cell onto that cell before showing the message, so the dialog
 * opens on the refused value.
 */
#include "kosmcalc/dialogs/cell_refusal.h"

#include "kosmcalc/dialogs/table_frame.h"
#include "platform/grid_rules.h"

namespace kosmcalc::dialogs {

CellRefusal RefuseCell(const TableGridPort& grid, int row, int col, std::string_view what,
                       std::string_view table) {
  return {row, col,
          platform::CellRefusalMessage(what, table, row, grid.TextMatrix(0, col),
                                       grid.TextMatrix(row, col))};
}

bool AnyEdited(const TableGridPort& grid, int row, std::initializer_list<int> cols) {
  // Stops at the first edited column; an empty column list gives false.
  for (int col : cols)
    if (CellEdited(grid, row, col)) return true;
  return false;
}

bool ShowRefusal(TableGridPort& grid, const CellRefusal& refusal, ports::MessageBoxPort& messages) {
  // Row 0 means nothing was refused, so the current cell does not move and no message is shown.
  if (!refusal) return false;
  grid.SetCurrentCell(refusal.row, refusal.col);
  ports::Message message;
  message.text = refusal.message;
  messages.Show(message);
  return true;
}

}  // namespace kosmcalc::dialogs
