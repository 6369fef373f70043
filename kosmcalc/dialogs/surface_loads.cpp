#include "kosmcalc/dialogs/surface_loads.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "kosmcalc/dialogs/cell_refusal.h"
#include "kosmcalc/dialogs/table_frame.h"

namespace kosmcalc::dialogs {

namespace {

constexpr int kLoadRows = model::kMaxLoads + 1;  // the header row and 5 loads
constexpr int kHeaderHeight = 500;               // twips
constexpr double kFirstStage = 1;
constexpr double kLastStage = 10;
constexpr char kCoordinate[] = "##0.000";
constexpr char kStage[] = "#0";
constexpr int kLeftXCol = 1;  // strip loads
constexpr int kRightXCol = 3;

// The header texts keep their blanks as the tables have always shown them.
constexpr std::array<TableColumn, 4> kPointColumns{{
    {"X", 1200, "", "", kNumberColumn},
    {"Y", 1200, "", "", kNumberColumn},
    {"   荷重値    (kN)", 1200, "", "", kNumberColumn},
    {"段階載荷番号", 1200, kStage, "", std::nullopt, kLoadStageMessage},
}};
constexpr std::array<TableColumn, 4> kLineColumns{{
    {"X", 1200, "", "", kNumberColumn},
    {"Y", 1200, "", "", kNumberColumn},
    {"   荷重値    (kN/m)", 1200, "", "", kNumberColumn},
    {"段階載荷番号", 1200, kStage, "", std::nullopt, kLoadStageMessage},
}};
constexpr std::array<TableColumn, 6> kStripColumns{{
    {"左-X", 1200, "", "", kNumberColumn},
    {"左-Y", 1200, "", "", kNumberColumn},
    {"右-X", 1200, "", "", kNumberColumn},
    {"右-Y", 1200, "", "", kNumberColumn},
    {" 荷重値  (kN/m2)", 1200, "", "", kNumberColumn},
    {"段階載荷番号", 1200, kStage, "", std::nullopt, kLoadStageMessage},
}};

// One grid and the table it edits. Point and line loads show one point,
// strip loads both ends.
struct LoadGrid {
  TableGridPort& grid;
  model::LoadTable& loads;
  std::int16_t& count;
  bool strip;
  const char* label;  // names the table in refusals of its cells: the label above it
  std::span<const TableColumn> columns;
};

int StageCol(const LoadGrid& g) {
  return g.strip ? 6 : 4;
}

// The loads a table holds: its rows up to the last one filled (rows emptied
// at its end are no loads).
int UsedRows(const TableGridPort& grid) {
  return std::min(StoredRowCount(grid), model::kMaxLoads);
}

void Load(const LoadGrid& g) {
  SetUpTable(g.grid, {kLoadRows, 1, false, g.columns, kHeaderHeight, g.label});
  const int count = std::clamp<int>(g.count, 0, model::kMaxLoads);
  std::vector<std::vector<TableCell>> items;
  for (int i = 0; i < count; ++i) {
    const model::LoadItem& load = g.loads[i];
    std::vector<TableCell> row{NumberCell(load.X1, kCoordinate), NumberCell(load.Y1, kCoordinate)};
    if (g.strip) {
      row.push_back(NumberCell(load.X2, kCoordinate));
      row.push_back(NumberCell(load.Y2, kCoordinate));
    }
    row.push_back(NumberCell(load.Value, kCoordinate));
    row.push_back(NumberCell(load.Stage, kStage));
    items.push_back(std::move(row));
  }
  FillTable(g.grid, items);
}

// The refusal of the first row that was emptied (a load has no place, value
// or stage to close up over), whose stage is outside 1..10, taken as the
// number itself before any rounding, or, for a strip whose ends were typed,
// whose right end is not right of its left end (typed the other way round it
// would act as an unloading); nothing when every row passes. The stage cell's
// text is named as typed, which its "#0" format may show rounded.
CellRefusal Refusal(const LoadGrid& g) {
  const int first = g.grid.FixedRows();
  for (int r = first; r < first + UsedRows(g.grid); ++r) {
    if (g.grid.RowEmpty(r)) return {r, 1, RowNamed(kEmptyRowMessage, r, g.label)};
    const double stage = CellNumber(g.grid, r, StageCol(g));
    if (!(stage >= kFirstStage && stage <= kLastStage))
      return RefuseCell(g.grid, r, StageCol(g), kLoadStageMessage, g.label);
    if (g.strip && AnyEdited(g.grid, r, {kLeftXCol, kRightXCol}) &&
        !(CellNumber(g.grid, r, kRightXCol) > CellNumber(g.grid, r, kLeftXCol)))
      return RefuseCell(g.grid, r, kRightXCol, kStripEndsMessage, g.label);
  }
  return {};
}

// The three grids in the order they are set up and checked.
std::array<LoadGrid, 3> LoadGrids(model::Project& p, TableGridPort& point_loads,
                                  TableGridPort& line_loads, TableGridPort& strip_loads) {
  model::ItemCounts& counts = p.Counts;
  return {{
      {point_loads, p.PointLoads, counts.PointLoadCount, false, kPointLoadLabel, kPointColumns},
      {line_loads, p.LineLoads, counts.LineLoadCount, false, kLineLoadLabel, kLineColumns},
      {strip_loads, p.StripLoads, counts.StripLoadCount, true, kStripLoadLabel, kStripColumns},
  }};
}

void Store(const LoadGrid& g) {
  const int first = g.grid.FixedRows();
  const int rows = UsedRows(g.grid);
  for (int i = 0; i < rows; ++i) {
    const int r = first + i;
    model::LoadItem& load = g.loads[i];
    load.X1 = CellNumber(g.grid, r, 1);
    load.Y1 = CellNumber(g.grid, r, 2);
    if (g.strip) {
      load.X2 = CellNumber(g.grid, r, 3);
      load.Y2 = CellNumber(g.grid, r, 4);
      load.Value = CellNumber(g.grid, r, 5);
    } else {
      load.X2 = load.X1;
      load.Y2 = load.Y1;
      load.Value = CellNumber(g.grid, r, 3);
    }
    load.Stage = *CellInt16(g.grid, r, StageCol(g));  // 1..10, as Refusal checked
  }
  g.count = static_cast<std::int16_t>(rows);
}

}  // namespace

SurfaceLoads::SurfaceLoads(model::Project& project, TableGridPort& point_loads,
                           TableGridPort& line_loads, TableGridPort& strip_loads,
                           ModeButtonsPort& mode_buttons)
    : project_(project),
      point_loads_(point_loads),
      line_loads_(line_loads),
      strip_loads_(strip_loads),
      mode_buttons_(mode_buttons) {
  for (const LoadGrid& g : LoadGrids(project_, point_loads_, line_loads_, strip_loads_)) Load(g);
}

bool SurfaceLoads::OKButton_Click(ports::MessageBoxPort& messages) {
  const std::array<LoadGrid, 3> grids =
      LoadGrids(project_, point_loads_, line_loads_, strip_loads_);
  for (const LoadGrid& g : grids)
    if (ShowRefusal(g.grid, Refusal(g), messages)) return false;
  for (const LoadGrid& g : grids) Store(g);
  return true;
}

void SurfaceLoads::Form_Unload() {
  mode_buttons_.SelectModeButton(kDummyModeButton);
}

}  // namespace kosmcalc::dialogs
