/*
 * Tests the dialog that edits each clay layer's e-LogP, LogMv-LogP and LogCv-LogP curves. The
 * selector grid lists only clay layers, with a mark per curve showing whether it has points.
 * Choosing a curve cell loads that curve into the point table in shown units, and every edit
 * reported through Qflg_GD_AfterEdit stores the whole curve back in stored units and redraws the
 * chart. Leaving a curve goes through MayLeaveCurve and closing through OKButton_Click; both check
 * the typed points first. Cancel and the close box restore the curves as they were opened, but not
 * the axis maxima. The axis boxes act only while focused.
 */
#include "kosmcalc/dialogs/consolidation_curves.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/kosmcalc/support/memory_selector_grid.h"
#include "tests/kosmcalc/support/memory_table_grid.h"
#include "tests/support/scripted_message_box.h"

namespace {

using kosmcalc::dialogs::ConsolidationCurves;
using kosmcalc::model::CurveTable;
using kosmcalc::model::Project;

// These are the selector columns of the three curves; column 0 holds the layer number and column 1
// the name. ChartYMax is indexed by the column minus 2.
constexpr int kE = 2;
constexpr int kMv = 3;
constexpr int kCv = 4;

struct RecordingScreen : kosmcalc::dialogs::CurveEditorScreen {
  void SetAxisTexts(std::string_view x, std::string_view y) override {
    txt_x = x;
    txt_y = y;
  }
  void RedrawChart() override { ++redraws; }
  void SetPointTableEditable(bool on) override { editable = on; }
  std::string txt_x;
  std::string txt_y;
  int redraws = 0;
  bool editable = true;
};

// Fills points from slot 0 upwards and sets Count to the number given, leaving later slots at
// their default values.
CurveTable Curve(std::vector<std::pair<double, double>> points) {
  CurveTable c;
  for (const auto& [p, v] : points) {
    c.P[c.Count] = p;
    c.V[c.Count] = v;
    ++c.Count;
  }
  return c;
}

class ConsolidationCurvesTest : public testing::Test {
 protected:
  ConsolidationCurvesTest() : project(std::make_unique<Project>()) {}

  // Soil-layer blocks by name; a name starting with "砂" is sand.
  void Blocks(std::vector<std::string> names) {
    project->Counts.SoilBlockCount = static_cast<std::int16_t>(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
      project->SoilBlocks[i].Name = names[i];
      // SoilType 1 marks a block as sand, and sand blocks get no row in the selector.
      project->SoilProps[i].SoilType = names[i].starts_with("砂") ? 1 : 0;
    }
  }
  void Open() {
    dialog = std::make_unique<ConsolidationCurves>(*project, selector, points, screen);
  }
  // The user makes a selector cell current.
  void Choose(int row, int col) {
    // Reproduces the grid's events: the cell being left is reported with the old position, then
    // the selection moves and SelChange loads. MayLeaveCurve is not called here, so nothing is
    // checked.
    dialog->Qflg_YD_LeaveCell(selector.Row(), selector.Col());
    selector.SetCurrent(row, col);
    dialog->Qflg_YD_SelChange();
  }
  void Type(int row, int col, std::string_view text) {
    // Every typed cell is followed by AfterEdit, so each one stores the curve if one is loaded.
    points.Type(row, col, text);
    dialog->Qflg_GD_AfterEdit();
  }
  std::vector<std::string> Row(int r) const {
    return {points.TextMatrix(r, 0), points.TextMatrix(r, 1), points.TextMatrix(r, 2)};
  }

  std::unique_ptr<Project> project;
  test::MemorySelectorGrid selector;
  test::MemoryTableGrid points;
  RecordingScreen screen;
  std::unique_ptr<ConsolidationCurves> dialog;
};

// Of three blocks, two are clay, so there are three selector rows including the header. "○" marks
// a curve with points and "－" an empty one. Opening resets the first three X maxima to 1000 while
// the fourth keeps 7, and ChartYMax[1] is 0.1.
TEST_F(ConsolidationCurvesTest, OpensWithAnEmptyPointTableAndTheClayLayersOnly) {
  Blocks({"粘土1", "砂1", "粘土2"});
  project->ELogPCurves[0] = Curve({{1, 2}});
  project->LogCvCurves[2] = Curve({{4, 100}, {10, 80}});
  project->ChartXMax = {5, 5, 5, 7};
  Open();

  EXPECT_EQ(selector.Rows(), 3);
  EXPECT_EQ(selector.TextMatrix(0, 3), "LogMv-LogP");
  const std::vector<std::string> first = {selector.TextMatrix(1, 0), selector.TextMatrix(1, 1),
                                          selector.TextMatrix(1, 2), selector.TextMatrix(1, 3),
                                          selector.TextMatrix(1, 4)};
  EXPECT_EQ(first, (std::vector<std::string>{"1", "粘土1", "○", "－", "－"}));
  EXPECT_EQ(selector.TextMatrix(2, 0), "2");  // the clay layer's number, not the block's
  EXPECT_EQ(selector.TextMatrix(2, 1), "粘土2");
  EXPECT_EQ(selector.TextMatrix(2, 4), "○");
  EXPECT_EQ(selector.lines,
            (std::vector<std::string>{
                "rows 3", "cols 5", "fixed rows 1", "fixed cols 1", "width 0 500", "align 0 4",
                "width 1 2400", "align 1 4", "width 2 1200", "align 2 4", "width 3 1200",
                "align 3 4", "width 4 1200", "align 4 4", "cell align 4", "control width 6860"}));

  // The point table has 21 rows (a header plus 20 point rows), none of them filled, and it stays
  // locked until a curve cell is chosen.
  EXPECT_EQ(points.Rows(), 21);
  EXPECT_EQ(points.LastDataRow(), 0);
  EXPECT_EQ(Row(0), (std::vector<std::string>{"No.", "P (kN/m2)", "e"}));
  EXPECT_FALSE(screen.editable);
  EXPECT_EQ(screen.txt_x, "1000");
  EXPECT_EQ(screen.txt_y, "6");
  EXPECT_EQ(project->ChartXMax, (std::array<double, 4>{1000, 1000, 1000, 7}));
  EXPECT_EQ(project->ChartYMax[1], 0.1);
  EXPECT_EQ((std::vector<int>{dialog->cl(), dialog->c_rw(), dialog->rw(), dialog->pic_sw()}),
            (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(ConsolidationCurvesTest, NoClayLayerLeavesTheHeaderRowAlone) {
  Blocks({"砂1"});
  Open();
  EXPECT_EQ(selector.Rows(), 1);
  Type(1, 1, "10");
  EXPECT_EQ(project->ELogPCurves[0].Count, 0);
}

struct LoadCase {
  int col;
  CurveTable curve;
  std::vector<std::string> header;
  std::string col_format;
  std::vector<std::string> first_row;
  std::string y_text;
};

class LoadingACurve : public ConsolidationCurvesTest,
                      public testing::WithParamInterface<LoadCase> {};

TEST_P(LoadingACurve, ShowsItInShownUnits) {
  const LoadCase& c = GetParam();
  Blocks({"砂1", "粘土1"});
  // The clay layer is block index 1, after the sand block, so rw() reports 2 although the selector
  // row is 1.
  project->ELogPCurves[1] = project->LogMvCurves[1] = project->LogCvCurves[1] = c.curve;
  Open();
  points.lines.clear();
  Choose(1, c.col);
  EXPECT_EQ(dialog->rw(), 2);
  EXPECT_EQ(Row(0), c.header);
  EXPECT_EQ(Row(1), c.first_row);
  EXPECT_EQ(points.LastDataRow(), c.curve.Count);
  // Loading switches table redraw off, clears the table, sets the value column's format and
  // switches redraw back on, in that order.
  EXPECT_EQ(points.lines, (std::vector<std::string>{"redraw 0", "clear", "format 2 " + c.col_format,
                                                    "redraw 1"}));
  EXPECT_EQ(screen.txt_x, "1000");
  EXPECT_EQ(screen.txt_y, c.y_text);
  EXPECT_TRUE(screen.editable);
  EXPECT_EQ(screen.redraws, 1);
  EXPECT_EQ(selector.back[std::make_pair(1, c.col)], 10);  // light green
}

// Shown pressure is the stored value times 10 (9.81 shows as 98.100, 4 as 40.000). Mv is shown
// divided by 10 (0.05 shows as 0.005000). Cv is shown as stored, rounded to three decimals
// (123.4567 shows as 123.457).
INSTANTIATE_TEST_SUITE_P(
    ConsolidationCurves, LoadingACurve,
    testing::Values(LoadCase{kE,
                             Curve({{9.81, 1.5}, {20, 1.2}, {40, 1.1}, {80, 0.9}}),
                             {"No.", "P (kN/m2)", "e"},
                             "#0.000",
                             {"1", "98.100", "1.500"},
                             "6"},
                    LoadCase{kMv,
                             Curve({{9.81, 0.05}}),
                             {"No.", "P (kN/m2)", "Mv (m2/kN)"},
                             "#0.000000",
                             {"1", "98.100", "0.005000"},
                             "0.10"},
                    LoadCase{kCv,
                             Curve({{4, 123.4567}}),
                             {"No.", "P (kN/m2)", "Cv (cm2/日)"},
                             "#0.000",
                             {"1", "40.000", "123.457"},
                             "1000"}));

// Typed values go back through the opposite scaling: 98.1 is stored as 9.81, 0.005 as 0.05, 200 as
// 20 and 0.002 as 0.02. Five redraws are the choice plus four stores, and the mark becomes "○" as
// soon as the first P cell is filled.
TEST_F(ConsolidationCurvesTest, EveryEditStoresTheWholeCurveInStoredUnits) {
  Blocks({"粘土1"});
  Open();
  Choose(1, kMv);
  Type(1, 1, "98.1");
  EXPECT_EQ(selector.TextMatrix(1, kMv), "○");
  Type(1, 2, "0.005");
  Type(2, 1, "200");
  Type(2, 2, "0.002");
  const CurveTable& mv = project->LogMvCurves[0];
  EXPECT_EQ(mv.Count, 2);
  EXPECT_DOUBLE_EQ(mv.P[0], 9.81);
  EXPECT_DOUBLE_EQ(mv.V[0], 0.05);
  EXPECT_DOUBLE_EQ(mv.P[1], 20);
  EXPECT_DOUBLE_EQ(mv.V[1], 0.02);
  EXPECT_EQ(screen.redraws, 5);  // the choice and each store

  Choose(1, kCv);
  Type(1, 1, "40");
  Type(1, 2, "150");
  EXPECT_DOUBLE_EQ(project->LogCvCurves[0].P[0], 4);
  EXPECT_EQ(project->LogCvCurves[0].V[0], 150);  // Cv as typed
  EXPECT_EQ(project->LogMvCurves[0].Count, 2);   // untouched by the Cv edits
}

// A store writes the whole curve, but an untouched point keeps its full
// stored value: not rounded through "98.123" nor through the conversions,
// also after rows were inserted above it.
TEST_F(ConsolidationCurvesTest, UntouchedPointsKeepTheirStoredValues) {
  Blocks({"粘土1"});
  project->LogMvCurves[0] = Curve({{9.8123456789, 0.0123456789}, {19.62, 0.00987654321}});
  const CurveTable before = project->LogMvCurves[0];
  Open();
  Choose(1, kMv);
  // The stored Mv of 0.0123456789 shows as 0.001235. If its display text were read back on a
  // store, it would lose precision.
  EXPECT_EQ(Row(1), (std::vector<std::string>{"1", "98.123", "0.001235"}));
  Type(2, 2, "0.0009");
  // Inserting a row above shifts the loaded points down. The checks below see that shifted points
  // keep their exact stored values.
  points.Insert(1, 1);
  dialog->Qflg_GD_AfterEdit();
  Type(1, 1, "50");
  Type(1, 2, "0.002");
  const CurveTable& mv = project->LogMvCurves[0];
  ASSERT_EQ(mv.Count, 3);
  EXPECT_DOUBLE_EQ(mv.P[0], 5);
  EXPECT_DOUBLE_EQ(mv.V[0], 0.02);
  EXPECT_EQ(mv.P[1], before.P[0]);
  EXPECT_EQ(mv.V[1], before.V[0]);
  EXPECT_EQ(mv.P[2], before.P[1]);
  EXPECT_DOUBLE_EQ(mv.V[2], 0.009);  // the one typed over
}

// Deleting both rows and storing sets Count to 0 and turns the mark back to "－". The P of 10 left
// in slot 1 shows that a store rewrites only the counted slots.
TEST_F(ConsolidationCurvesTest, EmptyingACurveTurnsItsMarkBack) {
  Blocks({"粘土1"});
  project->ELogPCurves[0] = Curve({{1, 2}, {10, 1.5}});
  Open();
  Choose(1, kE);
  points.Delete(1, 2);
  dialog->Qflg_GD_AfterEdit();
  EXPECT_EQ(project->ELogPCurves[0].Count, 0);
  EXPECT_EQ(project->ELogPCurves[0].P[1], 10);  // slots beyond the count keep their values
  EXPECT_EQ(selector.TextMatrix(1, kE), "－");
  // Typing only the value makes the row a point whose blank P cell is stored as 0.
  Type(1, 2, "1.8");
  EXPECT_EQ(selector.TextMatrix(1, kE), "○");
  EXPECT_EQ(project->ELogPCurves[0].Count, 1);
  EXPECT_EQ(project->ELogPCurves[0].P[0], 0);  // the empty P cell is a 0 point
}

// Before any curve cell is chosen, an edit stores nothing. Choosing a name cell then keeps the
// table text, locks it, and turns the cell left back to colour 15 while the new cell takes 10.
TEST_F(ConsolidationCurvesTest, NothingIsStoredUntilACurveCellIsChosen) {
  Blocks({"粘土1", "粘土2"});
  Open();
  Type(1, 1, "10");
  EXPECT_EQ(project->ELogPCurves[0].Count, 0);

  // A name cell loads nothing, keeps the table and stops the live store.
  Choose(2, kE);
  Type(1, 1, "10");
  EXPECT_EQ(project->ELogPCurves[1].Count, 1);
  Choose(1, 1);
  EXPECT_FALSE(screen.editable);
  EXPECT_EQ(points.TextMatrix(1, 1), "10");
  EXPECT_EQ(selector.back[std::make_pair(2, kE)], 15);  // the cell left is white again
  EXPECT_EQ(selector.back[std::make_pair(1, 1)], 10);
  Type(2, 1, "20");
  EXPECT_EQ(project->ELogPCurves[1].Count, 1);
  EXPECT_EQ(project->ELogPCurves[0].Count, 0);
}

// Row 5 lies beyond the single clay row. Choosing it clears rw(), locks the table, and no layer
// receives the edit.
TEST_F(ConsolidationCurvesTest, ARowBeyondTheClayLayersLoadsNothing) {
  Blocks({"粘土1", "砂1"});
  Open();
  Choose(1, kE);
  Choose(5, kE);
  EXPECT_EQ(dialog->rw(), 0);
  EXPECT_FALSE(screen.editable);
  Type(1, 1, "10");
  EXPECT_EQ(project->ELogPCurves[0].Count, 0);
  EXPECT_EQ(project->ELogPCurves[1].Count, 0);
}

// The five focused changes (500, 100001, 12, 12abc, -5) each redraw; the unfocused one neither
// stores nor redraws. A refused text restores 1000, the maximum the box held when focused.
TEST_F(ConsolidationCurvesTest, AxisBoxesActOnlyWhileFocused) {
  Blocks({"粘土1"});
  Open();
  Choose(1, kE);
  const int before = screen.redraws;
  dialog->txt_x_Change("500");  // written by the program: no focus
  EXPECT_EQ(project->ChartXMax[0], 1000);
  dialog->AxisBoxFocus(true);
  dialog->txt_x_Change("500");
  EXPECT_EQ(project->ChartXMax[0], 500);
  // A text not kept leaves the maximum the box was entered with, never the
  // one typed on the way ("10000" on the way to "100001", "12" to "12abc").
  dialog->txt_x_Change("100001");
  EXPECT_EQ(project->ChartXMax[0], 1000);
  dialog->txt_x_Change("12");
  dialog->txt_x_Change("12abc");
  EXPECT_EQ(project->ChartXMax[0], 1000);
  dialog->txt_x_Change("-5");  // the pressure box has no lower bound
  EXPECT_EQ(project->ChartXMax[0], -5);
  EXPECT_EQ(screen.redraws, before + 5);
  dialog->AxisBoxFocus(false);
  // Losing focus clears pic_sw.
  EXPECT_EQ(dialog->pic_sw(), 0);
}

struct YCase {
  int col;
  const char* text;
  bool accepted;
};

class OrdinateBox : public ConsolidationCurvesTest, public testing::WithParamInterface<YCase> {};

// By the cases, e takes 1 to 30000, Mv takes values up to 100000 including 0 and negatives, and Cv
// takes 0.5. Anything above its top, or text that is only partly a number, is refused. The chart
// is redrawn once whether or not the text was accepted.
TEST_P(OrdinateBox, AcceptsOrRefuses) {
  const YCase& c = GetParam();
  Blocks({"粘土1"});
  Open();
  Choose(1, c.col);
  dialog->AxisBoxFocus(true);
  const double before = project->ChartYMax[c.col - 2];
  const int redraws = screen.redraws;
  dialog->txt_y_Change(c.text);
  EXPECT_EQ(project->ChartYMax[c.col - 2], c.accepted ? std::stod(c.text) : before) << c.text;
  // Drawn anew from the box's text either way.
  EXPECT_EQ(screen.redraws, redraws + 1);
}

INSTANTIATE_TEST_SUITE_P(ConsolidationCurves, OrdinateBox,
                         testing::Values(YCase{kE, "1", true}, YCase{kE, "30000", true},
                                         YCase{kE, "0.5", false}, YCase{kE, "30001", false},
                                         YCase{kMv, "100000", true}, YCase{kMv, "0", true},
                                         YCase{kMv, "-3", true}, YCase{kMv, "100001", false},
                                         YCase{kCv, "0.5", true}, YCase{kCv, "100001", false},
                                         YCase{kE, "2abc", false}, YCase{kE, "1,5", false},
                                         YCase{kMv, "-", false}, YCase{kCv, "1 2", false}));

// Each kind keeps its own Y maximum and shows it through its own format: e's 2.4 comes back as "2"
// and Mv's 0.1 as "0.10". With a name cell chosen, a typed 0.5 redraws but is stored in no slot.
TEST_F(ConsolidationCurvesTest, RememberedMaximaComeBackThroughTheirFormats) {
  Blocks({"粘土1"});
  Open();
  Choose(1, kE);
  dialog->AxisBoxFocus(true);
  dialog->txt_y_Change("2.4");
  dialog->AxisBoxFocus(false);
  EXPECT_EQ(project->ChartYMax[0], 2.4);
  Choose(1, kMv);
  EXPECT_EQ(screen.txt_y, "0.10");
  Choose(1, kE);
  EXPECT_EQ(screen.txt_y, "2");
  // A name cell is no kind: the box then checks no range and remembers
  // nothing.
  Choose(1, 1);
  dialog->AxisBoxFocus(true);
  const int redraws = screen.redraws;
  dialog->txt_y_Change("0.5");
  EXPECT_EQ(screen.redraws, redraws + 1);
  EXPECT_EQ(project->ChartYMax, (std::array<double, 4>{2.4, 0.1, 1000, 0}));
}

// The passes are Cancel, the close box with 0, and OK. The first two bring back the opened curves
// of both layers, and the third keeps the edits. The sand curves, stored by another dialog in the
// meantime, and the X maximum (slot 2 for Cv) survive all three.
TEST_F(ConsolidationCurvesTest, CancelAndTheCloseBoxRestoreTheCurvesOkKeepsThem) {
  Blocks({"粘土1", "粘土2"});
  project->ELogPCurves[0] = Curve({{1.23456789, 2.3456789}});
  const Project opened = *project;
  for (int way = 0; way < 3; ++way) {  // Cancel, the close box, OK
    Open();
    Choose(1, kE);
    Type(1, 2, "1.5");
    Choose(2, kCv);
    Type(1, 1, "40");
    project->SandCurves[0].Count = 7;  // stored by the sand-curve dialog's OK meanwhile
    dialog->AxisBoxFocus(true);
    dialog->txt_x_Change("300");
    if (way == 0) dialog->CancelButton_Click();
    dialog->Form_QueryUnload(way == 1 ? 0 : 1);
    if (way < 2) {
      EXPECT_EQ(project->ELogPCurves[0].V[0], 2.3456789) << way;
      EXPECT_EQ(project->LogCvCurves[1].Count, 0) << way;
    } else {
      EXPECT_EQ(project->ELogPCurves[0].V[0], 1.5);
      EXPECT_EQ(project->LogCvCurves[1].Count, 1);
    }
    EXPECT_EQ(project->SandCurves[0].Count, 7) << way;
    EXPECT_EQ(project->ChartXMax[2], 300) << way;  // the maxima are not restored
    *project = opened;
  }
}

constexpr const char* kNotAboveZero =
    "圧力Pには0より大きい数値を指定してください（2点以上の曲線は圧力の対数で読むため、"
    "0以下の圧力は使えません）";

// Each case gives the rows typed as P and value text. An empty string leaves that cell blank, and
// the refused row and column are 0 when the curve is accepted.
struct CurveCase {
  const char* what;
  int col;
  std::vector<std::pair<const char*, const char*>> rows;  // P (kN/m2) and value, as typed
  int refused_row;                                        // 0: accepted
  int refused_col;
  std::string message;  // the whole text of the refusal
};

class TypedCurve : public ConsolidationCurvesTest, public testing::WithParamInterface<CurveCase> {};

// A curve typed so that it has no meaning is not left for another selector
// cell, nor closed by OK: the selector stays on it, the point table's
// current cell goes to the fault, and the message names the layer, the
// curve, the row and the column.
TEST_P(TypedCurve, IsLeftOnlyWhenItMakesSense) {
  const CurveCase& c = GetParam();
  // Every case is run twice: once through OK, and once by moving to another curve, where SelChange
  // follows only when MayLeaveCurve allows the move.
  for (bool by_ok : {false, true}) {
    SCOPED_TRACE(by_ok ? "OK" : "another curve");
    Blocks({"粘土1"});
    project->ELogPCurves[0] = project->LogMvCurves[0] = project->LogCvCurves[0] = CurveTable{};
    Open();
    Choose(1, c.col);
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      const int r = static_cast<int>(i) + 1;
      if (*c.rows[i].first) Type(r, 1, c.rows[i].first);
      if (*c.rows[i].second) Type(r, 2, c.rows[i].second);
    }
    // The current cell is set to (1,1) first, so a refusal's move onto the faulty cell can be
    // seen.
    points.SetCurrentCell(1, 1);
    test::ScriptedMessageBox messages;
    bool left = false;
    if (by_ok) {
      left = dialog->OKButton_Click(messages);
    } else {
      const int other = c.col == kE ? kCv : kE;
      dialog->Qflg_YD_LeaveCell(1, c.col);
      selector.SetCurrent(1, other);
      left = dialog->MayLeaveCurve(messages);
      if (left) dialog->Qflg_YD_SelChange();
    }
    EXPECT_EQ(left, c.refused_row == 0);
    if (left) {
      EXPECT_TRUE(messages.shown.empty());
      continue;
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, c.message);
    EXPECT_EQ(std::pair(points.Row(), points.Col()), std::pair(c.refused_row, c.refused_col));
    EXPECT_EQ(std::pair(selector.Row(), selector.Col()), std::pair(1, c.col));
    EXPECT_EQ(dialog->cl(), c.col);  // still the curve loaded
  }
}

// The rules shown: P and value must both be present; P must rise strictly from row to row; e may
// not rise; Mv and P may not be negative; with two or more points P must be above 0, but a single
// point at 0 is accepted. In "a later point at P 0", row 3 also falls from 100, yet the zero rule
// is the one reported.
INSTANTIATE_TEST_SUITE_P(
    ConsolidationCurves, TypedCurve,
    testing::Values(
        CurveCase{"falling e", kE, {{"10", "2.0"}, {"100", "1.5"}}, 0, 0, ""},
        CurveCase{"e blank",
                  kE,
                  {{"10", "2.0"}, {"100", ""}},
                  2,
                  2,
                  "曲線の点には圧力Pと値の両方を入力してください\n\n粘土1 e-LogP No.2 e：（空欄）"},
        CurveCase{"P blank",
                  kCv,
                  {{"", "100"}},
                  1,
                  1,
                  "曲線の点には圧力Pと値の両方を入力してください\n\n"
                  "粘土1 LogCv-LogP No.1 P (kN/m2)：（空欄）"},
        CurveCase{"pressures falling",
                  kE,
                  {{"100", "1.5"}, {"10", "2.0"}},
                  2,
                  1,
                  "圧力Pには上の行より大きい値を指定してください（点は圧力の小さい順に入力します）"
                  "\n\n粘土1 e-LogP No.2 P (kN/m2)：「10」"},
        CurveCase{"pressures equal",
                  kMv,
                  {{"10", "0.001"}, {"10", "0.0005"}},
                  2,
                  1,
                  "圧力Pには上の行より大きい値を指定してください（点は圧力の小さい順に入力します）"
                  "\n\n粘土1 LogMv-LogP No.2 P (kN/m2)：「10」"},
        CurveCase{"e rising",
                  kE,
                  {{"10", "1.5"}, {"100", "2.0"}},
                  2,
                  2,
                  "eには上の行（圧力の小さい点）のe以下の値を指定してください（eは圧力とともに減り"
                  "ます）\n\n粘土1 e-LogP No.2 e：「2.0」"},
        CurveCase{"Mv below 0",
                  kMv,
                  {{"10", "0.001"}, {"100", "-0.0005"}},
                  2,
                  2,
                  "Mv (m2/kN)には0以上の数値を指定してください\n\n"
                  "粘土1 LogMv-LogP No.2 Mv (m2/kN)：「-0.0005」"},
        CurveCase{"Mv rising", kMv, {{"10", "0.001"}, {"100", "0.002"}}, 0, 0, ""},
        CurveCase{
            "P below 0",
            kCv,
            {{"-10", "100"}},
            1,
            1,
            "圧力Pには0以上の数値を指定してください\n\n粘土1 LogCv-LogP No.1 P (kN/m2)：「-10」"},
        // Two points or more are read on a log scale of P, which has no 0;
        // one point is a constant, read at no pressure.
        CurveCase{"a first point at P 0",
                  kE,
                  {{"0", "2.2"}, {"10", "2.0"}},
                  1,
                  1,
                  std::string(kNotAboveZero) + "\n\n粘土1 e-LogP No.1 P (kN/m2)：「0」"},
        CurveCase{"a later point at P 0",
                  kCv,
                  {{"10", "100"}, {"100", "80"}, {"0", "50"}},
                  3,
                  1,
                  std::string(kNotAboveZero) + "\n\n粘土1 LogCv-LogP No.3 P (kN/m2)：「0」"},
        CurveCase{"P below 0 before another point",
                  kMv,
                  {{"-10", "0.001"}, {"100", "0.0005"}},
                  1,
                  1,
                  std::string(kNotAboveZero) + "\n\n粘土1 LogMv-LogP No.1 P (kN/m2)：「-10」"},
        CurveCase{"one point at P 0", kCv, {{"0", "100"}}, 0, 0, ""}));

// A curve read from a file is left and closed as it stands, however it
// runs, until the user edits it.
TEST_F(ConsolidationCurvesTest, AnUntouchedCurveIsLeftAsItStands) {
  // This curve from a file has falling pressures, yet neither OK nor leaving it refuses it,
  // because it was never edited.
  Blocks({"粘土1"});
  project->ELogPCurves[0] = Curve({{10, 1.5}, {1, 2.0}});
  Open();
  Choose(1, kE);
  test::ScriptedMessageBox messages;
  EXPECT_TRUE(dialog->OKButton_Click(messages));
  dialog->Qflg_YD_LeaveCell(1, kE);
  selector.SetCurrent(1, kMv);
  EXPECT_TRUE(dialog->MayLeaveCurve(messages));
  EXPECT_TRUE(messages.shown.empty());
}

// A pressure and an Mv typed are stored scaled as the decimal numbers they
// are: 7 kN/m2 as 0.7, 0.7 kN/m2 as 0.07, 0.0007 m2/kN as 0.007.
TEST_F(ConsolidationCurvesTest, ScaledValuesAreStoredWithoutFloatNoise) {
  // EXPECT_EQ compares exactly, so typed 0.7 must give exactly 0.07 and 0.0007 exactly 0.007, with
  // no floating-point noise from the scaling by 10.
  Blocks({"粘土1"});
  Open();
  Choose(1, kMv);
  Type(1, 1, "0.7");
  Type(1, 2, "0.0007");
  Type(2, 1, "7");
  Type(2, 2, "0.0003");
  const CurveTable& mv = project->LogMvCurves[0];
  EXPECT_EQ(mv.P[0], 0.07);
  EXPECT_EQ(mv.V[0], 0.007);
  EXPECT_EQ(mv.P[1], 0.7);
  EXPECT_EQ(mv.V[1], 0.003);
}

}  // namespace
