#include "kosmcalc/dialogs/surface_loads.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "kosmcalc/dialogs/table_frame.h"
#include "kosmcalc/dialogs/whole_number.h"

namespace kosmcalc::dialogs {

namespace {

constexpr int kLoadRows = model::kMaxLoads + 1;  // the header row and 5 loads
constexpr int kHeaderHeight = 500;               // twips
constexpr double kFirstStage = 1;
constexpr double kLastStage = 10;
constexpr char kCoordinate[] = "##0.000";
constexpr char kStage[] = "#0";

// The header texts keep their blanks as the tables have always shown them.
constexpr std::array<TableColumn, 4> kPointColumns{{
    {"X", 1200, "", ""},
    {"Y", 1200, "", ""},
    {"   荷重値    (kN)", 1200, "", ""},
    {"段階載荷番号", 1200, kStage, ""},
}};
constexpr std::array<TableColumn, 4> kLineColumns{{
    {"X", 1200, "", ""},
    {"Y", 1200, "", ""},
    {"   荷重値    (kN/m)", 1200, "", ""},
    {"段階載荷番号", 1200, kStage, ""},
}};
constexpr std::array<TableColumn, 6> kStripColumns{{
    {"左-X", 1200, "", ""},
    {"左-Y", 1200, "", ""},
    {"右-X", 1200, "", ""},
    {"右-Y", 1200, "", ""},
    {" 荷重値  (kN/m2)", 1200, "", ""},
    {"段階載荷番号", 1200, kStage, ""},
}};

// One grid and the table it edits. Point and line loads show one point,
// strip loads both ends.
struct LoadGrid {
  TableGridPort& grid;
  model::LoadTable& loads;
  std::int16_t& count;
  bool strip;
  const char* label;
};

int StageCol(const LoadGrid& g) {
  return g.strip ? 6 : 4;
}

int UsedRows(const TableGridPort& grid) {
  return std::min(DataRowCount(grid), model::kMaxLoads);
}

void Load(const LoadGrid& g, std::span<const TableColumn> columns) {
  SetUpTable(g.grid, {kLoadRows, 1, false, columns, kHeaderHeight});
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

// The first row whose stage is outside 1..10, taken as the number itself
// before any rounding; 0 when every row passes.
int RefusedRow(const LoadGrid& g) {
  const int first = g.grid.FixedRows();
  for (int r = first; r < first + UsedRows(g.grid); ++r) {
    const double stage = CellNumber(g.grid, r, StageCol(g));
    if (!(stage >= kFirstStage && stage <= kLastStage)) return r;
  }
  return 0;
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
    load.Stage = WholeNumber16(CellNumber(g.grid, r, StageCol(g)));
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
  model::ItemCounts& counts = project_.Counts;
  Load({point_loads_, project_.PointLoads, counts.PointLoadCount, false, kPointLoadLabel},
       kPointColumns);
  Load({line_loads_, project_.LineLoads, counts.LineLoadCount, false, kLineLoadLabel},
       kLineColumns);
  Load({strip_loads_, project_.StripLoads, counts.StripLoadCount, true, kStripLoadLabel},
       kStripColumns);
}

bool SurfaceLoads::OKButton_Click(ports::MessageBoxPort& messages) {
  model::ItemCounts& counts = project_.Counts;
  const std::array<LoadGrid, 3> grids{{
      {point_loads_, project_.PointLoads, counts.PointLoadCount, false, kPointLoadLabel},
      {line_loads_, project_.LineLoads, counts.LineLoadCount, false, kLineLoadLabel},
      {strip_loads_, project_.StripLoads, counts.StripLoadCount, true, kStripLoadLabel},
  }};
  for (const LoadGrid& g : grids) {
    if (const int row = RefusedRow(g)) {
      ports::Message message;
      // OK only, no icon, the program's title. The stage cell's text is named
      // as typed, which its "#0" format may show rounded.
      message.text =
          RowMessage(kLoadStageMessage, row, g.grid.TextMatrix(row, StageCol(g)), g.label);
      messages.Show(message);
      return false;
    }
  }
  for (const LoadGrid& g : grids) Store(g);
  return true;
}

void SurfaceLoads::Form_Unload() {
  mode_buttons_.SelectModeButton(kDummyModeButton);
}

}  // namespace kosmcalc::dialogs
