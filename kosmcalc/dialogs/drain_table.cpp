#include "kosmcalc/dialogs/drain_table.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/drain_factor.h"
#include "kosmcalc/dialogs/cell_refusal.h"
#include "kosmcalc/dialogs/table_frame.h"
#include "kosmcalc/model/round_off.h"

namespace kosmcalc::dialogs {

namespace {

constexpr std::array<TableColumn, 8> kColumns{{
    {"土層名称", 2000, "", ""},
    {"促進工法", 2000, "", "無処理|ドレーン工法（三角形）|ドレーン工法（四角形）"},
    {"打設間隔 d  (m)", 1000, "#0.000", ""},
    {"直径 dw  (m)", 1000, "#0.000", ""},
    {"係数 α", 1000, "#0.000", ""},
    {"係数 Kc/kw", 1000, "#0.000000", ""},
    {"応力分担比 n", 1000, "#0.000", ""},
    {"砂杭置換率 as", 1000, "#0.000", ""},
}};
constexpr int kFixedCols = 2;       // "No." and the block name
constexpr int kHeaderHeight = 500;  // twips
constexpr int kMethodCol = 2;
constexpr int kSpacingCol = 3;
constexpr int kDiameterCol = 4;
constexpr int kAlphaCol = 5;
constexpr int kKcKwCol = 6;

// The method row r stores: the code of its text, else the one kept.
std::int16_t MethodOfRow(const TableGridPort& grid, int r, std::int16_t kept) {
  const std::string method = grid.TextMatrix(r, kMethodCol);
  for (std::size_t code = 0; code < kDrainMethodItems.size(); ++code)
    if (method == kDrainMethodItems[code]) return static_cast<std::int16_t>(code);
  return kept;
}

// The refusal of row r, nothing when it passes. A layer without drains
// uses none of the row's numbers, so they are stored as they come.
CellRefusal RowRefusal(const TableGridPort& grid, int r, std::int16_t method) {
  if (method == 0) return {};
  // The layer stays in the section, so its row cannot be emptied away.
  if (grid.RowEmpty(r)) return {r, kSpacingCol, RowNamed(kEmptiedBlockRowMessage, r)};
  auto refuse = [&](int col, std::string_view what) {
    return RefuseCell(grid, r, col, what, kDrainCaption);
  };
  // The engine ends a run on the same faults, judged by the same rule.
  switch (common::drain_fault(method, CellNumber(grid, r, kSpacingCol),
                              CellNumber(grid, r, kDiameterCol), CellNumber(grid, r, kAlphaCol),
                              CellNumber(grid, r, kKcKwCol))) {
    case common::DrainFault::kSpacing:
      return refuse(kSpacingCol, kDrainSpacingMessage);
    case common::DrainFault::kDiameter:
      return refuse(kDiameterCol, kDrainDiameterMessage);
    case common::DrainFault::kDiameterWide:
      return refuse(kDiameterCol, kDrainDiameterWideMessage);
    case common::DrainFault::kAlpha:
      return refuse(kAlphaCol, kDrainAlphaMessage);
    case common::DrainFault::kKcKw:
      return refuse(kKcKwCol, kDrainKcKwMessage);
    case common::DrainFault::kNone:
      break;
  }
  return {};
}

}  // namespace

void LoadDrainTable(const model::Project& project, TableGridPort& grid) {
  const int count = project.Counts.SoilBlockCount;
  SetUpTable(grid, {count + 1, kFixedCols, true, kColumns, kHeaderHeight, kDrainCaption});
  std::vector<std::vector<TableCell>> items;
  items.reserve(count);
  for (int i = 0; i < count; ++i) {
    const model::Improvement& m = project.Improvements[i];
    const bool known = m.Method >= 0 && m.Method < static_cast<int>(kDrainMethodItems.size());
    items.push_back({project.SoilBlocks[i].Name,
                     known ? std::string(kDrainMethodItems[m.Method]) : std::string(),
                     NumberCell(m.Spacing, "##0.000"), NumberCell(m.Diameter, "##0.000"),
                     NumberCell(m.Alpha, "##0.000"), NumberCell(m.KcKw, "#0.000000"),
                     NumberCell(m.StressRatio, "#0.000"), NumberCell(m.ReplaceRatio, "#0.000")});
  }
  FillTable(grid, items);
}

double ReductionFactor(std::int16_t method, double stress_ratio, double replace_ratio) {
  double beta = 0;
  if (replace_ratio < 0.5) {
    const double denominator = (stress_ratio - 1) * replace_ratio + 1;
    // Only a negative n or as can make it 0; that has no factor.
    beta = denominator != 0 ? 1 / denominator : 0;
  } else {
    beta = 1 - replace_ratio;
  }
  if (!(beta >= 0.001) || !std::isfinite(beta)) beta = 1;
  if (method == 0) beta = 1;
  return model::RoundOff(beta, 0.001, 0);
}

bool StoreDrainTable(TableGridPort& grid, model::Project& project,
                     ports::MessageBoxPort& messages) {
  const int first = grid.FixedRows();
  // The rows are locked to the blocks; a count from a damaged project file
  // must still not write past the table.
  int rows = DataRowCount(grid);
  if (rows > model::kBlockSlots) rows = model::kBlockSlots;
  for (int i = 0; i < rows; ++i) {
    const int r = first + i;
    if (ShowRefusal(grid, RowRefusal(grid, r, MethodOfRow(grid, r, project.Improvements[i].Method)),
                    messages))
      return false;
  }
  for (int i = 0; i < rows; ++i) {
    const int r = first + i;
    model::Improvement& m = project.Improvements[i];
    m.Method = MethodOfRow(grid, r, m.Method);
    m.Spacing = CellNumber(grid, r, 3);
    m.Diameter = CellNumber(grid, r, 4);
    m.Alpha = CellNumber(grid, r, kAlphaCol);
    m.KcKw = CellNumber(grid, r, kKcKwCol);
    m.StressRatio = CellNumber(grid, r, 7);
    m.ReplaceRatio = CellNumber(grid, r, 8);
    m.Beta = ReductionFactor(m.Method, m.StressRatio, m.ReplaceRatio);
  }
  return true;
}

}  // namespace kosmcalc::dialogs
