#include "kosmcalc/dialogs/stage_table.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "kosmcalc/dialogs/cell_refusal.h"
#include "kosmcalc/dialogs/table_frame.h"

namespace kosmcalc::dialogs {

namespace {

constexpr char kDays[] = "#0";
constexpr std::array<TableColumn, 2> kColumns{{
    {"開始日数", 1200, kDays, "", std::nullopt, kStartDayMessage},
    {"施工日数", 1200, kDays, "", std::nullopt, kConstructionDaysMessage},
}};

constexpr int kStartCol = 1;
constexpr int kConstructionCol = 2;

// Marks every stage s that a used embankment block or load names (mark s at
// index s - 1) and returns the highest. A stage outside the schedule's slots
// (only a project file can bring one) is passed over.
std::int16_t MarkStagesInUse(const model::Project& project, StageMarks& marks) {
  std::int16_t highest = 0;
  auto mark = [&](std::int16_t s) {
    if (s < 1 || s > model::kStageSlots) return;
    marks[s - 1] = s;
    highest = std::max(highest, s);
  };
  auto used = [](std::int16_t count, int slots) { return std::clamp<int>(count, 0, slots); };
  const model::ItemCounts& counts = project.Counts;
  for (int i = 0; i < used(counts.EmbBlockCount, model::kBlockSlots); ++i)
    mark(project.EmbBlocks[i].Stage);
  for (int i = 0; i < used(counts.StripLoadCount, model::kLoadSlots); ++i)
    mark(project.StripLoads[i].Stage);
  for (int i = 0; i < used(counts.PointLoadCount, model::kLoadSlots); ++i)
    mark(project.PointLoads[i].Stage);
  for (int i = 0; i < used(counts.LineLoadCount, model::kLoadSlots); ++i)
    mark(project.LineLoads[i].Stage);
  return highest;
}

// Days are whole numbers the schedule's 16-bit fields hold: 40000 typed is
// refused, never stored as 32767. A construction period below 0 days has no
// meaning either (0 is a load put on at once); a start day before 0 is a
// load placed before stage 1 and stays. Only what was typed is refused (a
// day loaded from the project is one the field holds).
CellRefusal DaysRefusal(const TableGridPort& grid, int fixed, int rows) {
  for (int r = fixed; r < fixed + rows; ++r) {
    if (CellEdited(grid, r, kStartCol) && !CellInt16(grid, r, kStartCol))
      return RefuseCell(grid, r, kStartCol, kStartDayMessage, kStageTableCaption);
    const std::optional<std::int16_t> days = CellInt16(grid, r, kConstructionCol);
    if (CellEdited(grid, r, kConstructionCol) && (!days || *days < 0))
      return RefuseCell(grid, r, kConstructionCol, kConstructionDaysMessage, kStageTableCaption);
  }
  return {};
}

}  // namespace

std::string StageInUseText(int stage) {
  return "第" + std::to_string(stage) + "段階は盛土または荷重が使っています。";
}

std::string StageShiftText(int stage) {
  return "行を削除すると第" + std::to_string(stage) +
         "段階から後の日数が一つ前の段階に移るため、削除できません。";
}

StageTable::StageTable(model::Project& project, TableGridPort& grid, ModeButtonsPort& mode_buttons)
    : project_(project), grid_(grid), mode_buttons_(mode_buttons) {
  StageMarks& marks = marks_;
  model::StageSchedule& stages = project_.Stages;
  stages.StageCount = MarkStagesInUse(project_, marks);
  SetUpTable(grid_, {model::kMaxStages + 1, 1, false, kColumns, 0, kStageTableCaption});
  // Column 0 shows the stage's mark: its number when in use, else 0. A
  // highest stage of 11 shows the table's 10 rows.
  const int rows = std::min<int>(stages.StageCount, model::kMaxStages);
  for (int r = 0; r < rows; ++r) {
    grid_.SetRowText(r + 1, CellText(marks[r], kDays) + '\t' + CellText(stages.StartDay[r], kDays) +
                                '\t' + CellText(stages.ConstructionDays[r], kDays));
    grid_.SetCellValue(r + 1, 1, stages.StartDay[r]);
    grid_.SetCellValue(r + 1, 2, stages.ConstructionDays[r]);
  }
  grid_.SetRedraw(true);
}

bool StageTable::InUse(int row) const {
  return row >= 1 && row <= model::kStageSlots && marks_[row - 1] != 0;
}

bool StageTable::OKButton_Click(ports::MessageBoxPort& messages) {
  // Each row is its stage, which the loads and embankments name by number:
  // one emptied, wherever it stands, is neither closed up nor dropped.
  if (const int row = FirstEmptiedRow(grid_)) {
    ports::Message message;
    message.text = RowNamed(kEmptyRowMessage, row);
    // A stage in use cannot be deleted either: say so, or the message's
    // "delete the row" would send the user to a refusal.
    if (InUse(row)) message.text += "\n" + StageInUseText(row) + "\n" + kStageKeptText;
    messages.Show(message);
    return false;
  }
  const int fixed = grid_.FixedRows();
  const int rows = std::min(DataRowCount(grid_), model::kMaxStages);
  if (ShowRefusal(grid_, DaysRefusal(grid_, fixed, rows), messages)) return false;
  // Every day is one its field holds: checked above, or loaded from it.
  for (int r = fixed; r < fixed + rows; ++r) {
    project_.Stages.StartDay[r - fixed] = *CellInt16(grid_, r, kStartCol);
    project_.Stages.ConstructionDays[r - fixed] = *CellInt16(grid_, r, kConstructionCol);
  }
  return true;
}

bool StageTable::RowsDelete(int first, int count, ports::MessageBoxPort& messages) {
  // A deleted row takes the days of every row below it one stage up, so no
  // row may go while it or a row below it is a stage in use.
  const int last = grid_.LastDataRow();
  for (int r = first; r <= last; ++r) {
    if (!InUse(r)) continue;
    ports::Message message;
    message.text =
        r < first + count ? StageInUseText(r) + "\n" + kStageKeptText : StageShiftText(r);
    messages.Show(message);
    return false;
  }
  return true;
}

void StageTable::Form_Unload() {
  mode_buttons_.SelectModeButton(kDummyModeButton);
}

}  // namespace kosmcalc::dialogs
