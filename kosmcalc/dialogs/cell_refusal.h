#pragma once
// A table dialog's OK refuses a value that has no meaning (a strip whose
// right end is not right of its left end, a curve whose pressures do not
// rise, a unit weight of 0) by its cell: the message names the table, the
// row and the column and says what is wrong, and the cell becomes the
// current one, so the dialog stays open on it for the user to mend.
//
// Only what the user typed is refused: a value still as it was loaded (the
// number kept behind its text) is stored as it stands, so a project written
// before opens and stores as it did.
#include <initializer_list>
#include <string>
#include <string_view>

#include "kosmcalc/dialogs/table_grid.h"
#include "ports/message_box.h"

namespace kosmcalc::dialogs {

struct CellRefusal {
  int row = 0;  // 0: nothing refused
  int col = 0;
  std::string message;
  explicit operator bool() const { return row > 0; }
};

// The refusal of cell (row, col) with its text as the grid shows it, worded
// as the grid words its own (platform::CellRefusalMessage): the table as
// the dialog titled it (TableSetup::Title), the column by its header.
CellRefusal RefuseCell(const TableGridPort& grid, int row, int col, std::string_view what,
                       std::string_view table);

// Whether the user changed any of the cells: a cell still holding the value
// it was loaded with is no typed input.
bool AnyEdited(const TableGridPort& grid, int row, std::initializer_list<int> cols);

// Puts the current cell on the refused one and shows the message (OK only,
// no icon, the program's title). False when there was nothing to refuse.
bool ShowRefusal(TableGridPort& grid, const CellRefusal& refusal, ports::MessageBoxPort& messages);

}  // namespace kosmcalc::dialogs
