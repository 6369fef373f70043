#pragma once
// Dialog5 "土質定数の入力": the e-LogP, LogMv-LogP and LogCv-LogP curves of
// every clay soil layer. A selector lists the clay layers with a mark per
// curve kind; choosing a curve cell loads that curve into the point table,
// and every edit of the point table stores the whole curve at once. The
// table shows P in kN/m2 and Mv in m2/kN; the model keeps P in units of
// 10 kN/m2 and Mv in units of 0.1 m2/kN. A point the user did not change is
// stored again exactly as it was, not re-read from its rounded text or
// converted back and forth. Two boxes on the chart set the axis
// maxima, remembered per curve kind while the dialog is open. OK keeps what
// was stored; Cancel and the close box put the three curve tables back. A
// curve the user typed so that it has no meaning (a point half typed,
// pressures out of order, a pressure of 0 where the curve is read on a log
// scale, e rising with pressure, a value below 0) is
// neither left for another curve nor closed by OK until it is mended.
//
// Until a curve cell is chosen (and again after a name cell is chosen) the
// point table stores nothing, so it takes no typing either.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "kosmcalc/dialogs/cell_refusal.h"
#include "kosmcalc/dialogs/selector_grid.h"
#include "kosmcalc/dialogs/table_frame.h"
#include "kosmcalc/dialogs/table_grid.h"
#include "kosmcalc/model/curve_rules.h"
#include "kosmcalc/model/project.h"
#include "ports/message_box.h"

namespace kosmcalc::dialogs {

inline constexpr char kConsolidationCurvesCaption[] = "土質定数の入力";
inline constexpr char kSelectorInstruction[] = "各種設定対象のグラフ項目をクリックします。";
inline constexpr char kPointTableInstruction[] = "下記表でグラフデータの入力を行います。";
inline constexpr char kSandCurveButtonCaption[] = "砂のe-LogP曲線";  // cmd_dg5
inline constexpr char kPressureAxisTitle[] = "LogP（kN/m2）";
inline constexpr char kCurveMark[] = "○";     // the curve holds points
inline constexpr char kNoCurveMark[] = "－";  // full-width hyphen-minus
// Refusals of a curve's points as typed, followed by the layer, the curve,
// the row, the column and the text; the rest are the rules' own
// (model/curve_rules.h).
inline constexpr char kCurveBlankMessage[] = "曲線の点には圧力Pと値の両方を入力してください";
inline constexpr char kCurveValueBelowZeroMessage[] = "には0以上の数値を指定してください";

inline constexpr int kCurvePointTableWidth = 3020;  // twips
inline constexpr int kSelectorWidth = 6860;         // twips

// The screen beside the two grids: the axis boxes and the chart.
class CurveEditorScreen {
 public:
  virtual ~CurveEditorScreen() = default;
  // Writes txt_x and txt_y; their change handlers then find pic_sw 0.
  virtual void SetAxisTexts(std::string_view x, std::string_view y) = 0;
  // Repaints the chart at once.
  virtual void RedrawChart() = 0;
  // Whether the point table takes typing and row insertions and deletions.
  virtual void SetPointTableEditable(bool editable) = 0;
};

// The rows of the point table that are the curve's points, in order: a row
// emptied among them is closed up, as its curve has no point there. Both
// the store and the chart take these.
std::vector<int> CurvePointRows(const TableGridPort& points);

// The copy kept while the dialog is open: the three soil-layer curve tables.
using CurveTablesCopy = KeptCopy<model::CurveTables, model::CurveTables, model::CurveTables>;

class ConsolidationCurves {
 public:
  // Form_Load: the copies, the point table set up empty, the axis maxima
  // and boxes at their defaults, the selector filled with the clay layers.
  ConsolidationCurves(model::Project& project, SelectorGridPort& selector, TableGridPort& points,
                      CurveEditorScreen& screen);

  // Qflg_YD_LeaveCell: the cell being left (row, col) turns white again.
  void Qflg_YD_LeaveCell(int row, int col);
  // Qflg_YD_SelChange: the current cell turns light green; a curve cell
  // loads its curve, a name cell loads nothing and stops the live store.
  void Qflg_YD_SelChange();
  // Qflg_GD_AfterEdit: the loaded curve stored whole, its mark updated.
  void Qflg_GD_AfterEdit();
  // Before the selector's new choice is taken (a curve or a name cell): true
  // when the loaded curve may be left. A curve edited since it was loaded
  // must make sense as typed (CurveRefusal); otherwise the selector goes
  // back to its cell, the point table's current cell is put on the fault,
  // its message is shown, and false: the choice is not taken.
  bool MayLeaveCurve(ports::MessageBoxPort& messages);
  // OKButton_Click: the same check of the loaded curve; true when the
  // dialog may close.
  bool OKButton_Click(ports::MessageBoxPort& messages);
  // The first fault of the loaded curve as the point table shows it
  // (model/curve_rules.h): a point with only one of its two values, a
  // pressure or a value below 0, a pressure of 0 or below in a curve of two
  // points or more (read on a log scale), pressures that do not rise from
  // row to row, or (e-LogP) an e above the e of the row above it. Nothing
  // when it passes or no curve is loaded.
  CellRefusal CurveRefusal() const;
  // txt_x/txt_y GotFocus (true) and LostFocus (false).
  void AxisBoxFocus(bool focused);
  // txt_x_Change, txt_y_Change with the box's new text: a text that is
  // wholly a number is drawn and kept as the curve kind's maximum (where in
  // range); any other text keeps the maxima the box was entered with.
  void txt_x_Change(std::string_view text);
  void txt_y_Change(std::string_view text);
  void CancelButton_Click() { kept_.Cancel(); }
  // Restores the curve tables after Cancel or the close box (unload mode 0).
  void Form_QueryUnload(int unload_mode) { kept_.QueryUnload(unload_mode); }

  // The form's public state: the selector cell chosen last (cl its column,
  // c_rw its row), the 1-based block whose curve is loaded, and whether an
  // axis box has the focus.
  std::int16_t cl() const { return cl_; }
  std::int16_t c_rw() const { return c_rw_; }
  std::int16_t rw() const { return rw_; }
  std::int16_t pic_sw() const { return pic_sw_; }

 private:
  bool CurveChosen() const;
  // "粘土1 e-LogP": the chosen curve, as refusals of its points name it.
  std::string CurveTableTitle() const;
  model::CurveTable& Chosen();
  void LoadChosenCurve();
  void FillSelector();

  model::Project& project_;
  SelectorGridPort& selector_;
  TableGridPort& points_;
  CurveEditorScreen& screen_;
  CurveTablesCopy kept_;
  std::int16_t cl_ = 0;
  std::int16_t c_rw_ = 0;
  std::int16_t rw_ = 0;
  std::int16_t pic_sw_ = 0;
  bool edited_ = false;  // the loaded curve was stored from the table
  void KeepAxesOnEntry();
  // The chart maxima when an axis box was last entered.
  struct AxisMaxima {
    std::array<double, model::kChartSlots> x, y;
  };
  std::optional<AxisMaxima> axis_on_entry_;
};

}  // namespace kosmcalc::dialogs
