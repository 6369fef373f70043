#include "kosmcalc/dialogs/soil_layer_table.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kosmcalc/dialogs/block_tables.h"
#include "kosmcalc/dialogs/cell_refusal.h"

namespace kosmcalc::dialogs {

namespace {

constexpr std::array<TableColumn, 7> kColumns{{
    {"土層名称", 2000, "", ""},
    {"土質", 1000, "", "粘性土|砂質土"},
    {"沈下計算", 1000, "", "e-LogP法|Cc法|Mv法|B.K.Hough|DeBeer|非圧密層"},
    {"排水条件", 1000, "", "両面排水|片面排水"},
    {"有効重量  (kN/m3)", 1000, "", "", kNumberColumn},
    {"N値", 1000, "#0.0", ""},
    {"圧縮指数Cc", 1000, "", "", kNumberColumn},
}};
constexpr int kHeaderHeight = 500;  // twips

template <std::size_t N>
std::string ItemAt(const std::array<std::string_view, N>& items, int position) {
  if (position < 0 || position >= static_cast<int>(N)) return {};
  return std::string(items[position]);
}

int MethodPosition(std::int16_t code) {
  for (std::size_t p = 0; p < kMethodCodes.size(); ++p)
    if (kMethodCodes[p] == code) return static_cast<int>(p);
  return -1;
}

// Compared with the list's first five texts in order; anything else (the
// last text "非圧密層" and an empty cell included) is the non-consolidating
// layer.
std::int16_t MethodCode(const std::string& text) {
  for (std::size_t p = 0; p + 1 < kMethodItems.size(); ++p)
    if (text == kMethodItems[p]) return kMethodCodes[p];
  return 4;
}

constexpr int kMethodCol = 3;
constexpr int kWeightCol = 5;
constexpr int kNValueCol = 6;
constexpr int kCcCol = 7;
constexpr std::int16_t kNonConsolidating = 4;

// The x range (m) and the lowest y (m) of a block's outline; false for a
// block without vertices.
struct Extent {
  double left = 0, right = 0, bottom = 0;
};
bool BlockExtent(const model::SectionBlock& block, Extent& extent) {
  const int n = std::clamp<int>(block.VertexCount, 0, model::kMaxVertices);
  if (n == 0) return false;
  extent = {block.VertexX[0], block.VertexX[0], block.VertexY[0]};
  for (int k = 1; k < n; ++k) {
    extent.left = std::min(extent.left, block.VertexX[k]);
    extent.right = std::max(extent.right, block.VertexX[k]);
    extent.bottom = std::min(extent.bottom, block.VertexY[k]);
  }
  return true;
}

// Whether another soil layer reaches below layer i where the two share a
// stretch of the section: the weight of i then bears on its overburden.
bool LayerBeneath(const model::Project& project, int i, int count) {
  Extent own;
  if (!BlockExtent(project.SoilBlocks[i], own)) return false;
  for (int j = 0; j < count; ++j) {
    Extent other;
    if (j == i || !BlockExtent(project.SoilBlocks[j], other)) continue;
    const bool side_by_side = other.right <= own.left || other.left >= own.right;
    if (!side_by_side && other.bottom < own.bottom) return true;
  }
  return false;
}

// The refusal of the first row whose typed values make no sense. The
// effective unit weight enters the overburden at the middle of its own
// layer and of every layer beneath it: a layer that is computed (any method
// but the non-consolidating one) or that has a layer beneath needs one above
// 0 kN/m3. The N value counts the blows of a penetration test, never below
// 0. Cc is the slope of the e-logP line: below 0 it makes the layer swell
// under load.
CellRefusal SoilRefusal(const TableGridPort& grid, const model::Project& project, int rows) {
  const int first = grid.FixedRows();
  for (int i = 0; i < rows; ++i) {
    const int r = first + i;
    const std::int16_t method = CellEdited(grid, r, kMethodCol)
                                    ? MethodCode(grid.TextMatrix(r, kMethodCol))
                                    : project.SoilProps[i].Method;
    const bool weight_needed = method != kNonConsolidating || LayerBeneath(project, i, rows);
    if (AnyEdited(grid, r, {kMethodCol, kWeightCol}) && weight_needed &&
        !PositiveWeight(grid, r, kWeightCol))
      return RefuseCell(grid, r, kWeightCol, kUnitWeightMessage, kSoilTableName);
    if (CellEdited(grid, r, kNValueCol) && CellNumber(grid, r, kNValueCol) < 0)
      return RefuseCell(grid, r, kNValueCol, kNValueMessage, kSoilTableName);
    if (CellEdited(grid, r, kCcCol) && CellNumber(grid, r, kCcCol) < 0)
      return RefuseCell(grid, r, kCcCol, kCcMessage, kSoilTableName);
  }
  return {};
}

}  // namespace

void LoadSoilLayerTable(const model::Project& project, TableGridPort& grid) {
  const int count = project.Counts.SoilBlockCount;
  SetUpTable(grid, {count + 1, 1, true, kColumns, kHeaderHeight, kSoilTableName});
  std::vector<std::vector<TableCell>> items;
  items.reserve(count);
  for (int i = 0; i < count; ++i) {
    const model::SectionBlock& block = project.SoilBlocks[i];
    const model::SoilProperty& soil = project.SoilProps[i];
    // The codes stay behind their texts, so an untouched cell keeps even a
    // code that has no text.
    items.push_back({block.Name, TableCell(ItemAt(kSoilTypeItems, soil.SoilType), soil.SoilType),
                     TableCell(ItemAt(kMethodItems, MethodPosition(soil.Method)), soil.Method),
                     TableCell(ItemAt(kDrainageItems, soil.Drainage), soil.Drainage),
                     NumberCell(block.UnitWeight, "#0.000"), NumberCell(soil.NValue, "#0.0"),
                     NumberCell(soil.Cc, "#0.000")});
  }
  FillTable(grid, items);
}

bool StoreSoilLayerTable(TableGridPort& grid, model::Project& project,
                         ports::MessageBoxPort& messages) {
  // The layer stays in the section, so its row cannot be emptied away.
  if (RefuseEmptiedRow(grid, kEmptiedBlockRowMessage, messages)) return false;
  const int first = grid.FixedRows();
  // The rows are locked to the blocks; a count from a damaged project file
  // must still not write past the tables.
  int rows = DataRowCount(grid);
  if (rows > model::kBlockSlots) rows = model::kBlockSlots;
  if (ShowRefusal(grid, SoilRefusal(grid, project, rows), messages)) return false;
  for (int i = 0; i < rows; ++i) {
    const int r = first + i;
    model::SectionBlock& block = project.SoilBlocks[i];
    model::SoilProperty& soil = project.SoilProps[i];
    block.Name = grid.TextMatrix(r, 1);
    if (CellEdited(grid, r, 2)) soil.SoilType = grid.TextMatrix(r, 2) == kSoilTypeItems[0] ? 0 : 1;
    if (CellEdited(grid, r, 3)) soil.Method = MethodCode(grid.TextMatrix(r, 3));
    if (CellEdited(grid, r, 4)) soil.Drainage = grid.TextMatrix(r, 4) == kDrainageItems[0] ? 0 : 1;
    block.UnitWeight = CellNumber(grid, r, 5);
    soil.NValue = CellNumber(grid, r, kNValueCol);
    soil.Cc = CellNumber(grid, r, 7);
  }
  return true;
}

}  // namespace kosmcalc::dialogs
