#include "kosmcalc/dialogs/job_positions.h"

#include <algorithm>
#include <array>

namespace kosmcalc::dialogs {

namespace {

constexpr std::array<TableColumn, 2> kPositionColumns{{
    {"位置名称", 2400, "", ""},
    {"X座標", 1200, "", ""},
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
  // The grid keeps LastDataRow below its 41 rows; the bound guards the
  // 41-slot arrays all the same.
  const int count = std::min(DataRowCount(grid_), model::kMaxPositions);
  model::CalcConditions& conditions = project_.Conditions;
  for (int i = 0; i < count; ++i) {
    const int r = i + grid_.FixedRows();
    conditions.PositionName[i] = grid_.TextMatrix(r, 1);
    conditions.PositionX[i] = CellNumber(grid_, r, 2);
  }
  project_.Counts.PositionCount = static_cast<std::int16_t>(count);
  window_.Refresh();
}

}  // namespace kosmcalc::dialogs
