#pragma once
// The selector of the soil-constants dialog on screen: a table view whose
// header row is row 0 and whose first column holds the fixed running
// numbers, which cannot become current. The current cell is shown by its
// background colour alone (no selection highlight). It raises LeaveCell for
// the cell being left, then SelChange, whenever the current cell changes.
// Reached with the keyboard while no cell is current, it makes the first
// layer's name cell current (which loads no curve), so that the arrow keys
// move from there at once.
#include <QTableWidget>
#include <functional>
#include <vector>

#include "kosmcalc/dialogs/selector_grid.h"

namespace kosmcalc::dialogs::forms {

class SelectorGridView : public QTableWidget, public SelectorGridPort {
 public:
  explicit SelectorGridView(QWidget* parent);

  // Qflg_YD_LeaveCell(row, col) and Qflg_YD_SelChange().
  std::function<void(int row, int col)> LeaveCell;
  std::function<void()> SelChange;

  void SetRows(int rows) override;
  void SetCols(int cols) override;
  void SetFixedRows(int) override {}  // the header row is the one fixed row
  void SetFixedCols(int) override {}  // column 0 is the one fixed column
  void SetColWidth(int col, int twips) override;
  void SetColAlignment(int col, int alignment) override;
  void SetCellAlignment(int alignment) override;
  void SetWidth(int twips) override;
  std::string TextMatrix(int row, int col) const override;
  void SetTextMatrix(int row, int col, std::string_view text) override;
  void SetCellBackColor(int row, int col, int colour) override;
  int Row() const override;
  int Col() const override;
  void SetCurrentCell(int row, int col) override;

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  QTableWidgetItem* ItemAt(int row, int col);
  void OnCurrentCellChanged(int row, int column, int previous_row, int previous_column);

  std::vector<Qt::Alignment> alignments_;
};

}  // namespace kosmcalc::dialogs::forms
