/*
 * Fills, checks and stores the sand-curve table, and saves or reloads the defaults file. Column 1
 * holds P and columns 2 to 6 hold the void ratios, so curve k maps to column k + 2. All five
 * curves share curve 0's pressures and count. SandCurveRefusal is the one check, used both by OK
 * (only after typing) and by the save (always). Storing reads only FilledRows, so an emptied row
 * is closed up rather than kept as a gap.
 */
#include "kosmcalc/dialogs/sand_curve_table.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/app_dir.h"
#include "common/replace_file.h"
#include "kosmcalc/dialogs/table_frame.h"
#include "kosmcalc/model/sand_curve_file.h"

namespace kosmcalc::dialogs {

namespace {

constexpr int kClasses = 5;         // N 0～4, 4～10, 10～30, 30～50, >50
constexpr int kTableRows = 21;      // the header row and 20 points
constexpr int kHeaderHeight = 800;  // twips: three lines of header text

// A carriage return inside a header breaks it; columns 3 and 5 begin with
// one so their class words line up with their neighbours'.
constexpr std::array<TableColumn, 6> kColumns{{
    {"圧力Ｐ  (kN/m2)", 1000, "#0.0", ""},
    {"非常に\rゆるい砂\r(N=0～4)", 1000, "", "", kNumberColumn},
    {"\rゆるい砂\r(N=4～10)", 1000, "", "", kNumberColumn},
    {"中位に\r締まった砂\r(N=10～30)", 1000, "", "", kNumberColumn},
    {"\r締まった砂\r(N=30～50)", 1000, "", "", kNumberColumn},
    {"非常に\r締まった砂\r(N>50)", 1000, "", "", kNumberColumn},
}};

constexpr char kSandTableName[] = "砂層のe-LogP曲線";

// True only when the user answers Ok to the OK/Cancel question.
bool Confirmed(ports::MessageBoxPort& messages, const char* question) {
  ports::Message ask;
  ask.text = question;
  ask.caption = kSandDefaultsQuestionTitle;
  ask.icon = ports::MessageIcon::Information;
  ask.buttons = ports::MessageButtons::OkCancel;
  ask.default_button = 1;
  return messages.Show(ask) == ports::MessageAnswer::Ok;
}

}  // namespace

void LoadSandCurveTable(const model::SandCurveTable& curves, TableGridPort& grid) {
  SetUpTable(grid, {kTableRows, 1, false, kColumns, kHeaderHeight, kSandTableName});
  FillSandCurveRows(curves, grid);
}

void FillSandCurveRows(const model::SandCurveTable& curves, TableGridPort& grid) {
  grid.SetColFormat(1, "#0.0");
  grid.SetLockRows(false);
  // Only curve 0's count and pressures are read; the other curves' V are taken at the same
  // indices. The clamp keeps the header row free: with 21 grid rows, a count of 21 becomes 20.
  int count = curves[0].Count;
  // A defaults file may hold 21 points; the table shows 20.
  if (count > grid.Rows() - 1) count = grid.Rows() - 1;
  std::vector<std::vector<TableCell>> items;
  for (int r = 0; r < count; ++r) {
    std::vector<TableCell> row{NumberCell(curves[0].P[r], "##0.0")};
    for (int k = 0; k < kClasses; ++k) row.push_back(NumberCell(curves[k].V[r], "##0.000"));
    items.push_back(std::move(row));
  }
  FillTable(grid, items);
}

CellRefusal SandCurveRefusal(const TableGridPort& grid) {
  const std::vector<int> rows = FilledRows(grid, model::kCurvePointSlots);
  std::vector<model::CurvePointCells> points;
  for (int r : rows) {
    model::CurvePointCells& cells = points.emplace_back();
    for (int col = 1; col <= kClasses + 1; ++col) {
      // An empty cell adds a default-constructed entry rather than a number, so the rule check
      // receives every cell of the row in column order.
      if (grid.TextMatrix(r, col).empty())
        cells.emplace_back();
      else
        cells.emplace_back(CellNumber(grid, r, col));
    }
  }
  const model::CurvePointFault fault = model::FirstCurveFault(points, true);
  if (!fault) return {};
  // fault.point indexes the filled rows, not the grid: with rows {1, 2, 4}, point 2 refuses grid
  // row 4. fault.column counts from 0 at P, so adding 1 gives the grid column.
  return RefuseCell(grid, rows[static_cast<std::size_t>(fault.point)], fault.column + 1,
                    model::SandCurveFaultReason(fault.fault), kSandTableName);
}

bool SandCurveTableOk(TableGridPort& grid, ports::MessageBoxPort& messages) {
  bool typed = false;
  // Once typed is true, the || skips further CellEdited calls. The check runs only when some
  // filled cell was edited; values left as loaded are never refused here.
  for (int r : FilledRows(grid, model::kCurvePointSlots))
    for (int col = 1; col <= kClasses + 1; ++col) typed = typed || CellEdited(grid, r, col);
  return !typed || !ShowRefusal(grid, SandCurveRefusal(grid), messages);
}

void StoreSandCurveTable(const TableGridPort& grid, model::SandCurveTable& curves) {
  // A row emptied among the points is closed up: no curve has a point there.
  const std::vector<int> rows = FilledRows(grid, model::kCurvePointSlots);
  // i counts filled rows, so slot i takes the i-th of them. Rows {1, 2, 4} fill slots 0, 1 and 2,
  // and Count becomes 3.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const double p = CellNumber(grid, rows[i], 1);
    for (int k = 0; k < kClasses; ++k) {
      curves[k].P[i] = p;
      curves[k].V[i] = CellNumber(grid, rows[i], k + 2);
    }
  }
  for (int k = 0; k < kClasses; ++k) curves[k].Count = static_cast<std::int16_t>(rows.size());
}

bool SaveSandCurveDefaults(TableGridPort& grid, const std::filesystem::path& folder,
                           ports::MessageBoxPort& messages) {
  // The refusal comes before the question, so the user is never asked to confirm curves that would
  // then be refused.
  if (ShowRefusal(grid, SandCurveRefusal(grid), messages)) return false;
  if (!Confirmed(messages, kSaveSandDefaultsQuestion)) return false;
  // Stored into a zero-initialised local table rather than the model, so saving leaves the
  // project's curves as they were. The count written is the number of filled rows.
  model::SandCurveTable shown{};
  StoreSandCurveTable(grid, shown);
  const std::string text = model::SandCurveFileText(shown, shown[0].Count);
  const common::FileWrite written =
      common::WriteFileAtomic(common::PathForWrite(folder, model::kSandCurveFileName), text);
  if (written) return true;
  ports::Message failure;
  failure.text = common::WriteFailureMessage(model::kSandCurveReadFailure, written);
  failure.icon = ports::MessageIcon::Warning;
  messages.Show(failure);
  return false;
}

bool ReloadSandCurveDefaults(TableGridPort& grid, const std::filesystem::path& folder,
                             model::SandCurveTable& curves, ports::MessageBoxPort& messages) {
  // Cancelling or a failed read returns before the grid is touched, so the table keeps what was
  // shown.
  if (!Confirmed(messages, kReloadSandDefaultsQuestion)) return false;
  if (!model::LoadSandCurves(folder, curves, messages)) return false;
  // Emptied first, so rows below the file's count cannot join the reloaded
  // curves when OK stores the table.
  grid.Clear();
  LoadSandCurveTable(curves, grid);
  return true;
}

}  // namespace kosmcalc::dialogs
