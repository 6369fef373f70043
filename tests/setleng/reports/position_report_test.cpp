/*
 * Checks the settlement part of a position report as start_position_report and
 * write_settlement_part write it for the fixture run: its title and stamp, the order of its form
 * lines, and the fields of the column, stress, stage, settlement and summary tables. The fixture
 * has two loaded stages, one cut sublayer and six soil sublayers using several settlement methods.
 * Each test changes at most a few options, counts or methods, then compares forms or the fields
 * after the n-th occurrence of a form. Occurrence indexes run on across stages and into second
 * tables.
 */
#include "setleng/reports/position_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/setleng/reports/report_fixture.h"

namespace setleng {
namespace {

using Lines = std::vector<std::string>;

// Unlike the consolidation helper, this keeps every line, so lines[0] is the title and lines[1]
// the stamp.
Lines SettlementPart(const EngineRun& run, int p = 0) {
  reportdata::PdtWriter pdt = start_position_report(run, p);
  write_settlement_part(run, p, pdt);
  return test::ReportLines(pdt.Bytes());
}

Lines Repeat(const std::string& line, int n) {
  return Lines(n, line);
}

Lines Concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Expected forms of one stage page: its header and six sublayer rows, the TNK_0002 and TNK_0010
// lines with six settlement rows, the stage total row TNK_0012, and the note TNK_0014.
Lines StagePageForms() {
  return Concat({{"$1  TNK_0000.PFM"},
                 Repeat("$0  TNK_0001.PFM", 6),
                 {"$0  TNK_0002.PFM", "$0  TNK_0010.PFM"},
                 Repeat("$0  TNK_0011.PFM", 6),
                 {"$0  TNK_0012.PFM", "$0  TNK_0014.PFM"}});
}

TEST(PositionReport, TitleStampAndFormsOfTwoStages) {
  auto run = test::MakeRun();
  Lines lines = SettlementPart(*run);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "沈下算出点-No.01");
  EXPECT_EQ(lines[1], "  26   1   5   9   7  30               ");
  // The run is seven column rows, $R 10, the stress table with six rows, one page per stage, then
  // a summary page opened by $1 TNK_0002, and finally the plot page line.
  Lines expected = Concat({
      {"$1  SOU_0000.PFM", "$0  SOU_0001.PFM"},
      Repeat("$0  SOU_0002.PFM", 7),  // one cut sublayer, six soil sublayers
      {"$R  10", "$0  TNK_0002.PFM", "$0  SOU_0010.PFM"},
      Repeat("$0  SOU_0011.PFM", 6),
      StagePageForms(),
      StagePageForms(),
      {"$1  TNK_0002.PFM", "$0  TNK_0020.PFM"},
      Repeat("$0  TNK_0021.PFM", 6),
      {"$0  TNK_0022.PFM", "$1                  TNK_Z_01.PZK"},
  });
  EXPECT_EQ(test::FormLines(lines), expected);
  EXPECT_EQ(test::FieldsAfter(lines, "$1  SOU_0000.PFM"), (Lines{"00  中央", "01    10.500"}));
}

TEST(PositionReport, ColumnTableSumsRoundedOverburdenOfSoilSublayersOnly) {
  auto run = test::MakeRun();
  Lines lines = SettlementPart(*run);
  // Row 0 is the cut sublayer: it dashes fields 04 to 06 and prints 07, which the soil rows dash.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SOU_0002.PFM", 0),
            (Lines{"00    3.000", "01    0.000", "02   3.000", "03  18.000", "04  ───", "05  ───",
                   "06  ───", "07   54.000", "08  切り土"}));
  // The cut above does not count: the first soil sublayer starts at 0.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SOU_0002.PFM", 1),
            (Lines{"00    0.000", "01   -2.000", "02   2.000", "03   7.000", "04    0.000",
                   "05   14.000", "06    7.000", "07  ───", "08  粘性土"}));
  // Sand B: 35 + 3 * 9 = 62 kN/m2.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SOU_0002.PFM", 3)[4], "04   35.000");
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SOU_0002.PFM", 3)[5], "05   62.000");
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SOU_0002.PFM", 3)[8], "08  砂質土");
  // D: 0.751 m * 6.5 = 4.8815, rounded half to even 4.882, after 74.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SOU_0002.PFM", 5)[5], "05   78.882");
  // E: 78.882 + 0.749 * 10.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SOU_0002.PFM", 6)[5], "05   86.372");
}

TEST(PositionReport, WithoutCutSublayersTheColumnTableHasSoilRowsOnly) {
  auto run = test::MakeRun();
  run->cut_column.count = 0;
  Lines forms = test::FormLines(SettlementPart(*run));
  // Without the cut row there are six SOU_0002 rows instead of seven.
  Lines head(forms.begin(), forms.begin() + 9);
  EXPECT_EQ(head, Concat({{"$1  SOU_0000.PFM", "$0  SOU_0001.PFM"},
                          Repeat("$0  SOU_0002.PFM", 6),
                          {"$R  10"}}));
}

TEST(PositionReport, StressTableDashesTheStagesThatWereNotLoaded) {
  auto run = test::MakeRun();
  Lines lines = SettlementPart(*run);
  // Fields 03 to 07 are the stage stresses; only two stages are loaded, so 05 to 07 are dashed.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SOU_0011.PFM", 0),
            (Lines{"00   1", "01    7.000", "02   54.000", "03   30.000", "04   55.000", "05  ───",
                   "06  ───", "07  ───"}));
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SOU_0011.PFM", 5)[0], "00   5");
}

TEST(PositionReport, StagePageRowsByMethod) {
  auto run = test::MakeRun();
  Lines lines = SettlementPart(*run);
  // Occurrences 0 and 1 are the two stage headers, 1 段 and 2 段.
  EXPECT_EQ(test::FieldsAfter(lines, "$1  TNK_0000.PFM", 0), (Lines{"00  1 段"}));
  EXPECT_EQ(test::FieldsAfter(lines, "$1  TNK_0000.PFM", 1), (Lines{"00  2 段"}));
  struct Row {
    int sublayer;
    Lines fields;
  };
  // Which of fields 05 to 08 carry values follows the sublayer's method (Δe, Hough, Mv, Cc and
  // non-consolidating, in the order of SettlementRowsByMethod): 05 and 06, 05 and 06, 07, 05 and
  // 08, and none. Fields 02 to 04 are printed in every row but listed last in output order.
  const Row rows[] = {
      {0,
       {"00   1", "01  粘性土", "05   2.050", "06   1.950", "07  ────", "08  ───", "02    7.000",
        "03   54.000", "04   30.000"}},
      {2,
       {"00   2", "01  砂質土", "05   0.800", "06   0.790", "07  ────", "08  ───", "02   48.500",
        "03   54.000", "04   26.000"}},
      {3,
       {"00   3", "01  粘性土", "05  ───", "06  ───", "07  0.001200", "08  ───", "02   68.000",
        "03   54.000", "04   24.000"}},
      {4,
       {"00   4", "01  粘性土", "05   1.420", "06  ───", "07  ────", "08  0.5000", "02   76.438",
        "03   54.000", "04   22.000"}},
      {5,
       {"00   5", "01  粘性土", "05  ───", "06  ───", "07  ────", "08  ───", "02   82.375",
        "03   54.000", "04   20.000"}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(test::FieldsAfter(lines, "$0  TNK_0001.PFM", row.sublayer), row.fields)
        << "sublayer " << row.sublayer;
  }
}

TEST(PositionReport, SettlementRowsByMethod) {
  auto run = test::MakeRun();
  Lines lines = SettlementPart(*run);
  struct Row {
    int sublayer;
    Lines fields;
  };
  // Field 06 is the settlement and 07 a factor. Fields 03, 04 and 05 carry the parameter of the Δe
  // or Hough, Mv and Cc rows respectively, and are dashed for every other method.
  const Row rows[] = {
      {0,
       {"00   1", "02   2.000", "06    0.059", "07    0.900", "01  Δｅ法", "03  0.0328", "04  ────",
        "05  ────"}},
      {2,
       {"00   2", "02   3.000", "06    0.017", "07    1.000", "01  B.K.Hough", "03  0.0056",
        "04  ────", "05  ────"}},
      {3,
       {"00   3", "02   1.500", "06    0.047", "07    1.000", "01  Ｍｖ法", "03  ───",
        "04   26.0000", "05  ────"}},
      {4,
       {"00   4", "02   0.751", "06    0.018", "07    1.000", "01  Ｃｃ法", "03  ───", "04  ────",
        "05   0.12345"}},
      {5,
       {"00   5", "02   0.749", "06  ───", "07    1.000", "01  非圧密層", "03  ───", "04  ────",
        "05  ────"}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(test::FieldsAfter(lines, "$0  TNK_0011.PFM", row.sublayer), row.fields)
        << "sublayer " << row.sublayer;
  }
  // There is one TNK_0012 row per stage: 0.213 for stage 1 and 0.306 for stage 2.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  TNK_0012.PFM", 0), (Lines{"00    0.213"}));
  EXPECT_EQ(test::FieldsAfter(lines, "$0  TNK_0012.PFM", 1), (Lines{"00    0.306"}));
  // The default options give the P'+ΔP'/2 note.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  TNK_0014.PFM"),
            (Lines{"00  P'+ΔP'/2 に対する体積圧縮係数"}));
}

TEST(PositionReport, SandMethodsWithoutImmediateSettlementReadNonConsolidating) {
  auto run = test::MakeRun();
  // Without sand immediate settlement, the Hough row and the DeBeer row at index 0 read as
  // non-consolidating; opt_mv_pressure 1 switches the note to TNK_0013.
  run->model.opt_sand_immediate = 0;
  run->model.opt_mv_pressure = 1;
  run->snapshot.method[0] = kMethodDeBeer;  // a DeBeer row as the option leaves it
  Lines lines = SettlementPart(*run);
  for (int i : {0, 2}) {
    Lines fields = test::FieldsAfter(lines, "$0  TNK_0011.PFM", i);
    // From index 4 on, the fields are the method name and the three parameter columns.
    EXPECT_EQ(Lines(fields.begin() + 4, fields.end()),
              (Lines{"01  非圧密層", "03  ───", "04  ────", "05  ────"}))
        << "sublayer " << i;
  }
  // Its settlement is still printed: only method 4 has dashes there.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  TNK_0011.PFM", 2)[2], "06    0.017");
  EXPECT_EQ(test::FieldsAfter(lines, "$0  TNK_0013.PFM"),
            (Lines{"00  √(P'･(P'+ΔP')) に対する体積圧縮係数"}));
}

TEST(PositionReport, SummaryDashesMissingStagesAndNonConsolidatingRows) {
  auto run = test::MakeRun();
  Lines lines = SettlementPart(*run);
  // Field 02 is the thickness and 03 to 07 are the five stage columns, with 0.059 and 0.079 for
  // the two loaded stages.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  TNK_0021.PFM", 0),
            (Lines{"00   1", "08  粘性土", "01  Δｅ法", "02   2.000", "03    0.059", "04    0.079",
                   "05  ───", "06  ───", "07  ───"}));
  // The non-consolidating row dashes every stage column, loaded or not.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  TNK_0021.PFM", 5),
            (Lines{"00   5", "08  粘性土", "01  非圧密層", "02   0.749", "03  ───", "04  ───",
                   "05  ───", "06  ───", "07  ───"}));
  // Five total columns, of which the two loaded stages fill the first two.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  TNK_0022.PFM"),
            (Lines{"00    0.213", "01    0.306", "02  ───", "03  ───", "04  ───"}));
}

// Seven loaded stages: stage k + 1 stresses every sublayer by 10 (k + 1)
// and leaves a total of 0.1 (k + 1).
TEST(PositionReport, SevenStagesGetSecondStressTableAndSummary) {
  auto run = test::MakeRun();
  run->snapshot.stage_count = 7;
  for (int m = 0; m < 7; ++m) {
    for (int i = 0; i < 6; ++i) {
      run->snapshot.stress[m][i] = 10.0 * (m + 1);
      run->stage_results.settlement[m][i] = 0.01 * (m + 1);
    }
    run->stage_results.stage_total[m] = 0.1 * (m + 1);
  }
  Lines lines = SettlementPart(*run);
  Lines forms = test::FormLines(lines);
  auto count = [&](const std::string& form) {
    return std::count(forms.begin(), forms.end(), form);
  };
  // Seven stages do not fit in five stage columns, so the stress and summary tables get second
  // forms, SOU_0110 and TNK_0120, and the $R 10 line appears twice.
  EXPECT_EQ(count("$1  TNK_0000.PFM"), 7);
  EXPECT_EQ(count("$0  SOU_0010.PFM"), 1);
  EXPECT_EQ(count("$0  SOU_0110.PFM"), 1);
  EXPECT_EQ(count("$0  TNK_0020.PFM"), 1);
  EXPECT_EQ(count("$0  TNK_0120.PFM"), 1);
  EXPECT_EQ(count("$R  10"), 2);

  // Occurrence 6 is the first soil sublayer in the second stress table. Fields 01 and 02 repeat
  // its own values, 03 and 04 hold stages 6 and 7 (60 and 70), and 05 to 07 are dashed.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SOU_0011.PFM", 6),
            (Lines{"00   1", "01    7.000", "02   54.000", "03   60.000", "04   70.000", "05  ───",
                   "06  ───", "07  ───"}));
  // Its second summary row holds stages 6 and 7: 0.01 × 6 and 0.01 × 7.
  Lines second = test::FieldsAfter(lines, "$0  TNK_0021.PFM", 6);
  EXPECT_EQ(Lines(second.begin() + 4, second.end()),
            (Lines{"03    0.060", "04    0.070", "05  ───", "06  ───", "07  ───"}));
  // Totals split five and two: 0.1 (k + 1) for stages 1 to 5 in the first row, then stages 6 and
  // 7.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  TNK_0022.PFM", 0),
            (Lines{"00    0.100", "01    0.200", "02    0.300", "03    0.400", "04    0.500"}));
  EXPECT_EQ(test::FieldsAfter(lines, "$0  TNK_0022.PFM", 1),
            (Lines{"00    0.600", "01    0.700", "02  ───", "03  ───", "04  ───"}));
  // The second summary follows the first on the same page.
  auto at = std::find(forms.begin(), forms.end(), "$0  TNK_0120.PFM");
  ASSERT_NE(at, forms.end());
  // The line before TNK_0120 is a $0 TNK_0002, not a page-opening $1.
  EXPECT_EQ(*(at - 1), "$0  TNK_0002.PFM");
}

TEST(PositionReport, CutStressModeUsesItsFormsAndPrintsTheCutStress) {
  auto run = test::MakeRun();
  // opt_cut_stress 1 replaces the stress table, stage header, stage row and note forms with their
  // cut-stress versions, and none of the default forms remain.
  run->model.opt_cut_stress = 1;
  Lines lines = SettlementPart(*run);
  Lines forms = test::FormLines(lines);
  auto has = [&](const std::string& form) {
    return std::find(forms.begin(), forms.end(), form) != forms.end();
  };
  for (const char* form : {"$0  SOU_0020.PFM", "$0  SOU_0021.PFM", "$1  TNK_0003.PFM",
                           "$0  TNK_0004.PFM", "$0  TNK_0016.PFM"}) {
    EXPECT_TRUE(has(form)) << form;
  }
  for (const char* form : {"$0  SOU_0010.PFM", "$0  SOU_0011.PFM", "$1  TNK_0000.PFM",
                           "$0  TNK_0001.PFM", "$0  TNK_0014.PFM"}) {
    EXPECT_FALSE(has(form)) << form;
  }
  // The cut-stress row adds field 08, -19.000, which is listed before the stage stresses 03 and
  // 04.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SOU_0021.PFM", 1),
            (Lines{"00   1", "01   24.500", "02   54.000", "08  -19.000", "03   28.000",
                   "04   53.000", "05  ───", "06  ───", "07  ───"}));
  // The stage row ends with field 09, the cut stress -20.000, as the Cv rows do.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  TNK_0004.PFM", 0).back(), "09  -20.000");
}

// No block or load starts a stage: nothing was computed for stage 1, so its
// columns read as dashes like every other stage that was not loaded.
TEST(PositionReport, NoLoadedStage) {
  auto run = test::MakeRun();
  run->snapshot.stage_count = 0;
  Lines lines = SettlementPart(*run);
  Lines forms = test::FormLines(lines);
  // No stage pages are written, yet the stress and summary tables still come out with dashed stage
  // columns.
  EXPECT_EQ(std::count(forms.begin(), forms.end(), "$1  TNK_0000.PFM"), 0);
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SOU_0011.PFM")[3], "03  ───");
  EXPECT_EQ(test::FieldsAfter(lines, "$0  TNK_0021.PFM")[4], "03  ───");
  EXPECT_EQ(test::FieldsAfter(lines, "$0  TNK_0022.PFM"),
            (Lines{"00  ───", "01  ───", "02  ───", "03  ───", "04  ───"}));
  // The part still ends with the plot page line.
  EXPECT_EQ(forms.back(), "$1                  TNK_Z_01.PZK");
}

TEST(PositionReport, NamesCarryThePositionNumber) {
  // Positions are counted from 0 in code and printed from 1 with two digits: 0 → 01, 39 → 40, 9 →
  // 10, and index 11 → No.12.
  EXPECT_EQ(position_report_name(0), "TK_DT_01.PDT");
  EXPECT_EQ(position_report_name(39), "TK_DT_40.PDT");
  EXPECT_EQ(position_plot_name(9), "TNK_Z_10.PZK");
  auto run = test::MakeRun();
  EXPECT_EQ(SettlementPart(*run, 11)[0], "沈下算出点-No.12");
}

}  // namespace
}  // namespace setleng
