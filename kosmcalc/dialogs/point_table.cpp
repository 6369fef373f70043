#include "kosmcalc/dialogs/point_table.h"

#include <array>
#include <utility>
#include <vector>

#include "kosmcalc/dialogs/table_frame.h"
#include "kosmcalc/model/line_tables.h"

namespace kosmcalc::dialogs {

namespace {

constexpr std::array<TableColumn, 2> kColumns{{
    {"X", 1200, "", "", kNumberColumn},
    {"Y", 1200, "", "", kNumberColumn},
}};

// The lines of a table that end on point index i, as "No.1, No.3" (1-based).
std::string LinesOn(const model::LineTable& lines, int count, int i) {
  std::string named;
  for (int k = 0; k < count; ++k) {
    if (lines[k].StartPoint != i && lines[k].EndPoint != i) continue;
    if (!named.empty()) named += ", ";
    named += "No." + std::to_string(k + 1);
  }
  return named;
}

}  // namespace

std::string EmptiedPointText(const model::Project& project, int row) {
  std::string text = RowNamed(kEmptyRowMessage, row);
  const int i = row - 1;
  const std::string lines = LinesOn(project.BoundaryLines, project.Counts.LineCount, i);
  const std::string terrain = LinesOn(project.TerrainLines, project.Counts.TerrainLineCount, i);
  if (!lines.empty()) text += "\nこの点を使う境界線：" + lines;
  if (!terrain.empty()) text += "\nこの点を使う地形線：" + terrain;
  return text;
}

std::string DuplicatePointText(int first_row, int second_row) {
  return "同一座標の境界点が存在します。\r\r" + std::string(11, ' ') + std::to_string(first_row) +
         "=" + std::to_string(second_row);
}

PointTable::PointTable(model::Project& project, TableGridPort& grid,
                       ports::MessageBoxPort& messages, model::RepaintPort& drawing)
    : project_(project),
      grid_(grid),
      messages_(messages),
      drawing_(drawing),
      saved_(std::make_unique<Saved>(Saved{project.BoundaryPoints, project.BoundaryLines,
                                           project.TerrainLines, project.Counts})) {
  SetUpTable(grid_, {model::kMaxPoints + 1, 1, false, kColumns});
  std::vector<std::vector<TableCell>> items;
  for (int i = 0; i < project_.Counts.PointCount; ++i) {
    const model::BoundaryPoint& p = project_.BoundaryPoints[i];
    items.push_back({NumberCell(p.X, "0.000"), NumberCell(p.Y, "0.000")});
  }
  FillTable(grid_, items);
}

void PointTable::AfterEdit() {
  const int fixed = grid_.FixedRows();
  const int row = grid_.Row();
  const int rows = DataRowCount(grid_);
  const int count = project_.Counts.PointCount;
  const bool deleted = rows < count;
  if (rows > count && row <= count) {
    model::RenumberLinePoints(project_, static_cast<std::int16_t>(row - 1),
                              static_cast<std::int16_t>(rows - count), model::kPointsInserted);
  } else if (deleted) {
    model::RenumberLinePoints(project_, static_cast<std::int16_t>(row - 1),
                              static_cast<std::int16_t>(count - rows), model::kPointsDeleted);
  }
  project_.Counts.PointCount = static_cast<std::int16_t>(rows);
  // Every row anew, so inserted and deleted rows renumber the points; a
  // cell the user did not edit gives back its point's exact coordinate.
  for (int r = fixed; r < fixed + rows; ++r) {
    project_.BoundaryPoints[r - fixed].X = CellNumber(grid_, r, 1);
    project_.BoundaryPoints[r - fixed].Y = CellNumber(grid_, r, 2);
  }
  if (!deleted && !grid_.TextMatrix(row, 1).empty() && !grid_.TextMatrix(row, 2).empty()) {
    const double x = CellNumber(grid_, row, 1);
    const double y = CellNumber(grid_, row, 2);
    for (int j = fixed; j < fixed + rows; ++j) {
      const model::BoundaryPoint& p = project_.BoundaryPoints[j - fixed];
      if (j != row && p.X == x && p.Y == y) {
        ShowDuplicate(j, row);
        return;
      }
    }
  }
  drawing_.Refresh();
}

bool PointTable::OKButton_Click() {
  // Points are numbered by their rows and lines end on them by number, so
  // an emptied row, wherever it stands, is neither closed up nor dropped
  // behind the user's back: the user types its point (a row emptied to be
  // retyped is the same point, its lines kept) or deletes the row.
  if (const int row = FirstEmptiedRow(grid_)) {
    Refuse(EmptiedPointText(project_, row));
    return false;
  }
  const int fixed = grid_.FixedRows();
  const int last = fixed + project_.Counts.PointCount;
  for (int i = fixed; i < last; ++i) {
    const model::BoundaryPoint& p = project_.BoundaryPoints[i - fixed];
    for (int j = fixed; j < last; ++j) {
      if (i != j && CellNumber(grid_, j, 1) == p.X && CellNumber(grid_, j, 2) == p.Y) {
        ShowDuplicate(i, j);
        return false;
      }
    }
  }
  return true;
}

void PointTable::Form_QueryUnload(int unload_mode) {
  if (unload_mode != 0 && keep_ != 0) return;
  model::ItemCounts& counts = project_.Counts;
  project_.BoundaryPoints.fill(model::BoundaryPoint{});
  for (int i = 0; i < saved_->Counts.PointCount; ++i)
    project_.BoundaryPoints[i] = saved_->Points[i];
  counts.PointCount = saved_->Counts.PointCount;
  for (int i = 0; i < saved_->Counts.LineCount; ++i) project_.BoundaryLines[i] = saved_->Lines[i];
  counts.LineCount = saved_->Counts.LineCount;
  for (int i = 0; i < saved_->Counts.TerrainLineCount; ++i)
    project_.TerrainLines[i] = saved_->TerrainLines[i];
  counts.TerrainLineCount = saved_->Counts.TerrainLineCount;
  // The drawing showed the edits live; it shows the points put back too.
  drawing_.Refresh();
}

void PointTable::ShowDuplicate(int first_row, int second_row) {
  Refuse(DuplicatePointText(first_row, second_row));
}

void PointTable::Refuse(std::string text) {
  ports::Message message;
  message.text = std::move(text);
  message.icon = ports::MessageIcon::Warning;
  messages_.Show(message);
}

}  // namespace kosmcalc::dialogs
