#pragma once
// The selector grid for tests of the soil-constants dialog: cells and their
// background colours in memory, the set-up calls as text lines ("rows 3",
// "width 1 2400", "align 2 4"), and SetCurrent() to play the user moving
// the current cell.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kosmcalc/dialogs/selector_grid.h"

namespace test {

class MemorySelectorGrid : public kosmcalc::dialogs::SelectorGridPort {
 public:
  void SetRows(int rows) override {
    rows_ = rows;
    cells_.resize(rows_, std::vector<std::string>(cols_));
    lines.push_back("rows " + std::to_string(rows));
  }
  void SetCols(int cols) override {
    cols_ = cols;
    for (auto& row : cells_) row.resize(cols_);
    lines.push_back("cols " + std::to_string(cols));
  }
  void SetFixedRows(int rows) override { lines.push_back("fixed rows " + std::to_string(rows)); }
  void SetFixedCols(int cols) override { lines.push_back("fixed cols " + std::to_string(cols)); }
  void SetColWidth(int col, int twips) override {
    lines.push_back("width " + std::to_string(col) + " " + std::to_string(twips));
  }
  void SetColAlignment(int col, int alignment) override {
    lines.push_back("align " + std::to_string(col) + " " + std::to_string(alignment));
  }
  void SetCellAlignment(int alignment) override {
    lines.push_back("cell align " + std::to_string(alignment));
  }
  void SetWidth(int twips) override { lines.push_back("control width " + std::to_string(twips)); }
  std::string TextMatrix(int row, int col) const override {
    return In(row, col) ? cells_[row][col] : std::string();
  }
  void SetTextMatrix(int row, int col, std::string_view text) override {
    if (In(row, col)) cells_[row][col] = std::string(text);
  }
  void SetCellBackColor(int row, int col, int colour) override { back[{row, col}] = colour; }
  int Row() const override { return row_; }
  int Col() const override { return col_; }
  void SetCurrentCell(int row, int col) override { SetCurrent(row, col); }

  // Makes (row, col) current without raising anything; the dialog's test
  // calls the handlers in the grid's order.
  void SetCurrent(int row, int col) {
    row_ = row;
    col_ = col;
  }
  int Rows() const { return rows_; }

  std::vector<std::string> lines;
  std::map<std::pair<int, int>, int> back;  // background colour by (row, col)

 private:
  bool In(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }

  int rows_ = 0;
  int cols_ = 0;
  int row_ = 0;
  int col_ = 0;
  std::vector<std::vector<std::string>> cells_;
};

}  // namespace test
