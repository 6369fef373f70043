#include "kosmcalc/dialogs/consolidation_curves.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "common/number_text.h"
#include "common/significant_digits.h"
#include "kosmcalc/dialogs/curve_chart.h"

namespace kosmcalc::dialogs {

namespace {

constexpr int kPointRows = model::kMaxCurvePoints + 1;  // the header row and 20 points
constexpr int kSelectorCols = 5;
constexpr std::array<int, kSelectorCols> kSelectorWidths = {500, 2400, 1200, 1200, 1200};
constexpr std::array<const char*, kSelectorCols> kSelectorHeaders = {"No.", "土層名称", "e-LogP",
                                                                     "LogMv-LogP", "LogCv-LogP"};
constexpr int kWhite = 15;
constexpr int kLightGreen = 10;

constexpr double kPressureShown = 10;    // kN/m2 per stored unit
constexpr double kPressureStored = 0.1;  // stored units per kN/m2
constexpr double kMaxPressureAxis = 100000;
constexpr double kMaxLogAxis = 100000;
constexpr double kMinEAxis = 1;
constexpr double kMaxEAxis = 30000;

// How each curve kind is shown: selector column 2 + k.
struct CurveKind {
  const char* header;
  const char* col_format;
  const char* value_mask;
  double shown;   // shown value per stored value
  double stored;  // stored value per shown value
  const char* y_mask;
};
constexpr std::array<CurveKind, 3> kKinds = {{
    {"e", "#0.000", "##0.000", 1, 1, "#0"},
    {"Mv (m2/kN)", "#0.000000", "##0.000000", 0.1, 10, "#0.00"},
    {"Cv (cm2/日)", "#0.000", "##0.000", 1, 1, "#0"},
}};

constexpr std::array<TableColumn, 2> kPointColumns{{
    {"P (kN/m2)", 1200, "", "", kNumberColumn},
    {"e", 1200, "", "", kNumberColumn},
}};

bool IsCurveColumn(int col) {
  return col >= 2 && col <= 4;
}

const char* Mark(const model::CurveTable& curve) {
  return curve.Count > 0 ? kCurveMark : kNoCurveMark;
}

int SoilBlocks(const model::Project& project) {
  return std::clamp<int>(project.Counts.SoilBlockCount, 0, model::kMaxSoilBlocks);
}

bool IsClay(const model::Project& project, int block) {
  return project.SoilProps[block].SoilType == 0;
}

// The value a point cell stands for, in stored units. Behind the text of a
// cell the user did not change the load keeps the stored value itself, so an
// untouched point keeps its full precision through any number of stores;
// a changed text is in shown units and is converted, and the product is the
// decimal number typed, scaled: 7 kN/m2 is 0.7, not 0.7000000000000001.
double StoredNumber(const TableGridPort& grid, int row, int col, double stored_per_shown) {
  if (const std::optional<double> kept = grid.CellValue(row, col)) return *kept;
  const double typed = common::ReadLeadingNumber(grid.TextMatrix(row, col));
  return stored_per_shown == 1 ? typed : common::RoundSignificant(typed * stored_per_shown);
}

constexpr int kPressureCol = 1;
constexpr int kValueCol = 2;

}  // namespace

std::vector<int> CurvePointRows(const TableGridPort& points) {
  return FilledRows(points, model::kMaxCurvePoints);
}

ConsolidationCurves::ConsolidationCurves(model::Project& project, SelectorGridPort& selector,
                                         TableGridPort& points, CurveEditorScreen& screen)
    : project_(project),
      selector_(selector),
      points_(points),
      screen_(screen),
      kept_(project.ELogPCurves, project.LogMvCurves, project.LogCvCurves) {
  SetUpTable(points_, {kPointRows, 1, false, kPointColumns});
  FillTable(points_, {});
  project_.ChartXMax = {1000, 1000, 1000, project_.ChartXMax[3]};
  project_.ChartYMax = {6, 0.1, 1000, project_.ChartYMax[3]};
  screen_.SetAxisTexts("1000", "6");
  pic_sw_ = 0;
  screen_.SetPointTableEditable(false);
  FillSelector();
}

void ConsolidationCurves::FillSelector() {
  const int blocks = SoilBlocks(project_);
  int clay = 0;
  for (int i = 0; i < blocks; ++i)
    if (IsClay(project_, i)) ++clay;
  selector_.SetRows(clay + 1);
  selector_.SetCols(kSelectorCols);
  selector_.SetFixedRows(1);
  selector_.SetFixedCols(1);
  for (int c = 0; c < kSelectorCols; ++c) {
    selector_.SetColWidth(c, kSelectorWidths[c]);
    selector_.SetColAlignment(c, kAlignCentreCentre);
    selector_.SetTextMatrix(0, c, kSelectorHeaders[c]);
  }
  selector_.SetCellAlignment(kAlignCentreCentre);
  selector_.SetWidth(kSelectorWidth);
  int k = 0;
  for (int i = 0; i < blocks; ++i) {
    if (!IsClay(project_, i)) continue;
    ++k;
    selector_.SetTextMatrix(k, 0, CellText(k, "#0"));  // the clay layer's running number
    selector_.SetTextMatrix(k, 1, project_.SoilBlocks[i].Name);
    selector_.SetTextMatrix(k, 2, Mark(project_.ELogPCurves[i]));
    selector_.SetTextMatrix(k, 3, Mark(project_.LogMvCurves[i]));
    selector_.SetTextMatrix(k, 4, Mark(project_.LogCvCurves[i]));
  }
}

void ConsolidationCurves::Qflg_YD_LeaveCell(int row, int col) {
  selector_.SetCellBackColor(row, col, kWhite);
}

void ConsolidationCurves::Qflg_YD_SelChange() {
  if (CurveChosen() && selector_.Row() == c_rw_ && selector_.Col() == cl_) {
    // The loaded curve's own cell again (the selector put back on it):
    // the table keeps what the user typed.
    selector_.SetCellBackColor(c_rw_, cl_, kLightGreen);
    return;
  }
  c_rw_ = static_cast<std::int16_t>(selector_.Row());
  cl_ = static_cast<std::int16_t>(selector_.Col());
  selector_.SetCellBackColor(c_rw_, cl_, kLightGreen);
  if (!IsCurveColumn(cl_) || c_rw_ < 1) {
    // A name cell: the point table keeps what it shows and stores nothing.
    screen_.SetPointTableEditable(false);
    return;
  }
  // The c_rw-th clay layer; a row beyond the clay layers loads nothing.
  const int blocks = SoilBlocks(project_);
  int clay = 0;
  int found = -1;
  for (int i = 0; i < blocks && found < 0; ++i)
    if (IsClay(project_, i) && ++clay == c_rw_) found = i;
  if (found < 0) {
    rw_ = 0;
    screen_.SetPointTableEditable(false);
    return;
  }
  rw_ = static_cast<std::int16_t>(found + 1);
  LoadChosenCurve();
}

std::string ConsolidationCurves::CurveTableTitle() const {
  return project_.SoilBlocks[rw_ - 1].Name + " " + kSelectorHeaders[cl_];
}

bool ConsolidationCurves::CurveChosen() const {
  return IsCurveColumn(cl_) && c_rw_ >= 1 && rw_ >= 1;
}

model::CurveTable& ConsolidationCurves::Chosen() {
  switch (cl_) {
    case 2:
      return project_.ELogPCurves[rw_ - 1];
    case 3:
      return project_.LogMvCurves[rw_ - 1];
    default:
      return project_.LogCvCurves[rw_ - 1];
  }
}

void ConsolidationCurves::LoadChosenCurve() {
  const int k = cl_ - 2;
  const CurveKind& kind = kKinds[k];
  points_.SetRedraw(false);
  points_.Clear();
  points_.SetTextMatrix(0, 0, "No.");
  points_.SetTextMatrix(0, 1, "P (kN/m2)");
  points_.SetTextMatrix(0, 2, kind.header);
  points_.SetColFormat(2, kind.col_format);
  // The points' refusals, the grid's own and the curve checks', name the
  // curve they belong to.
  points_.SetTableTitle(CurveTableTitle());
  const model::CurveTable& curve = Chosen();
  // A project file may bring 21 points; the table shows 20.
  const int count = std::clamp<int>(curve.Count, 0, points_.Rows() - 1);
  for (int d = 0; d < count; ++d) {
    points_.SetRowText(d + 1, CellText(d + 1, "#0") + '\t' +
                                  CellText(curve.P[d] * kPressureShown, "##0.000") + '\t' +
                                  CellText(curve.V[d] * kind.shown, kind.value_mask));
    points_.SetCellValue(d + 1, 1, curve.P[d]);
    points_.SetCellValue(d + 1, 2, curve.V[d]);
  }
  screen_.SetAxisTexts(CellText(project_.ChartXMax[k], "#0"),
                       CellText(project_.ChartYMax[k], kind.y_mask));
  screen_.SetPointTableEditable(true);
  screen_.RedrawChart();
  points_.SetRedraw(true);
  edited_ = false;
}

void ConsolidationCurves::Qflg_GD_AfterEdit() {
  if (!CurveChosen()) return;
  const CurveKind& kind = kKinds[cl_ - 2];
  model::CurveTable& curve = Chosen();
  const std::vector<int> rows = CurvePointRows(points_);
  curve.Count = static_cast<std::int16_t>(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    curve.P[i] = StoredNumber(points_, rows[i], 1, kPressureStored);
    curve.V[i] = StoredNumber(points_, rows[i], 2, kind.stored);
  }
  selector_.SetTextMatrix(c_rw_, cl_, Mark(curve));
  screen_.RedrawChart();
  edited_ = true;
}

CellRefusal ConsolidationCurves::CurveRefusal() const {
  if (!CurveChosen()) return {};
  const CurveKind& kind = kKinds[cl_ - 2];
  // Compared in stored units: the scales are positive, so the order is the
  // one shown.
  const std::vector<int> rows = CurvePointRows(points_);
  std::vector<model::CurvePointCells> points;
  for (int r : rows) {
    model::CurvePointCells& cells = points.emplace_back();
    for (const auto& [col, stored] :
         {std::pair{kPressureCol, kPressureStored}, std::pair{kValueCol, kind.stored}}) {
      if (points_.TextMatrix(r, col).empty())
        cells.emplace_back();
      else
        cells.emplace_back(StoredNumber(points_, r, col, stored));
    }
  }
  const model::CurvePointFault fault = model::FirstCurveFault(points, cl_ == 2);
  if (!fault) return {};
  const int col = fault.column == 0 ? kPressureCol : kValueCol;
  const std::string why = model::CurveFaultReason(
      fault.fault, kCurveBlankMessage, std::string(kind.header) + kCurveValueBelowZeroMessage);
  return RefuseCell(points_, rows[static_cast<std::size_t>(fault.point)], col, why,
                    CurveTableTitle());
}

bool ConsolidationCurves::MayLeaveCurve(ports::MessageBoxPort& messages) {
  if (!CurveChosen() || !edited_) return true;
  // Its own cell chosen again leaves nothing.
  if (selector_.Row() == c_rw_ && selector_.Col() == cl_) return true;
  const CellRefusal refusal = CurveRefusal();
  if (!refusal) return true;
  selector_.SetCurrentCell(c_rw_, cl_);
  ShowRefusal(points_, refusal, messages);
  return false;
}

bool ConsolidationCurves::OKButton_Click(ports::MessageBoxPort& messages) {
  if (!CurveChosen() || !edited_) return true;
  return !ShowRefusal(points_, CurveRefusal(), messages);
}

void ConsolidationCurves::AxisBoxFocus(bool focused) {
  pic_sw_ = focused ? 1 : 0;
  if (focused) axis_on_entry_ = AxisMaxima{project_.ChartXMax, project_.ChartYMax};
}

// A box being typed stores no part of its text: "12abc" stores neither 1 nor
// 12 on the way, "100001" not 10000. A text that is not kept (no number, or
// out of range) leaves the maxima the box was entered with; the chart is
// drawn anew from the box's text (no grid for a text that is no number).
void ConsolidationCurves::KeepAxesOnEntry() {
  if (pic_sw_ != 1 || !axis_on_entry_) return;
  project_.ChartXMax = axis_on_entry_->x;
  project_.ChartYMax = axis_on_entry_->y;
  screen_.RedrawChart();
}

void ConsolidationCurves::txt_x_Change(std::string_view text) {
  const std::optional<double> x = ReadAxisBox(text);
  if (!x || *x > kMaxPressureAxis) {
    KeepAxesOnEntry();
    return;
  }
  if (pic_sw_ == 0) return;
  screen_.RedrawChart();
  const int col = selector_.Col();
  if (IsCurveColumn(col)) project_.ChartXMax[col - 2] = *x;
}

void ConsolidationCurves::txt_y_Change(std::string_view text) {
  const std::optional<double> y = ReadAxisBox(text);
  const int col = selector_.Col();
  if (!y || (col == 2 && (*y < kMinEAxis || *y > kMaxEAxis)) ||
      ((col == 3 || col == 4) && *y > kMaxLogAxis)) {
    KeepAxesOnEntry();
    return;
  }
  if (pic_sw_ != 1) return;
  screen_.RedrawChart();
  if (IsCurveColumn(col)) project_.ChartYMax[col - 2] = *y;
}

}  // namespace kosmcalc::dialogs
