/*
 * Shared setup and read-back for the table dialogs. SetUpTable shapes a grid from its column list
 * and leaves redraw off; FillTable writes the model's items as Tab-joined rows with each exact
 * value kept behind its rounded text, then turns redraw on. CellNumber and CellInt16 read that
 * kept value first, falling back to the typed text. The emptied-row helpers number data rows from
 * 1 for platform::RowsToStore and LastFilledRow, then map each result back to a grid row by adding
 * FixedRows - 1.
 */
#include "kosmcalc/dialogs/table_frame.h"

#include "common/format.h"
#include "common/number_text.h"
#include "common/typed_number.h"

namespace kosmcalc::dialogs {

platform::CellCheck Int16FieldCheck(std::string_view reason) {
  // The reason is copied into the check so it outlives the caller's view. Text with no
  // whole-number value passes here and is left to the column's kind.
  return [reason = std::string(reason)](std::string_view typed) {
    const common::TypedNumber number = common::ReadTypedWholeNumber(typed);
    if (number.value && !common::ToInt16(*number.value))
      return platform::TypedCell{std::string(typed), reason, {}};
    return platform::TypedCell{std::string(typed), {}, {}};
  };
}

void SetUpTable(TableGridPort& grid, const TableSetup& setup) {
  // One more than the data columns, for the "No." column 0: the strip table's six columns make
  // seven.
  const int cols = static_cast<int>(setup.Columns.size()) + 1;
  grid.SetRedraw(false);
  grid.SetRows(setup.Rows);
  grid.SetCols(cols);
  // Only the header row is fixed, so data rows start at grid row 1.
  grid.SetFixedRows(1);
  grid.SetFixedCols(setup.FixedCols);
  grid.SetColWidth(0, kNoColumnWidth);
  for (int c = 1; c < cols; ++c) grid.SetColWidth(c, setup.Columns[c - 1].Width);
  grid.SetTextMatrix(0, 0, "No.");
  for (int c = 1; c < cols; ++c) grid.SetTextMatrix(0, c, setup.Columns[c - 1].Header);
  for (int c = 1; c < cols; ++c) {
    const TableColumn& column = setup.Columns[c - 1];
    if (!column.ComboList.empty()) {
      grid.SetColType(c, 1);
      grid.SetColComboList(c, column.ComboList);
    }
    grid.SetColFormat(c, std::string(column.Format));
    if (column.Kind) grid.SetColKind(c, *column.Kind);
    if (!column.Int16Reason.empty()) grid.SetColCheck(c, Int16FieldCheck(column.Int16Reason));
  }
  if (setup.HeaderHeight > 0) grid.SetRowHeight(0, setup.HeaderHeight);
  grid.SetLockRows(setup.LockRows);
  if (!setup.Title.empty()) grid.SetTableTitle(std::string(setup.Title));
}

void FillTable(TableGridPort& grid, const std::vector<std::vector<TableCell>>& items) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Item i goes to row i + 1, below the header.
    const int r = static_cast<int>(i) + 1;
    std::string row = std::to_string(i + 1);
    bool tabs = false;
    for (const TableCell& cell : items[i]) {
      row += '\t';
      row += cell.Text;
      // The flag covers the whole row, because one split cell shifts every field after it.
      tabs = tabs || cell.Text.find('\t') != std::string::npos;
    }
    grid.SetRowText(r, row);
    for (std::size_t c = 0; c < items[i].size(); ++c) {
      const TableCell& cell = items[i][c];
      const int col = static_cast<int>(c) + 1;
      // A name holding a Tab would have split across the row's cells.
      if (tabs) grid.SetTextMatrix(r, col, cell.Text);
      // The value is set after any SetTextMatrix, which drops the number kept behind a cell.
      if (cell.Value) grid.SetCellValue(r, col, *cell.Value);
    }
  }
  grid.SetRedraw(true);
}

std::string CellText(double value, std::string_view mask) {
  return common::FormatMask(value, mask);
}

TableCell NumberCell(double value, std::string_view mask) {
  return TableCell(CellText(value, mask), value);
}

int DataRowCount(const TableGridPort& grid) {
  // With one fixed row and LastDataRow 5 this gives 5; an empty grid, whose LastDataRow is 0,
  // gives -0 + 0 and is clamped to 0.
  const int count = grid.LastDataRow() - grid.FixedRows() + 1;
  return count > 0 ? count : 0;
}

double CellNumber(const TableGridPort& grid, int row, int col) {
  // An unedited cell returns the exact filled value, never its rounded display text.
  if (const std::optional<double> kept = grid.CellValue(row, col)) return *kept;
  return common::ReadLeadingNumber(grid.TextMatrix(row, col));
}

std::optional<std::int16_t> CellInt16(const TableGridPort& grid, int row, int col) {
  return common::ToInt16(CellNumber(grid, row, col));
}

std::string RowNamed(std::string_view text, int row, std::string_view table) {
  std::string message(text);
  message += "\n\n";
  if (!table.empty()) {
    message += table;
    message += ' ';
  }
  message += "No." + std::to_string(row);
  return message;
}

namespace {

platform::StoredRows Stored(const TableGridPort& grid, platform::EmptiedRowRule rule) {
  // The grid's data rows count from its first row below the fixed ones.
  const int fixed = grid.FixedRows();
  return platform::RowsToStore(
      DataRowCount(grid), [&grid, fixed](int r) { return grid.RowEmpty(r + fixed - 1); }, rule);
}

}  // namespace

int FirstEmptiedRow(const TableGridPort& grid, platform::EmptiedRowRule rule) {
  const int refused = Stored(grid, rule).refused;
  // A refused data row 3 with one fixed row is grid row 3; 0 still means none.
  return refused == 0 ? 0 : refused + grid.FixedRows() - 1;
}

int StoredRowCount(const TableGridPort& grid) {
  const int fixed = grid.FixedRows();
  return platform::LastFilledRow(DataRowCount(grid),
                                 [&grid, fixed](int r) { return grid.RowEmpty(r + fixed - 1); });
}

bool RefuseEmptiedRow(const TableGridPort& grid, std::string_view text,
                      ports::MessageBoxPort& messages) {
  const int row = FirstEmptiedRow(grid);
  if (row == 0) return false;
  ports::Message message;
  message.text = RowNamed(text, row);
  messages.Show(message);
  return true;
}

std::vector<int> FilledRows(const TableGridPort& grid, int slots) {
  std::vector<int> rows;
  for (int r : Stored(grid, platform::EmptiedRowRule::kDropAndCloseUp).rows) {
    // Rows beyond the model's slots are cut off, not refused.
    if (static_cast<int>(rows.size()) == slots) break;
    rows.push_back(r + grid.FixedRows() - 1);
  }
  return rows;
}

}  // namespace kosmcalc::dialogs
