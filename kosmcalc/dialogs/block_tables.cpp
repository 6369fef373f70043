/*
 * Embankment and cut block tables: each constructor lays out its grid with one row per project
 * block, and Ok checks every row before it writes any back, so a refused table leaves the project
 * as it was. Embankment rows need a stage from 1 to 10, and a weight above 0 wherever CellEdited
 * reports the weight cell. The cut table records edited weight rows in AfterEdit, which must run
 * after each edit for Ok to check them.
 */
#include "kosmcalc/dialogs/block_tables.h"

#include <algorithm>
#include <array>

#include "kosmcalc/dialogs/cell_refusal.h"

namespace kosmcalc::dialogs {

namespace {

constexpr int kHeaderHeight = 500;  // twips
constexpr int kFirstStage = 1;
// Stage numbers run 1 to 10; StageNumber refuses any other, including 0.
constexpr int kLastStage = 10;
constexpr int kEmbWeightCol = 2;
constexpr int kEmbStageCol = 3;
constexpr int kCutWeightCol = 2;

constexpr std::array<TableColumn, 3> kEmbColumns{{
    {"盛土名称", 2400, "", ""},
    {"有効重量  (kN/m3)", 1200, "#0.000", ""},
    {"段階載荷番号", 1200, "#0", "", std::nullopt, kStageRangeMessage},
}};
constexpr std::array<TableColumn, 2> kCutColumns{{
    {"切り土名称", 2400, "", ""},
    {"有効重量  (kN/m3)", 1200, "", "", kNumberColumn},
}};

// Rows beyond the model's limit are never read, so the loops that index fixed-size arrays stay in
// range.
int RowCount(const TableGridPort& grid, int limit) {
  return std::min(DataRowCount(grid), limit);
}

}  // namespace

// Blank text is refused before CellNumber reads the cell; any number above 0 passes.
bool PositiveWeight(const TableGridPort& grid, int row, int col) {
  return !grid.TextMatrix(row, col).empty() && CellNumber(grid, row, col) > 0;
}

// Empty for a cell CellInt16 cannot read and for a stage outside 1..10: "11" gives none, "10"
// gives 10.
std::optional<std::int16_t> StageNumber(const TableGridPort& grid, int row, int col) {
  const std::optional<std::int16_t> stage = CellInt16(grid, row, col);
  if (!stage || *stage < kFirstStage || *stage > kLastStage) return std::nullopt;
  return stage;
}

EmbBlockTable::EmbBlockTable(model::Project& project, TableGridPort& grid)
    : project_(project), grid_(grid), kept_(project.EmbBlocks) {
  // A project count outside 0..kMaxEmbBlocks is clamped; the grid gets one row more for its
  // header.
  const int count = std::clamp<int>(project_.Counts.EmbBlockCount, 0, model::kMaxEmbBlocks);
  SetUpTable(grid_, {count + 1, 1, true, kEmbColumns, kHeaderHeight, kEmbTableName});
  std::vector<std::vector<TableCell>> items;
  for (int i = 0; i < count; ++i) {
    const model::SectionBlock& block = project_.EmbBlocks[i];
    items.push_back(
        {block.Name, NumberCell(block.UnitWeight, "##0.000"), NumberCell(block.Stage, "#0")});
  }
  FillTable(grid_, items);
}

bool EmbBlockTable::Ok(ports::MessageBoxPort& messages) {
  // The block stays in the section, so its row cannot be emptied away.
  if (RefuseEmptiedRow(grid_, kEmptiedBlockRowMessage, messages)) return false;
  const int count = RowCount(grid_, model::kMaxEmbBlocks);
  const int first = grid_.FixedRows();
  // Stages are held here until every row has passed, so a refusal leaves the project untouched.
  std::array<std::int16_t, model::kMaxEmbBlocks> stages{};
  for (int i = 0; i < count; ++i) {
    const int r = first + i;
    // An embankment loads the ground by its weight (height × unit weight):
    // a weight typed blank, 0 or below makes no embankment.
    if (CellEdited(grid_, r, kEmbWeightCol) && !PositiveWeight(grid_, r, kEmbWeightCol)) {
      ShowRefusal(grid_, RefuseCell(grid_, r, kEmbWeightCol, kUnitWeightMessage, kEmbTableName),
                  messages);
      return false;
    }
    // Unlike the weight, the stage is checked on every row, edited or not.
    const auto stage = StageNumber(grid_, r, kEmbStageCol);
    if (!stage) {
      ShowRefusal(grid_, RefuseCell(grid_, r, kEmbStageCol, kStageRangeMessage, kEmbTableName),
                  messages);
      return false;
    }
    stages[i] = *stage;
  }
  for (int i = 0; i < count; ++i) {
    model::SectionBlock& block = project_.EmbBlocks[i];
    block.Name = grid_.TextMatrix(first + i, 1);
    block.UnitWeight = CellNumber(grid_, first + i, 2);
    block.Stage = stages[i];
  }
  // The project's stage count is reset by HighestStage from the blocks' stages and its current
  // value.
  project_.Stages.StageCount = HighestStage(project_.EmbBlocks, count, project_.Stages.StageCount);
  return true;
}

CutBlockTable::CutBlockTable(model::Project& project, TableGridPort& grid)
    : project_(project), grid_(grid) {
  const int count = std::clamp<int>(project_.Counts.CutBlockCount, 0, model::kMaxCutBlocks);
  SetUpTable(grid_, {count + 1, 1, true, kCutColumns, kHeaderHeight, kCutTableName});
  std::vector<std::vector<TableCell>> items;
  for (int i = 0; i < count; ++i) {
    const model::SectionBlock& block = project_.CutBlocks[i];
    items.push_back({block.Name, NumberCell(block.UnitWeight, "##0.000")});
  }
  FillTable(grid_, items);
}

void CutBlockTable::AfterEdit() {
  if (grid_.Col() != kCutWeightCol) return;
  const int row = grid_.Row();
  // Remembered even when left blank, so OK refuses a weight that was cleared.
  typed_weights_.insert(row);
  // A blank stays blank, for OK to refuse as it is.
  if (grid_.TextMatrix(row, kCutWeightCol).empty()) return;
  // Shown with three decimals; the number as typed stays behind the text.
  const double typed = CellNumber(grid_, row, kCutWeightCol);
  // A typed 20 shows as "20.000", while the cell value keeps the number as typed.
  grid_.SetTextMatrix(row, kCutWeightCol, CellText(typed, "#0.000"));
  grid_.SetCellValue(row, kCutWeightCol, typed);
}

bool CutBlockTable::Ok(ports::MessageBoxPort& messages) {
  const int count = RowCount(grid_, model::kMaxCutBlocks);
  const int first = grid_.FixedRows();
  for (int i = 0; i < count; ++i) {
    const int r = first + i;
    // Only rows whose weight passed through AfterEdit are checked; a loaded weight left untouched
    // is stored as it stands.
    if (typed_weights_.count(r) != 0 && !PositiveWeight(grid_, r, kCutWeightCol)) {
      ShowRefusal(grid_, RefuseCell(grid_, r, kCutWeightCol, kUnitWeightMessage, kCutTableName),
                  messages);
      return false;
    }
  }
  for (int i = 0; i < count; ++i) {
    model::SectionBlock& block = project_.CutBlocks[i];
    block.Name = grid_.TextMatrix(first + i, 1);
    block.UnitWeight = CellNumber(grid_, first + i, kCutWeightCol);
  }
  return true;
}

void CutBlockTable::Unload(model::PickModePort& modes, model::PickState& picks) {
  // Leaves no command active and resets both the current and the previous pick index to -1.
  modes.set_cmd_mode(model::CMD_IDLE);
  picks.PickedIndex = -1;
  picks.PrevPickedIndex = -1;
}

}  // namespace kosmcalc::dialogs
