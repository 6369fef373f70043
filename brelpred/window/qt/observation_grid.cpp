#include "brelpred/window/qt/observation_grid.h"

#include <QScrollBar>
#include <QTableWidget>
#include <vector>

#include "brelpred/window/main_texts.h"
#include "brelpred/window/observation_table.h"
#include "brelpred/window/qt/twips.h"

namespace brelpred::window::qt {

void PlaceObservationGrid(platform::QelGrid& grid, QWidget* client, QObject* owner,
                          std::function<void()> after_edit) {
  grid.setParent(client);
  grid.setObjectName("QELFLG");
  grid.SetTableTitle(kObservationTitle);
  grid.setGeometry(TwipsRect(0, 1320, 4635, 6615));
  grid.view()->installEventFilter(owner);
  QObject::connect(&grid, &platform::QelGrid::AfterEdit, owner, std::move(after_edit));
}

namespace {

// The table's own check of a column's typing, so that a date or an SW that
// means nothing is refused as every refused cell is: the table, the row,
// the column and the text as typed, which the cell's editor opens with
// again.
platform::CellCheck ObservationCheck(int col) {
  return [col](std::string_view typed) {
    CellTyping checked = CheckObservationCell(col, typed);
    return platform::TypedCell{std::move(checked.text), std::move(checked.reason), {}};
  };
}

// Row 1 in view and its date cell current, wherever the table stood for the
// station or project shown before: a station's first readings are seen,
// and the first reading of a new one goes into row 1.
void ShowFirstRow(platform::QelGrid& grid) {
  QTableWidget* view = grid.view();
  view->setCurrentCell(0, kDateCol - 1);
  view->scrollToTop();
  view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
}

}  // namespace

void InitObservationGrid(platform::QelGrid& grid) {
  grid.SetRedraw(false);
  grid.Clear();
  grid.SetCols(kObservationCols);
  grid.SetRows(kObservationRows);
  grid.SetFixedCols(1);
  grid.SetFixedRows(1);
  grid.SetRowHeight(0, 500);
  const int widths[kObservationCols] = {500, 1200, 1000, 1000, 500};
  for (int c = 0; c < kObservationCols; ++c) grid.SetColWidth(c, widths[c]);
  grid.SetWidth(4600);
  grid.SetStyle(4);
  for (int c = 0; c < kObservationCols; ++c) grid.SetTextMatrix(0, c, kObservationHeaders[c]);
  grid.SetColFormat(1, "#0");
  grid.SetColFormat(2, "#0.000");
  grid.SetColFormat(3, "");
  grid.SetColFormat(4, "#0");
  grid.SetColShown(kSwCol, SwCellShown);
  // The date column is read as a date whatever mask it shows (the empty
  // table's is "#0"): its typing is no number to check.
  grid.SetColKind(kDateCol, platform::CellKind::kText);
  grid.SetColCheck(kDateCol, ObservationCheck(kDateCol));
  grid.SetColCheck(kSwCol, ObservationCheck(kSwCol));
  grid.SetTableName(kObservationTableName);
  grid.EndSetup(true, 0);
  grid.SetLockRows(false);
  grid.SetRedraw(true);
  ShowFirstRow(grid);
}

void ClearStationGrid(platform::QelGrid& grid) {
  grid.SetRedraw(false);
  grid.Clear();
  for (int c = 0; c < kObservationCols; ++c) grid.SetTextMatrix(0, c, kObservationHeaders[c]);
  grid.SetStyle(4);
  grid.SetColFormat(1, "#0");
  grid.SetColFormat(2, "#0.000");
  grid.SetColFormat(3, "");
  grid.SetColFormat(4, "#0");
  grid.SetColFormat(1, "yyyy/mm/dd");
}

void ShowStationRows(platform::QelGrid& grid, const StationRec& station) {
  const std::vector<ObservationRow> rows = StationRows(station);
  const int count = static_cast<int>(rows.size());
  for (int j = 1; j < count; ++j) {
    for (int c = 0; c < kObservationCols; ++c) grid.SetTextMatrix(j, c, rows[j - 1][c]);
  }
  if (count > 0) grid.SetRowText(count, RowText(rows[count - 1]));
  // The readings as stored stay behind their rounded texts, and move with
  // their rows when rows are inserted or deleted above them.
  for (int j = 1; j <= count; ++j) {
    for (int c : {kDateCol, kSettleCol, kSwCol})
      if (const auto value = StoredCell(station, j, c).value) grid.SetCellValue(j, c, *value);
  }
  grid.SetTableName(kObservationTableName);
  grid.EndSetup(true, 0);
  grid.SetLockRows(false);
  grid.SetRedraw(true);
  ShowFirstRow(grid);
}

}  // namespace brelpred::window::qt
