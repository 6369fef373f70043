/*
 * Keeps the model's job name and calculation positions in step with Dialog7's table. The
 * constructor copies the conditions and position count into kept_, then fills the table from the
 * model. JobNameChanged and AfterEdit write straight back into the model, and AfterEdit also
 * repaints. OKButton_Click only checks the X values the user typed against the soil layers' x
 * range, and refuses the first one that lies outside it.
 */
#include "kosmcalc/dialogs/job_positions.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/section_x_range.h"
#include "kosmcalc/dialogs/cell_refusal.h"
#include "kosmcalc/model/round_off.h"

namespace kosmcalc::dialogs {

namespace {

constexpr std::array<TableColumn, 2> kPositionColumns{{
    {"位置名称", 2400, "", ""},
    {"X座標", 1200, "", "", kNumberColumn},
}};

constexpr int kXCol = 2;

// The section's x range: that of the soil-layer blocks' vertices, each as
// the condition file carries it (its boundary point's X, rounded to 0.001 m).
common::SectionXRange SoilXRange(const model::Project& project) {
  common::SectionXRange range;
  // Clamped so that a count outside 0..kMaxSoilBlocks cannot index past the block table; with no
  // blocks the range stays empty and OK accepts any X.
  const int blocks = std::clamp<int>(project.Counts.SoilBlockCount, 0, model::kMaxSoilBlocks);
  for (int b = 0; b < blocks; ++b) {
    const model::SectionBlock& block = project.SoilBlocks[b];
    const int vertices = std::clamp<int>(block.VertexCount, 0, model::kMaxVertices);
    for (int j = 0; j < vertices; ++j) range.Add(model::RoundOff(block.VertexX[j], 0.001));
  }
  return range;
}

}  // namespace

JobPositions::JobPositions(model::Project& project, TableGridPort& grid, model::RepaintPort& window,
                           ModeButtonsPort& modes)
    : project_(project),
      grid_(grid),
      window_(window),
      modes_(modes),
      kept_(project.Conditions, project.Counts.PositionCount) {
  // One fixed header row plus one row for each possible position.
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
  // rows[i] is the grid row of position i. With rows 1 and 3 filled and row 2 emptied, positions 0
  // and 1 take rows 1 and 3 and the count becomes 2; entries past the count keep their old values.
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
  const common::SectionXRange range = SoilXRange(project_);
  if (range.Empty()) return true;
  for (int r : FilledRows(grid_, model::kMaxPositions)) {
    // An X the user did not type here, such as one loaded with the project, is not checked.
    if (!CellEdited(grid_, r, kXCol)) continue;
    if (range.Contains(CellNumber(grid_, r, kXCol))) continue;
    const std::string what = std::string(kPositionOutsideMessage) + "（" +
                             common::FormatMask(range.Least(), "#0.000") + "～" +
                             common::FormatMask(range.Greatest(), "#0.000") + "m）";
    ShowRefusal(grid_, RefuseCell(grid_, r, kXCol, what, kPositionsLabel), messages);
    return false;
  }
  return true;
}

}  // namespace kosmcalc::dialogs
