#pragma once
// Dialog11 "促進工法の入力": per soil-layer block the drain pattern and the
// drain and improvement parameters, from which OK computes the settlement
// reduction factor β. Rows are locked to the existing blocks, the block name
// is a second fixed column; stores on OK only and keeps no copy.
#include <array>
#include <string_view>

#include "kosmcalc/dialogs/table_grid.h"
#include "kosmcalc/model/project.h"
#include "ports/message_box.h"

namespace kosmcalc::dialogs {

inline constexpr char kDrainCaption[] = "促進工法の入力";
// Texts of Improvement.Method 0, 1, 2.
inline constexpr std::array<std::string_view, 3> kDrainMethodItems = {
    "無処理", "ドレーン工法（三角形）", "ドレーン工法（四角形）"};
// Refusals of a row with drains, followed by the cell named and its text.
inline constexpr char kDrainSpacingMessage[] = "打設間隔dには0より大きい数値を指定してください";
inline constexpr char kDrainDiameterMessage[] = "直径dwには0より大きい数値を指定してください";
inline constexpr char kDrainDiameterWideMessage[] =
    "直径dwには影響円の直径（打設間隔dの1.05倍、四角形配置では1.128倍）より十分小さい数値を"
    "m単位で指定してください";
inline constexpr char kDrainAlphaMessage[] = "係数αには0より大きい数値を指定してください";
inline constexpr char kDrainKcKwMessage[] = "係数Kc/kwには0以上の数値を指定してください";

// Form_Load: sets the grid up and fills one row per soil-layer block. A
// method code outside the list shows an empty cell.
void LoadDrainTable(const model::Project& project, TableGridPort& grid);

// Settlement reduction factor of an improved layer, from the stress sharing
// ratio n and the replacement ratio as (both dimensionless):
//   as < 0.5: β = 1 / ((n - 1) as + 1);   as >= 0.5: β = 1 - as;
// β below 0.001 (or without a value, when (n - 1) as + 1 is 0) becomes 1, a
// layer without drains (method 0) has 1; the result is rounded to 0.001.
double ReductionFactor(std::int16_t method, double stress_ratio, double replace_ratio);

// OK: rows FixedRows .. LastDataRow back into Improvements, then β of each.
// A method cell holding none of the three texts keeps the stored method.
// A row without drains (method 0) is stored as it comes: an emptied number
// reads 0, and the engine reads none of them for such a layer (its β is 1).
// A row with drains whose every number was emptied is refused (its layer
// stays). A row that will have drains must give the engine's radial
// consolidation a meaning: the spacing d and the diameter dw must be
// finite and above 0, and dw small enough beside the influence diameter
// that the drain factor F, as the engine works it out, is one the engine
// consolidates radially by (a blank cell, 0, or a diameter typed in mm
// leaves F at 0: the engine refuses the layer); Ch = α·Cv needs α > 0
// (with α 0 the layer never consolidates), and the well resistance Kc/kw
// must not be negative (it would make F + 0.8 L, the divisor of the radial
// degree, 0 or negative); both finite. Otherwise the first such cell is
// named in a message and made the current one, nothing is stored and the
// result is false, so the dialog stays open.
bool StoreDrainTable(TableGridPort& grid, model::Project& project, ports::MessageBoxPort& messages);

}  // namespace kosmcalc::dialogs
