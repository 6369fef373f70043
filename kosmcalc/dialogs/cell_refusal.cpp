#include "kosmcalc/dialogs/cell_refusal.h"

#include "kosmcalc/dialogs/table_frame.h"
#include "platform/grid_rules.h"

namespace kosmcalc::dialogs {

std::string CellMessage(std::string_view what, std::string_view table, int row,
                        std::string_view column, std::string_view typed) {
  // A typed text is named as the grid names one it refuses itself; a blank
  // cell has no text to quote.
  if (!typed.empty()) return platform::CellRefusalMessage(what, table, row, column, typed);
  std::string message = RowNamed(what, row, table);
  message += ' ';
  message += column;
  message += "：（空欄）";
  return message;
}

CellRefusal RefuseCell(const TableGridPort& grid, int row, int col, std::string_view what,
                       std::string_view table, std::string_view column) {
  return {row, col, CellMessage(what, table, row, column, grid.TextMatrix(row, col))};
}

bool AnyEdited(const TableGridPort& grid, int row, std::initializer_list<int> cols) {
  for (int col : cols)
    if (CellEdited(grid, row, col)) return true;
  return false;
}

bool ShowRefusal(TableGridPort& grid, const CellRefusal& refusal, ports::MessageBoxPort& messages) {
  if (!refusal) return false;
  grid.SetCurrentCell(refusal.row, refusal.col);
  ports::Message message;
  message.text = refusal.message;
  messages.Show(message);
  return true;
}

}  // namespace kosmcalc::dialogs
