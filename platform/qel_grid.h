#pragma once
// The table grid of the input dialogs and the observation table: rows and
// columns count from 0 and include the fixed ones. Row 0 is the header row
// (it stays in view while the table scrolls) and column 0 the "No." column;
// a second fixed column, where asked for, is shown but not edited.
//
// Texts pass as UTF-8. A cell keeps the text it was given; the column's
// display format changes only what is shown. Writes by the program raise no
// event: AfterEdit follows only what the user does, a committed change of a
// cell's text or rows inserted (Ctrl+Insert) or deleted (Ctrl+Delete, both
// also in the context menu). The event is delivered from the event loop once
// the cell editor has closed, or at once by CommitEdit; while it is
// delivered, Row and Col name the cell edited, or the first row inserted or
// deleted.
//
// Text the user types is taken as the project files will hold it (marks
// composed), and a number column (SetColKind, or a number format) takes
// only a text that is wholly a number (platform/grid_rules.h). A text
// refused is not stored and raises no AfterEdit: a message names the
// reason, the table, row and column and the text typed, and then the
// cell's editor is open again on that cell with the typing, the first
// refused character (or the whole text) selected; the current cell stays.
// Escape then gives the cell back its stored text.
//
// Keys, as in a spreadsheet: typing on a cell edits it; Return commits and
// moves down one row, Tab moves right (wrapping to the next row); Delete
// empties the selected cells as if the user had typed an empty text into
// each, leaving fixed and drop-down cells as they are; Backspace opens the
// current cell with an empty text.
//
// LastDataRow is the last row holding data: 0 when empty, raised by
// SetRowText to the row written and by the user typing text below it,
// changed by n when the user inserts or deletes n rows. It stays below
// Rows: rows are inserted only among or right after the data rows and only
// as many as the table has empty rows at its end. When the program refuses
// what the user typed below the data by emptying the cell again (from the
// AfterEdit handler), the rows that typing added stop being data rows.
//
// Emptying cells never removes a row: a row emptied (RowEmpty), wherever
// it stands, stays a data row while the table is open, so that a row
// emptied to be typed anew is the same row. What an emptied row means is
// decided when the program stores the table, from what it then holds
// (platform::RowsToStore). Only a deletion (Ctrl+Delete) removes rows, and
// the program may refuse one (SetRowsDeleteCheck).
//
// A cell the program fills with a rounded text ("100.000") can keep the
// exact number behind it (SetCellValue); that number moves with its row and
// is the cell's value until the user changes the text, so that a cell the
// user never edited gives back exactly what was stored.
//
// Columns are never narrower, and the header row never lower, than their
// texts need: every header line and every drop-down item stays readable
// whatever width in twips the program asked for.
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid_delegate.h"

class QAction;
class QTableWidget;

namespace platform {

// What the command that commits the typing does with it: takes it (OK,
// Save, a change of station) and stops where it is refused, or goes on
// without it (Cancel, the close box).
enum class CommitFor { kUse, kDiscard };

class QelGrid : public QWidget {
  Q_OBJECT

 public:
  explicit QelGrid(QWidget* parent = nullptr);

  // False while the table is set up and filled, True after.
  void SetRedraw(bool on);

  void SetRows(int rows);
  int Rows() const;
  void SetCols(int cols);
  int Cols() const;
  // Row 0 is always the one fixed row; the value set changes nothing.
  void SetFixedRows(int rows);
  int FixedRows() const;
  void SetFixedCols(int cols);  // 1 or 2
  int FixedCols() const;

  // Sizes in twips. Column 0's width is the row header's; row 0's height
  // the header row's.
  void SetColWidth(int col, int twips);
  void SetRowHeight(int row, int twips);

  // "#0", "#0.0", "#0.000", "#0.000000", "yyyy/mm/dd"; empty: plain text.
  void SetColFormat(int col, std::string format);
  const std::string& ColFormat(int col) const;
  // For a column whose texts the program reads by a rule of its own: what a
  // non-empty cell shows, in place of the format's rounding, so that the
  // cell shows what the program will take from it.
  void SetColShown(int col, std::function<std::string(std::string_view)> shown);
  // Type 1 makes the column a drop-down list of the items of
  // SetColComboList ("a|b|c"); the cell takes the chosen item's text.
  void SetColType(int col, int type);
  void SetColComboList(int col, std::string_view items);
  // True: the user can neither insert nor delete rows.
  void SetLockRows(bool locked);
  bool LockRows() const;
  // What the column takes when typed into, in place of what its format
  // implies (a column read as a number without a format).
  void SetColKind(int col, CellKind kind);
  // A check of the column's own on a typed text, after the kind's.
  void SetColCheck(int col, CellCheck check);
  // How a refusal names the table; empty: by its window's title.
  void SetTableTitle(std::string title);
  // Asked before the user's deletion of rows first .. first + count - 1:
  // false refuses it (the check says why); no check: every deletion goes.
  void SetRowsDeleteCheck(std::function<bool(int first, int count)> check);

  // Empties every cell, headers included, and LastDataRow; keeps the
  // counts, sizes, formats and lists.
  void Clear();

  // Accepted for the set-up sequence; they change nothing.
  void SetStyle(int style);
  void SetColStyle(int col, int style);
  void SetTableName(std::string_view name);
  void EndSetup(bool done, int flags);
  // The control's width in twips (its preferred width).
  void SetWidth(int twips);

  std::string TextMatrix(int row, int col) const;
  // Writes a cell's text; the number kept behind the old text is dropped.
  void SetTextMatrix(int row, int col, std::string_view text);
  // The exact number behind the text the program just wrote into a data
  // cell; nothing once the user changed the text or the program wrote it
  // anew.
  void SetCellValue(int row, int col, double value);
  std::optional<double> CellValue(int row, int col) const;
  // Fills the row from column 0 with Tab-separated fields (fields beyond the
  // last column are dropped) and makes LastDataRow at least this row.
  void SetRowText(int row, std::string_view fields);
  int LastDataRow() const;
  // Whether the row holds nothing the user can empty: fixed and drop-down
  // cells keep their text and do not count.
  bool RowEmpty(int row) const;
  // The last data row that is not RowEmpty; 0 when none is: where a table
  // whose emptied rows at the end are no data ends when it is stored.
  int LastFilledRow() const;

  // The current cell (while AfterEdit is delivered: the cell it reports).
  int Row() const;
  int Col() const;

  // A value the user typed counts as committed the moment any other command
  // acts: commits a cell editor that is still open and delivers every
  // AfterEdit still waiting, before this returns. Whatever reads or replaces
  // the table's data (a save, a station or curve change, OK, Cancel, the
  // close box) calls it first. False when the text typed was refused (its
  // message has then been shown): a dialog's OK stays open for it. A
  // refusal is said once: a command that discards the typing does not say
  // again one the user was told of and whose cell is still open with it; a
  // command that uses the typing says it as its reason for stopping.
  bool CommitEdit(CommitFor command = CommitFor::kUse);
  // A text the program refused from its AfterEdit handler, once it has
  // written the cell's stored text back: the cell's editor opens again with
  // the typing, all selected, as for a text the grid refused itself, and
  // Escape leaves the stored text. Not while the user is already typing
  // into another cell of the table (the refusal came after a click there):
  // that typing is theirs, and taking it would refuse it in turn.
  void ReopenWithTyping(int row, int col, std::string_view typed);

  // The inner table view, for focus, layout and tests.
  QTableWidget* view() const { return table_; }
  // The width the table needs to show every column without scrolling
  // sideways, with room for the vertical scroll bar.
  int FullWidth() const;
  // The height that shows the header row and every row below it.
  int FullHeight() const;
  QAction* insertRowsAction() const { return insert_action_; }
  QAction* deleteRowsAction() const { return delete_action_; }

  QSize sizeHint() const override;
  // Never narrower than its columns in a layout.
  QSize minimumSizeHint() const override;

 signals:
  void AfterEdit();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Cell {
    int row = 0;
    int col = 0;
  };

  void OnCellCommitted(int table_row, int table_column);
  void OnTextRefused(const RefusedTyping& refused);
  // What becomes of a refused text not reported yet: its message and then
  // the cell open again with the typing (kSay), the cell open again alone
  // (kReopen), or nothing more, the user told already (kDrop).
  enum class Report { kSay, kReopen, kDrop };
  // True when there was one.
  bool ReportRefusal(Report report);
  void ReopenRefused(const RefusedTyping& refused);
  void InsertSelectedRows();
  void DeleteSelectedRows();
  bool InsertRows(int row, int count);
  bool DeleteRows(int row, int count);
  // first: ahead of the AfterEdits still waiting.
  void RaiseAfterEdit(Cell cell, bool first = false);
  // The rows after last stop being data rows (their numbers go).
  void EndDataRowsAt(int last);
  void DeliverAfterEdits();
  // The current row and the number of selected rows from it.
  std::pair<int, int> SelectedRows() const;
  // Makes the cell (row counted as the grid counts, column as the view
  // does) current and the only one selected.
  void SelectOnly(int row, int view_column);
  void NumberDataRows();
  void EnsureRowHeaders();
  void EnsureColumnHeaders();
  void UpdateActions();
  bool IsCell(int row, int col) const;
  // Widths and the header height as asked for, or as the texts need.
  void FitColumn(int col);
  void DropRowsTypedBelow(int row);
  DataRows Data() const;
  void FitHeaderHeight();
  int NeededHeaderHeight() const;

  QTableWidget* table_ = nullptr;
  GridDelegate* delegate_ = nullptr;
  QAction* insert_action_ = nullptr;
  QAction* delete_action_ = nullptr;
  QWidget* corner_ = nullptr;

  std::vector<GridColumn> columns_;  // by grid column, column 0 included
  std::string corner_text_;          // cell (0, 0)
  int fixed_cols_ = 1;
  int last_data_row_ = 0;
  bool lock_rows_ = false;
  std::string title_;
  std::function<bool(int, int)> delete_check_;
  int width_twips_ = 0;
  int header_height_ = -1;        // pixels asked for; -1: the view's default
  std::optional<Cell> reported_;  // set while AfterEdit is delivered
  std::deque<Cell> pending_;      // AfterEdits raised, not yet delivered
  // A text refused whose message is not yet shown.
  std::optional<RefusedTyping> refusal_;
  bool refusal_told_ = false;           // refusal_ repeats shown_, its cell still open
  std::optional<RefusedTyping> shown_;  // the last refusal said
  QPointer<QLineEdit> reopened_;        // the editor opened again for it
  // LastDataRow before the user's typing last raised it, and the row it
  // rose to; cleared by every other change of the data rows.
  std::optional<std::pair<int, int>> typed_below_;
};

// Commits every grid of the window (QelGrid::CommitEdit), each even after
// another refused a text, so that every message is shown; false when one
// was refused. Whatever leaves a window that holds grids calls it first.
bool CommitGrids(QWidget& window, CommitFor command = CommitFor::kUse);

}  // namespace platform
