#pragma once
// What every table dialog of the section editor does the same way: setting
// its grid up and filling it from the model when it loads, reading cells back
// as numbers, and keeping a copy of what it may change so that Cancel and the
// close box can put it back. Each dialog gives its columns and its own
// checks.
//
// A dialog stores what the user changed and nothing else: a number cell is
// filled with its rounded text and the exact value behind it, and reads back
// that value until the user edits the cell, so a point at X 100.0004 stays
// there however often its row is read back from "100.000".
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "kosmcalc/dialogs/table_grid.h"
#include "platform/grid_rules.h"
#include "ports/message_box.h"

namespace kosmcalc::dialogs {

inline constexpr char kTableOkCaption[] = "OK";
inline constexpr char kTableCancelCaption[] = "ｷｬﾝｾﾙ";
inline constexpr int kNoColumnWidth = 500;  // twips, column 0 ("No.")

// A data column (column 1 onwards).
struct TableColumn {
  std::string_view Header;
  int Width = 0;               // twips
  std::string_view Format;     // display mask ("#0.000"); empty: plain text
  std::string_view ComboList;  // non-empty: a drop-down of "a|b|c"
  // What a typed text must be, where the format does not say: a column read
  // as a number without a mask is kNumberColumn. None: what the format
  // implies (a mask with decimals a number, "#0" a whole number).
  std::optional<platform::CellKind> Kind = std::nullopt;
  // A whole-number column stored in a 16-bit field: why a typed number the
  // field cannot hold is refused ("施工日数には0～32767の日数を指定してくださ
  // い"). The cell refuses it at once, with the editor open again on the
  // typing, so 40000 is never clamped and Escape brings the old value back;
  // what the field holds but the table does not take, OK refuses.
  std::string_view Int16Reason = {};
};

// The cell check of a whole-number column stored in 16 bits: a whole number
// outside -32768..32767 is refused with reason; any other text passes (what
// is no whole number the column's kind refuses before).
platform::CellCheck Int16FieldCheck(std::string_view reason);

inline constexpr platform::CellKind kNumberColumn = platform::CellKind::kNumber;

struct TableSetup {
  // Capacity + 1 where the user may add and remove rows, the item count + 1
  // where the rows are locked to the existing items.
  int Rows = 1;
  int FixedCols = 1;
  bool LockRows = false;
  std::span<const TableColumn> Columns;
  int HeaderHeight = 0;  // twips of row 0; 0 leaves it as it is
  // How refusals of its cells name the table, where the dialog's caption
  // would not say which table (or it has several); empty: the caption.
  std::string_view Title;
};

// Set-up in the order the grid expects: Redraw off, rows, columns, fixed
// rows and columns, widths, headers ("No." over column 0), formats, lists and
// row locking. Redraw stays off until FillTable.
void SetUpTable(TableGridPort& grid, const TableSetup& setup);

// What the fill writes into a cell: its text and, for a number or a code,
// the exact value behind the text.
struct TableCell {
  TableCell(std::string text) : Text(std::move(text)) {}  // NOLINT: plain text cells
  TableCell(const char* text) : Text(text) {}             // NOLINT
  TableCell(std::string text, double value) : Text(std::move(text)), Value(value) {}
  std::string Text;
  std::optional<double> Value;
};

// Item i (from 0) into row i + 1 with i + 1 in column 0, each row written as
// Tab-joined fields so that LastDataRow is the number of items, and the
// values kept behind the texts; then Redraw on.
void FillTable(TableGridPort& grid, const std::vector<std::vector<TableCell>>& items);

// A number in a column's mask, as the fill writes it.
std::string CellText(double value, std::string_view mask);
// A number cell: the value in the mask, with the value kept behind it.
TableCell NumberCell(double value, std::string_view mask);

// Data rows r = FixedRows .. LastDataRow stand for model elements
// r - FixedRows; this is their number (0 for an empty table).
int DataRowCount(const TableGridPort& grid);
// A number cell: the value kept behind a cell the user did not edit, else
// its leading number, 0 when it has none ("1,5" reads 1).
double CellNumber(const TableGridPort& grid, int row, int col);
// Whether the user changed the text of a cell that was filled with a value
// (a cell filled without one counts as edited).
inline bool CellEdited(const TableGridPort& grid, int row, int col) {
  return !grid.CellValue(row, col).has_value();
}
// A whole-number cell for a 16-bit field: the leading number to the nearest
// integer, halves to even; nothing when that does not fit the field (40000
// is never stored as 32767: the dialog refuses it by its cell).
std::optional<std::int16_t> CellInt16(const TableGridPort& grid, int row, int col);

// A message that refuses a row (one emptied), with the row named under it
// as the "No." column shows it: "...\n\nNo.3"; the table is named too where
// a dialog has several ("等分布帯状荷重 No.3"). A cell is refused by
// RefuseCell (cell_refusal.h).
std::string RowNamed(std::string_view text, int row, std::string_view table = {});

// An emptied row (TableGridPort::RowEmpty: nothing left that the user can
// empty) is no data. The grid keeps every row the user empties while the
// table is open; when the dialog stores the table it decides, from what the
// table then holds (platform::RowsToStore): a table of independent items
// drops the emptied rows at its end and closes up one among its data rows
// (FilledRows) or refuses it; a table whose rows others refer to by number
// (points, stages) or whose rows stand for blocks refuses every emptied
// row, wherever it stands, with the first message (the second where a block
// needs its values).
inline constexpr char kEmptyRowMessage[] =
    "空の行があります。値を入力するか、行を削除してください。";
inline constexpr char kEmptiedBlockRowMessage[] =
    "値がすべて空の行があります。値を入力してください。";

// The first data row emptied that the rule refuses; 0 when there is none.
// kRefuseAny: any emptied data row; else one before the last filled row.
int FirstEmptiedRow(const TableGridPort& grid,
                    platform::EmptiedRowRule rule = platform::EmptiedRowRule::kRefuseAny);
// OK's check of a table that refuses emptied rows: when there is one, shows
// text naming the first (OK only, no icon, the program's title) and is true.
bool RefuseEmptiedRow(const TableGridPort& grid, std::string_view text,
                      ports::MessageBoxPort& messages);
// The data rows a table of independent items stores: up to its last filled
// row (the emptied rows at its end are no data); 0 for a table emptied
// completely.
int StoredRowCount(const TableGridPort& grid);
// The data rows not so emptied, in order, and no more than the first slots
// of them: the items of a table that closes up the rows emptied among its
// data, as many as the model has slots for (the grid keeps its data rows
// below its row count, so that bound only guards the model's arrays).
std::vector<int> FilledRows(const TableGridPort& grid, int slots);

// The copy a restoring dialog takes of the tables and counts it may change
// when it loads, with its keep flag. Cancel clears the flag; closing puts the
// copy back when the flag is clear or the close box (unload mode 0) closed it.
template <typename... T>
class KeptCopy {
 public:
  explicit KeptCopy(T&... live) : live_(live...), copy_(live...) {}

  void Cancel() { keep_ = 0; }
  // Form_QueryUnload. unload_mode 0: the close box or the window menu.
  void QueryUnload(int unload_mode) {
    if (unload_mode == 0 || keep_ == 0) live_ = copy_;
  }
  std::int16_t keep() const { return keep_; }

 private:
  std::tuple<T&...> live_;
  std::tuple<T...> copy_;
  std::int16_t keep_ = 1;
};

}  // namespace kosmcalc::dialogs
