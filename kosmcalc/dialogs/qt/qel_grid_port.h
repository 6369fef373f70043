/*
 * Adapts the platform QelGrid to the TableGridPort interface the table logic talks to. Each inline
 * member passes its arguments unchanged to the grid member of the same name. SetCurrentCell
 * instead shifts both coordinates down by one for the table view behind the grid, scrolls to the
 * cell and focuses the view; SetCurrentCell(3, 2) makes view cell (2, 1) current.
 */
#pragma once
// The table dialogs' grid members forwarded to the platform's grid control.
#include "kosmcalc/dialogs/table_grid.h"
#include "platform/qel_grid.h"

namespace kosmcalc::dialogs::forms {

class QelGridPort : public TableGridPort {
 public:
  // Only a reference is kept, so the grid must outlive the port; in the dialogs the grid is a
  // child widget, which the QWidget base deletes after the port member is destroyed.
  explicit QelGridPort(platform::QelGrid& grid) : grid_(grid) {}

  void SetRedraw(bool on) override { grid_.SetRedraw(on); }
  void SetRows(int rows) override { grid_.SetRows(rows); }
  int Rows() const override { return grid_.Rows(); }
  void SetCols(int cols) override { grid_.SetCols(cols); }
  int Cols() const override { return grid_.Cols(); }
  void SetFixedRows(int rows) override { grid_.SetFixedRows(rows); }
  int FixedRows() const override { return grid_.FixedRows(); }
  void SetFixedCols(int cols) override { grid_.SetFixedCols(cols); }
  void SetColWidth(int col, int twips) override { grid_.SetColWidth(col, twips); }
  void SetRowHeight(int row, int twips) override { grid_.SetRowHeight(row, twips); }
  // Strings taken by value are moved on to the grid.
  void SetColFormat(int col, std::string format) override {
    grid_.SetColFormat(col, std::move(format));
  }
  void SetColType(int col, int type) override { grid_.SetColType(col, type); }
  void SetColComboList(int col, std::string_view items) override {
    grid_.SetColComboList(col, items);
  }
  void SetColKind(int col, platform::CellKind kind) override { grid_.SetColKind(col, kind); }
  void SetColCheck(int col, platform::CellCheck check) override {
    grid_.SetColCheck(col, std::move(check));
  }
  void SetLockRows(bool locked) override { grid_.SetLockRows(locked); }
  void SetTableTitle(std::string title) override { grid_.SetTableTitle(std::move(title)); }
  void Clear() override { grid_.Clear(); }
  std::string TextMatrix(int row, int col) const override { return grid_.TextMatrix(row, col); }
  void SetTextMatrix(int row, int col, std::string_view text) override {
    grid_.SetTextMatrix(row, col, text);
  }
  void SetCellValue(int row, int col, double value) override {
    grid_.SetCellValue(row, col, value);
  }
  std::optional<double> CellValue(int row, int col) const override {
    return grid_.CellValue(row, col);
  }
  void SetRowText(int row, std::string_view fields) override { grid_.SetRowText(row, fields); }
  int LastDataRow() const override { return grid_.LastDataRow(); }
  bool RowEmpty(int row) const override { return grid_.RowEmpty(row); }
  int Row() const override { return grid_.Row(); }
  int Col() const override { return grid_.Col(); }
  // Defined out of line because it works on the view behind the grid rather than on the grid
  // itself.
  void SetCurrentCell(int row, int col) override;

 private:
  platform::QelGrid& grid_;
};

}  // namespace kosmcalc::dialogs::forms
