#pragma once
// The members of the table-grid control that the table dialogs use, so that
// their loading and reading back run without Qt (the window side forwards to
// platform::QelGrid, tests use an in-memory grid). Rows and columns count
// from 0 and include the fixed ones: row 0 holds the headers, column 0 the
// "No." cells.
//
// A cell the program fills with a rounded text can keep the exact number
// behind it: CellValue gives it back until the user changes that cell's
// text, so a dialog stores what the user changed and nothing else.
#include <optional>
#include <string>
#include <string_view>

#include "platform/grid_rules.h"

namespace kosmcalc::dialogs {

class TableGridPort {
 public:
  virtual ~TableGridPort() = default;
  virtual void SetRedraw(bool on) = 0;
  virtual void SetRows(int rows) = 0;
  virtual int Rows() const = 0;
  virtual void SetCols(int cols) = 0;
  virtual int Cols() const = 0;
  virtual void SetFixedRows(int rows) = 0;
  virtual int FixedRows() const = 0;
  virtual void SetFixedCols(int cols) = 0;
  virtual void SetColWidth(int col, int twips) = 0;
  virtual void SetRowHeight(int row, int twips) = 0;
  virtual void SetColFormat(int col, std::string format) = 0;
  virtual void SetColType(int col, int type) = 0;
  virtual void SetColComboList(int col, std::string_view items) = 0;
  // What a column without a number format but read as a number takes when
  // typed into (the grid refuses a text that is no number there).
  virtual void SetColKind(int col, platform::CellKind kind) = 0;
  // A column's own check of typed text after its kind's (a whole number its
  // field cannot hold, say): the grid refuses what it refuses as it refuses
  // any typing, the editor opening again with the text as typed.
  virtual void SetColCheck(int col, platform::CellCheck check) = 0;
  virtual void SetLockRows(bool locked) = 0;
  // How a refusal of a cell names the table (the grid's own refusals of
  // typing and the dialog's alike); empty: by the dialog's caption.
  virtual void SetTableTitle(std::string title) = 0;
  // Empties every cell, headers included; LastDataRow becomes 0.
  virtual void Clear() = 0;
  virtual std::string TextMatrix(int row, int col) const = 0;
  // Writes a cell's text and drops the number kept behind the old one.
  virtual void SetTextMatrix(int row, int col, std::string_view text) = 0;
  // The exact number behind the text just written into a data cell.
  virtual void SetCellValue(int row, int col, double value) = 0;
  // That number, while the user has not changed the cell's text.
  virtual std::optional<double> CellValue(int row, int col) const = 0;
  // Fills a row from column 0 with Tab-separated fields; LastDataRow becomes
  // at least this row.
  virtual void SetRowText(int row, std::string_view fields) = 0;
  virtual int LastDataRow() const = 0;
  // Whether the row holds nothing the user can empty: the fixed columns and
  // the drop-down cells keep their text and do not count. The grid keeps
  // such rows while it is open; the dialog decides what they mean when it
  // stores the table.
  virtual bool RowEmpty(int row) const = 0;
  virtual int Row() const = 0;
  virtual int Col() const = 0;
  // Makes a data cell the current one, with the keyboard focus in the
  // table, as a dialog does when it refuses that cell.
  virtual void SetCurrentCell(int row, int col) = 0;
};

}  // namespace kosmcalc::dialogs
