#pragma once
// The table grid's rules, without Qt: what the user's typing into a cell
// means, which rows are data, and what a row the user emptied means when a
// table is stored. The grid widget (qel_grid.h) and the dialogs that store
// its rows apply them; they are tested here as tables of cases.
//
// Rows count as the grid counts them: row 0 is the header row, data rows
// are 1 .. last data row.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What a column takes when the user types into it. A number column takes a
// text that is wholly a number (common::ReadTypedNumber), a whole-number
// column only a whole number; both take an empty text, whose meaning is the
// program's. Every typed text must be one the files can hold.
enum class CellKind { kText, kNumber, kWholeNumber };

// The kind a display format implies: a number mask with decimals ("#0.000")
// a number, one without ("#0") a whole number; a date or no format, text.
CellKind KindOfFormat(std::string_view format);

// What becomes of a text typed into a cell.
struct TypedCell {
  // The text the cell stores when it is taken: marks composed, and a number
  // typed with full-width characters ("１５") in the ASCII it shows ("15").
  std::string text;
  // Why the text is refused (the reason alone; the grid names the cell);
  // empty when it is taken.
  std::string refusal;
  // The part of the typed text to select for mending: the first character
  // the files cannot hold; empty for the whole text.
  std::string refused_part;
  bool refused() const { return !refusal.empty(); }
};

TypedCell CheckTypedCell(CellKind kind, std::string_view typed);

// A column's own check of a typed text, where the kind is not enough (a
// date, a mark): it sees the text after the file check and returns a
// refusal as CheckTypedCell does, with text the one to store.
using CellCheck = std::function<TypedCell(std::string_view typed)>;

// The message that refuses a cell, the one wording of every refusal of a
// cell, the grid's own and a dialog's: the reason, then the cell named as
// "<table> No.<row> <column>：「<typed>」" (table and column left out when
// empty), a blank cell as "：（空欄）". A header's line breaks and runs of
// blanks read as one blank.
std::string CellRefusalMessage(std::string_view reason, std::string_view table, int row,
                               std::string_view column, std::string_view typed);

// Data rows while the table is open. Filling or typing below the data
// raises the last data row; emptying cells never lowers it (a row emptied
// to be retyped stays the row it was); only deleting rows does.
struct DataRows {
  int last = 0;  // the last data row; 0: none
  int rows = 1;  // the grid's row count, the header row included
  bool locked = false;

  // Rows that may be inserted at row: among the data rows or right after
  // them, no more than stay empty at the table's end; 0 when none may.
  int Insertable(int row, int count) const;
  // Rows that may be deleted from row: data rows only; 0 when none may.
  int Deletable(int row, int count) const;
};

// What a table does, when it is stored, with data rows the user emptied.
enum class EmptiedRowRule {
  // Independent items: emptied rows at the end are no data; one among the
  // data rows is closed up over (the filled rows are the items, in order).
  kDropAndCloseUp,
  // Independent items in order: emptied rows at the end are no data; one
  // among the data rows is refused.
  kDropAtEndRefuseAmong,
  // Rows others refer to by number (points, stages) or rows that stand for
  // a block: every emptied row is refused, wherever it stands.
  kRefuseAny,
};

// The rows stored, in order, and the first emptied row refused (0: none).
struct StoredRows {
  std::vector<int> rows;
  int refused = 0;
};

// empty(r) for r = 1 .. last_data_row says whether the row holds nothing the
// user can empty. A table emptied completely stores no row.
StoredRows RowsToStore(int last_data_row, const std::function<bool(int)>& empty,
                       EmptiedRowRule rule);

// The last data row that is not empty; 0 when every one is.
int LastFilledRow(int last_data_row, const std::function<bool(int)>& empty);

}  // namespace platform
