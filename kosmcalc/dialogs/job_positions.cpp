#include "kosmcalc/dialogs/job_positions.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/format.h"
#include "kosmcalc/dialogs/cell_refusal.h"

namespace kosmcalc::dialogs {

namespace {

constexpr std::array<TableColumn, 2> kPositionColumns{{
    {"位置名称", 2400, "", ""},
    {"X座標", 1200, "", "", kNumberColumn},
}};

constexpr int kXCol = 2;

// The least and the greatest X of the section's boundary points (m);
// nothing when it has none.
std::optional<std::pair<double, double>> SectionXRange(const model::Project& project) {
  const int count = std::clamp<int>(project.Counts.PointCount, 0, model::kMaxPoints);
  if (count == 0) return std::nullopt;
  double least = project.BoundaryPoints[0].X;
  double greatest = least;
  for (int i = 1; i < count; ++i) {
    least = std::min(least, project.BoundaryPoints[i].X);
    greatest = std::max(greatest, project.BoundaryPoints[i].X);
  }
  return std::pair{least, greatest};
}

}  // namespace

JobPositions::JobPositions(model::Project& project, TableGridPort& grid, model::RepaintPort& window,
                           ModeButtonsPort& modes)
    : project_(project),
      grid_(grid),
      window_(window),
      modes_(modes),
      kept_(project.Conditions, project.Counts.PositionCount) {
  SetUpTable(grid_, {model::kMaxPositions + 1, 1, false, kPositionColumns, 0, kPositionsLabel});
  std::vector<std::vector<TableCell>> items;
  const int count = std::clamp<int>(project_.Counts.PositionCount, 0, model::kMaxPositions);
  for (int i = 0; i < count; ++i)
    items.push_back({project_.Conditions.PositionName[i],
                     NumberCell(project_.Conditions.PositionX[i], "##0.000")});
  FillTable(grid_, items);
}

void JobPositions::JobNameChanged(const std::string& text) {
  project_.Conditions.JobName = text;
}

void JobPositions::AfterEdit() {
  // A row emptied among the others is no position: the positions close up
  // over it.
  const std::vector<int> rows = FilledRows(grid_, model::kMaxPositions);
  const int count = static_cast<int>(rows.size());
  model::CalcConditions& conditions = project_.Conditions;
  for (int i = 0; i < count; ++i) {
    conditions.PositionName[i] = grid_.TextMatrix(rows[i], 1);
    conditions.PositionX[i] = CellNumber(grid_, rows[i], 2);
  }
  project_.Counts.PositionCount = static_cast<std::int16_t>(count);
  window_.Refresh();
}

bool JobPositions::OKButton_Click(ports::MessageBoxPort& messages) {
  const auto range = SectionXRange(project_);
  if (!range) return true;
  for (int r : FilledRows(grid_, model::kMaxPositions)) {
    if (!CellEdited(grid_, r, kXCol)) continue;
    const double x = CellNumber(grid_, r, kXCol);
    if (x >= range->first && x <= range->second) continue;
    const std::string what = std::string(kPositionOutsideMessage) + "（" +
                             common::FormatMask(range->first, "#0.000") + "～" +
                             common::FormatMask(range->second, "#0.000") + "m）";
    ShowRefusal(grid_, RefuseCell(grid_, r, kXCol, what, kPositionsLabel), messages);
    return false;
  }
  return true;
}

}  // namespace kosmcalc::dialogs
