#pragma once
// The members of the plain flexible grid that the soil-constants dialog uses
// as its selector of layer and curve kind, so that its logic runs without Qt
// (the window side forwards to a table view, tests use an in-memory grid).
// Rows and columns count from 0 and include the fixed ones: row 0 holds the
// headers, column 0 the running numbers; neither can become the current
// cell.
#include <string>
#include <string_view>

namespace kosmcalc::dialogs {

inline constexpr int kAlignCentreCentre = 4;

class SelectorGridPort {
 public:
  virtual ~SelectorGridPort() = default;
  virtual void SetRows(int rows) = 0;
  virtual void SetCols(int cols) = 0;
  virtual void SetFixedRows(int rows) = 0;
  virtual void SetFixedCols(int cols) = 0;
  virtual void SetColWidth(int col, int twips) = 0;
  virtual void SetColAlignment(int col, int alignment) = 0;
  // The alignment of the current cell.
  virtual void SetCellAlignment(int alignment) = 0;
  // The control's width in twips.
  virtual void SetWidth(int twips) = 0;
  virtual std::string TextMatrix(int row, int col) const = 0;
  virtual void SetTextMatrix(int row, int col, std::string_view text) = 0;
  // Background of one cell, a colour number of the 16-colour palette.
  virtual void SetCellBackColor(int row, int col, int colour) = 0;
  // The current cell; 0 and 0 while there is none.
  virtual int Row() const = 0;
  virtual int Col() const = 0;
  // Makes a cell current from the program; on screen the grid then raises
  // its leave-cell and selection-change events as for a user's choice.
  virtual void SetCurrentCell(int row, int col) = 0;
};

}  // namespace kosmcalc::dialogs
