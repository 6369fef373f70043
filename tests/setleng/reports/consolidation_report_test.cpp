/*
 * Checks the consolidation part of a position report written for the run that test::MakeRun
 * builds. Each test writes the part for position 0 through ConsolidationPart, sometimes after
 * changing one option or block first. It then compares either the sequence of form lines or the
 * fields printed after the n-th occurrence of a form, and that occurrence index runs on across
 * stages. Fields are compared exactly as printed, a two-digit key and then the formatted value, so
 * widths and dash runs are checked too.
 */
#include "setleng/reports/consolidation_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/setleng/reports/report_fixture.h"

namespace setleng {
namespace {

using Lines = std::vector<std::string>;

// Builds the time part for position 0 and writes only the consolidation part into a fresh writer,
// then skips the two lines the output starts with. negative_first_day goes to test::MakeTimePart:
// with the default true, stage 1's decile table has a day marked ※ and ends with TIJ_0002, and
// with false both stages end with TIJ_0022.
Lines ConsolidationPart(EngineRun& run, bool negative_first_day = true) {
  const auto part = test::MakeTimePart(run, negative_first_day);
  reportdata::PdtWriter pdt("", "");
  write_consolidation_part(run, 0, *part, pdt);
  Lines lines = test::ReportLines(pdt.Bytes());
  return Lines(lines.begin() + 2, lines.end());
}

Lines Repeat(const std::string& line, int n) {
  return Lines(n, line);
}

// Joins the groups in order and keeps duplicates, so an expected form sequence can be written as
// runs of repeated rows.
Lines Concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Expected forms of one stage with drains: a Cv page header with six sublayer rows and its note,
// the unit table KCV_0020 and the factor table KCV_0024 with four unit rows each, the $R 13 line,
// and the decile table TIJ_0000 with four unit rows. decile_end closes the block.
Lines DrainedStageForms(const std::string& decile_end) {
  return Concat({{"$1  KCV_0000.PFM"},
                 Repeat("$0  KCV_0001.PFM", 6),
                 {"$0  KCV_0002.PFM", "$0  KCV_0020.PFM"},
                 Repeat("$0  KCV_0021.PFM", 4),
                 {"$0  KCV_0022.PFM", "$0  KCV_0023.PFM"},
                 Repeat("$0  KCV_0024.PFM", 4),
                 {"$0  KCV_0025.PFM", "$R  13", "$0  TIJ_0000.PFM"},
                 Repeat("$0  TIJ_0001.PFM", 4),
                 {decile_end}});
}

// Stage 1 has a day during construction and ends with TIJ_0002, and stage 2 ends with TIJ_0022.
// The total table TIJ_0010 then has five TIJ_0001 rows, four units and the whole column, and the
// settlement-time plot line closes the part.
TEST(ConsolidationReport, FormsOfTwoStagesWithDrains) {
  auto run = test::MakeRun();
  Lines expected = Concat({DrainedStageForms("$0  TIJ_0002.PFM"),
                           DrainedStageForms("$0  TIJ_0022.PFM"),
                           {"$1  TIJ_0010.PFM", "$0  TIJ_0011.PFM"},
                           Repeat("$0  TIJ_0001.PFM", 5),
                           {"$0  TIJ_0012.PFM", "$0                  TNJ_H_01.PZK"}});
  EXPECT_EQ(test::FormLines(ConsolidationPart(*run)), expected);
}

TEST(ConsolidationReport, CvTableRows) {
  auto run = test::MakeRun();
  Lines lines = ConsolidationPart(*run);
  // Occurrence 1 of the page header belongs to stage 2.
  EXPECT_EQ(test::FieldsAfter(lines, "$1  KCV_0000.PFM", 1), (Lines{"00  2 段"}));
  // Fields 07 and 08 hold values only in the row at index 0 here, while the rows at index 2 and 5
  // print dashes there.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  KCV_0001.PFM", 0),
            (Lines{"00   1", "01  粘性土", "02   両面 ", "03   2.000", "04    7.000", "05   54.000",
                   "06   30.000", "07    35.123", "08  0.014500"}));
  EXPECT_EQ(test::FieldsAfter(lines, "$0  KCV_0001.PFM", 2),
            (Lines{"00   2", "01  砂質土", "02   片面 ", "03   3.000", "04   48.500", "05   54.000",
                   "06   26.000", "07  ────", "08  ────"}));
  EXPECT_EQ(test::FieldsAfter(lines, "$0  KCV_0001.PFM", 5),
            (Lines{"00   5", "01  粘性土", "02   両面 ", "03   0.749", "04   82.375", "05   54.000",
                   "06   20.000", "07  ────", "08  ────"}));
  // Stage 2 of C: its own stress and Cv.
  Lines c2 = test::FieldsAfter(lines, "$0  KCV_0001.PFM", 6 + 3);
  // Stage 1 has six KCV_0001 rows, so index 6 + 3 is the fourth row of stage 2; only its fields
  // from 06 on are compared.
  EXPECT_EQ(Lines(c2.begin() + 6, c2.end()),
            (Lines{"06   49.000", "07    81.250", "08  0.021500"}));
  // With the default options the note is KCV_0002, the √(P'(P'+ΔP')) basis.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  KCV_0002.PFM"),
            (Lines{"00  √(P'･(P'+ΔP')) に対する圧密係数（m$U2$Z/日）"}));
}

// opt_cut_stress 1 swaps the page and row forms to KCV_0004 and KCV_0005, and their rows gain
// field 09 (-20.000 in the first row). opt_cv_pressure 0 picks the P'+ΔP'/2 note KCV_0003, which
// is forms[7] because forms 1 to 6 are the rows.
TEST(ConsolidationReport, CvNoteAndFormsOfTheCutStressMode) {
  auto run = test::MakeRun();
  run->model.opt_cut_stress = 1;
  run->model.opt_cv_pressure = 0;
  Lines lines = ConsolidationPart(*run);
  Lines forms = test::FormLines(lines);
  EXPECT_EQ(forms[0], "$1  KCV_0004.PFM");
  EXPECT_EQ(forms[1], "$0  KCV_0005.PFM");
  EXPECT_EQ(forms[7], "$0  KCV_0003.PFM");
  EXPECT_EQ(test::FieldsAfter(lines, "$0  KCV_0005.PFM", 0)[7], "09  -20.000");
  EXPECT_EQ(test::FieldsAfter(lines, "$0  KCV_0003.PFM"),
            (Lines{"00  P'+ΔP'/2 に対する圧密係数（m$U2$Z/日）"}));
}

TEST(ConsolidationReport, DrainedAndUndrainedUnitsInOneTable) {
  auto run = test::MakeRun();
  Lines lines = ConsolidationPart(*run);
  // The drained row at index 0 dashes fields 02 and 03 and fills 04 to 06, and the untreated row
  // at index 2 does the opposite. Field 07 is printed in both, and it sits third because fields
  // are listed in output order.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  KCV_0021.PFM", 0),
            (Lines{"00   1", "01  ドレーン三角形配置", "07    0.059", "02  ───", "03   ───",
                   "04    1.260", "05    2.000", "06  0.029000"}));
  EXPECT_EQ(test::FieldsAfter(lines, "$0  KCV_0021.PFM", 2),
            (Lines{"00   3", "01        無処理", "07    0.047", "02    1.500", "03  0.021500",
                   "04  ───", "05  ───", "06   ───"}));
  // Each stage has four unit rows, so index 4 is stage 2's first unit: 0.079 here against 0.059 in
  // stage 1.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  KCV_0021.PFM", 4)[2], "07    0.079");
  // Drain factors of the triangular pattern, d 1.2 m, dw 0.05 m, kc/kw 0.001:
  // de 1.26 m, n 25.2, F = n2/(n2-1) ln n - (3n2-1)/(4n2) = 2.482; L =
  // 32/pi2 0.001 (H'/0.05)2 = 5.188 for H' 2 m and 11.672 for H' 3 m.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  KCV_0024.PFM", 0),
            (Lines{"00   1", "01     2.482", "02     5.188"}));
  // Index 1 is a unit with the same F and H' 3 m, which gives L 11.672. Index 3 is unit 4, which
  // has no drain, so both factors are dashed.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  KCV_0024.PFM", 1),
            (Lines{"00   1", "01     2.482", "02    11.672"}));
  EXPECT_EQ(test::FieldsAfter(lines, "$0  KCV_0024.PFM", 3),
            (Lines{"00   4", "01   ───", "02   ───"}));
}

TEST(ConsolidationReport, UnitsWithoutDrainsUseThePlainTable) {
  auto run = test::MakeRun();
  // Clearing improvement on block 0 moves the four units to the plain table KCV_0010/KCV_0011, and
  // the factor table KCV_0024 is not written at all.
  run->model.soil_blocks[0].improvement = 0;
  Lines lines = ConsolidationPart(*run);
  Lines forms = test::FormLines(lines);
  // Forms 7 to 13 come right after the page header and its six Cv rows.
  Lines head(forms.begin() + 7, forms.begin() + 14);
  EXPECT_EQ(head, Concat({{"$0  KCV_0002.PFM", "$0  KCV_0010.PFM"},
                          Repeat("$0  KCV_0011.PFM", 4),
                          {"$0  KCV_0012.PFM"}}));
  EXPECT_EQ(std::count(forms.begin(), forms.end(), "$0  KCV_0024.PFM"), 0);
  EXPECT_EQ(test::FieldsAfter(lines, "$0  KCV_0011.PFM", 0),
            (Lines{"00   1", "01    2.000", "02    1.260", "03  0.029000", "04    0.059"}));
}

TEST(ConsolidationReport, StageDecileDaysMarkADayDuringConstruction) {
  auto run = test::MakeRun();
  Lines lines = ConsolidationPart(*run);
  // Field 09 is the unit. Days 00 to 08 pair with settlements 10 to 18, and 19 is the last
  // settlement, which has no day of its own.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  TIJ_0001.PFM", 0),
            (Lines{"09   1",     "00  ※   5",  "10   0.006", "01      20", "11   0.002",
                   "02      30", "12   0.003", "03      40", "13   0.004", "04      50",
                   "14   0.005", "05      60", "15   0.006", "06      70", "16   0.007",
                   "07      80", "17   0.008", "08      90", "18   0.009", "19   0.010"}));
  // Index 1 is the second unit of stage 1. Index 4 is stage 2's first unit, whose days start at
  // 110 with no mark.
  Lines unit2 = test::FieldsAfter(lines, "$0  TIJ_0001.PFM", 1);
  EXPECT_EQ(Lines(unit2.begin(), unit2.begin() + 3), (Lines{"09   1", "00      11", "10   0.101"}));
  Lines stage2 = test::FieldsAfter(lines, "$0  TIJ_0001.PFM", 4);
  EXPECT_EQ(Lines(stage2.begin(), stage2.begin() + 3),
            (Lines{"09   1", "00     110", "10   0.001"}));
}

TEST(ConsolidationReport, NoDayDuringConstructionEndsWithTheOtherForm) {
  auto run = test::MakeRun();
  // With no marked day in either stage, both stage blocks end with TIJ_0022.
  Lines forms = test::FormLines(ConsolidationPart(*run, false));
  EXPECT_EQ(std::count(forms.begin(), forms.end(), "$0  TIJ_0002.PFM"), 0);
  EXPECT_EQ(std::count(forms.begin(), forms.end(), "$0  TIJ_0022.PFM"), 2);
}

TEST(ConsolidationReport, TotalDecileTableAndWholeColumn) {
  auto run = test::MakeRun();
  // The total table's rows are TIJ_0001 occurrences 8 to 12, after the eight stage rows. Unit 1's
  // days step by 7 from 8 to 64, and its last settlement 0.138 is beyond the ninth tenth's 0.090.
  Lines lines = ConsolidationPart(*run);
  // Unit 1 searches from day 1, each further tenth from the day before.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  TIJ_0001.PFM", 8),
            (Lines{"09   1",     "00       8", "10   0.010", "01      15", "11   0.020",
                   "02      22", "12   0.030", "03      29", "13   0.040", "04      36",
                   "14   0.050", "05      43", "15   0.060", "06      50", "16   0.070",
                   "07      57", "17   0.080", "08      64", "18   0.090", "19   0.138"}));
  EXPECT_EQ(test::FieldsAfter(lines, "$0  TIJ_0001.PFM", 10).back(), "19   0.124");
  // Occurrence 12 is the whole column: 09 reads 全 and a trailing field 20 is added, so it has 21
  // fields. Its days are 20 apart, and settlement k is 0.0306 × (k + 1) printed to three places,
  // for example 0.0306 → 0.031.
  EXPECT_EQ(
      test::FieldsAfter(lines, "$0  TIJ_0001.PFM", 12),
      (Lines{"09  全",     "00      20", "10   0.031", "01      40", "11   0.061", "02      60",
             "12   0.092", "03      80", "13   0.122", "04     100", "14   0.153", "05     120",
             "15   0.184", "06     140", "16   0.214", "07     160", "17   0.245", "08     180",
             "18   0.275", "19   0.306", "20  層"}));
}

TEST(ConsolidationReport, NonConsolidatingUnitHasDashes) {
  auto run = test::MakeRun();
  run->stage_units.block[3] = 4;  // block E, method 4
  Lines lines = ConsolidationPart(*run);
  // With method 4 on block E, unit 5's stage row prints dashes for all nine days and all ten
  // settlements.
  Lines dashes{"09   5"};
  for (int k = 0; k < 10; ++k) {
    if (k < 9) dashes.push_back("0" + std::to_string(k) + "  ────");
    dashes.push_back("1" + std::to_string(k) + "  ────");
  }
  EXPECT_EQ(test::FieldsAfter(lines, "$0  TIJ_0001.PFM", 3), dashes);
  // The total table's row for unit 5 has the same 19 dashed fields in the same order, only built
  // the other way round.
  Lines total{"09   5"};
  for (int k = 0; k < 9; ++k) {
    total.push_back("0" + std::to_string(k) + "  ────");
    total.push_back("1" + std::to_string(k) + "  ────");
  }
  total.push_back("19  ────");
  EXPECT_EQ(test::FieldsAfter(lines, "$0  TIJ_0001.PFM", 11), total);
  // Unit 4's row in the drained table dashes field 07.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  KCV_0021.PFM", 3)[2], "07  ───");
}

}  // namespace
}  // namespace setleng
