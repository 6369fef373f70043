#include "kosmcalc/dialogs/job_positions.h"

#include <algorithm>
#include <array>
#include <vector>

namespace kosmcalc::dialogs {

namespace {

constexpr std::array<TableColumn, 2> kPositionColumns{{
    {"位置名称", 2400, "", ""},
    {"X座標", 1200, "", "", kNumberColumn},
}};

}  // namespace

JobPositions::JobPositions(model::Project& project, TableGridPort& grid, model::RepaintPort& window,
                           ModeButtonsPort& modes)
    : project_(project),
      grid_(grid),
      window_(window),
      modes_(modes),
      kept_(project.Conditions, project.Counts.PositionCount) {
  SetUpTable(grid_, {model::kMaxPositions + 1, 1, false, kPositionColumns});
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

}  // namespace kosmcalc::dialogs
