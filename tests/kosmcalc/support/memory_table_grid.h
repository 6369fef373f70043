#pragma once
// The table grid for tests of the table dialogs: cells in memory, LastDataRow
// kept as the grid keeps it (raised by RowText and by what the user types
// below it, never lowered by emptying cells), the fixed columns
// and drop-down cells left out of an emptied row, and one text line
// per set-up call, e.g.
//   redraw 0
//   rows 501
//   width 1 1200
//   format 2 #0.000
//   combo 3 粘性土|砂質土
// so a test can see the order of the set-up. Type() and Insert()/Delete()
// play what the user does; a number kept behind a cell's text lasts until
// the user types a different text there.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kosmcalc/dialogs/table_grid.h"

namespace test {

class MemoryTableGrid : public kosmcalc::dialogs::TableGridPort {
 public:
  void SetRedraw(bool on) override { lines.push_back(std::string("redraw ") + (on ? "1" : "0")); }
  void SetRows(int rows) override {
    rows_ = rows;
    cells_.resize(rows_, std::vector<Cell>(cols_));
    lines.push_back("rows " + std::to_string(rows));
  }
  int Rows() const override { return rows_; }
  void SetCols(int cols) override {
    cols_ = cols;
    for (auto& row : cells_) row.resize(cols_);
    lines.push_back("cols " + std::to_string(cols));
  }
  int Cols() const override { return cols_; }
  void SetFixedRows(int rows) override { lines.push_back("fixed rows " + std::to_string(rows)); }
  int FixedRows() const override { return 1; }
  void SetFixedCols(int cols) override {
    fixed_cols_ = cols;
    lines.push_back("fixed cols " + std::to_string(cols));
  }
  void SetColWidth(int col, int twips) override {
    lines.push_back("width " + std::to_string(col) + " " + std::to_string(twips));
  }
  void SetRowHeight(int row, int twips) override {
    lines.push_back("height " + std::to_string(row) + " " + std::to_string(twips));
  }
  void SetColFormat(int col, std::string format) override {
    lines.push_back("format " + std::to_string(col) + " " + format);
  }
  void SetColType(int col, int type) override {
    if (col >= static_cast<int>(drop_down_.size())) drop_down_.resize(col + 1);
    if (col >= 0) drop_down_[col] = type == 1;
    lines.push_back("type " + std::to_string(col) + " " + std::to_string(type));
  }
  void SetColComboList(int col, std::string_view items) override {
    lines.push_back("combo " + std::to_string(col) + " " + std::string(items));
  }
  // Typing here is the test's; the grid's refusal of it is tested on the
  // grid.
  void SetColKind(int, platform::CellKind) override {}
  void SetColCheck(int col, platform::CellCheck check) override {
    if (col >= static_cast<int>(checks_.size())) checks_.resize(col + 1);
    if (col >= 0) checks_[col] = std::move(check);
  }
  // What the column's own check says of a typed text; nothing when the
  // column has none.
  std::optional<platform::TypedCell> CheckTyped(int col, std::string_view typed) const {
    if (col < 0 || col >= static_cast<int>(checks_.size()) || !checks_[col]) return std::nullopt;
    return checks_[col](typed);
  }
  void SetLockRows(bool locked) override {
    locked_ = locked;
    lines.push_back(std::string("lock ") + (locked ? "1" : "0"));
  }
  void SetTableTitle(std::string title) override { title_ = std::move(title); }
  const std::string& TableTitle() const { return title_; }
  void Clear() override {
    for (auto& row : cells_)
      for (auto& cell : row) cell = Cell{};
    last_ = 0;
    lines.push_back("clear");
  }
  std::string TextMatrix(int row, int col) const override {
    return In(row, col) ? cells_[row][col].text : std::string();
  }
  void SetTextMatrix(int row, int col, std::string_view text) override {
    if (In(row, col)) cells_[row][col] = Cell{std::string(text), std::nullopt};
  }
  void SetCellValue(int row, int col, double value) override {
    if (In(row, col) && row > 0 && col > 0) cells_[row][col].value = value;
  }
  std::optional<double> CellValue(int row, int col) const override {
    return In(row, col) ? cells_[row][col].value : std::nullopt;
  }
  void SetRowText(int row, std::string_view fields) override {
    int col = 0;
    std::size_t start = 0;
    while (col < cols_) {
      const std::size_t tab = fields.find('\t', start);
      SetTextMatrix(row, col++,
                    fields.substr(start, tab == std::string_view::npos ? tab : tab - start));
      if (tab == std::string_view::npos) break;
      start = tab + 1;
    }
    if (row > last_) last_ = row;
  }
  int LastDataRow() const override { return last_; }
  bool RowEmpty(int row) const override {
    for (int c = fixed_cols_; c < cols_; ++c)
      if (!DropDown(c) && !TextMatrix(row, c).empty()) return false;
    return true;
  }
  int Row() const override { return row_; }
  int Col() const override { return col_; }
  void SetCurrentCell(int row, int col) override {
    row_ = row;
    col_ = col;
  }

  // The user commits text in a cell (the same text again changes nothing).
  // A row emptied stays a data row.
  void Type(int row, int col, std::string_view text) {
    if (TextMatrix(row, col) != text) SetTextMatrix(row, col, text);
    row_ = row;
    col_ = col;
    if (row > last_ && !text.empty()) last_ = row;
  }
  // The user inserts n empty rows at row, or deletes n rows from row.
  void Insert(int row, int n) {
    cells_.insert(cells_.begin() + row, n, std::vector<Cell>(cols_));
    cells_.resize(rows_);
    last_ += n;
    row_ = row;
  }
  void Delete(int row, int n) {
    cells_.erase(cells_.begin() + row, cells_.begin() + row + n);
    cells_.resize(rows_, std::vector<Cell>(cols_));
    last_ -= n;
    row_ = row;
  }

  std::vector<std::string> lines;

 private:
  std::vector<platform::CellCheck> checks_;
  struct Cell {
    std::string text;
    std::optional<double> value;
  };
  bool In(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
  bool DropDown(int col) const {
    return col < static_cast<int>(drop_down_.size()) && drop_down_[col];
  }

  std::string title_;
  int rows_ = 0;
  int cols_ = 0;
  int fixed_cols_ = 1;
  std::vector<bool> drop_down_;  // by column
  int last_ = 0;
  bool locked_ = false;
  int row_ = 0;
  int col_ = 0;
  std::vector<std::vector<Cell>> cells_;
};

}  // namespace test
