// The engine run end to end with its report writers: a project with cut
// blocks, vertical drains, sand, every settlement method, an embankment and
// every kind of load, and one position over a clay layer without a
// LogCv-LogP curve.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/cp932.h"
#include "common/format.h"
#include "common/line_file.h"
#include "reportdata/pdt_reader.h"
#include "setleng/driver/driver.h"
#include "setleng/reports/engine_reports.h"
#include "tests/setleng/reports/report_fixture.h"
#include "tests/support/condition_file_builder.h"
#include "tests/support/recording_notices.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using test::CondSoil;
using test::Rectangle;

// Layers from the top, x 0 .. 60: A clay with triangular drains (0 .. -4),
// B sand (-4 .. -8), C clay by Mv (x 0 .. 30) beside D clay by Cc without a
// LogCv-LogP curve (x 30 .. 60), both -8 .. -12, and E non-consolidating
// (-12 .. -14). A cut block above x 0 .. 10, an embankment over x 0 .. 50
// in stage 1; a point, a line and a strip load in stage 2. Positions at
// x 5 (over C) and x 45 (over D).
test::ConditionFile Project() {
  test::ConditionFile c;
  c.cut_preload = 1;
  CondSoil a;
  a.outline = Rectangle(0, 60, 0, -4);
  a.name = "粘土A";
  a.unit_weight = 7;
  a.improvement = 1;
  a.detail = {1.2, 0.05, 2, 0.001, 3, 0.1, 0.9};
  a.elogp = {{10, 2.0}, {1000, 0.4}};
  a.cv = {{10, 200}, {100, 100}};
  CondSoil b;
  b.outline = Rectangle(0, 60, -4, -8);
  b.name = "砂B";
  b.soil_type = 1;
  b.unit_weight = 9;
  b.n_value = 15;
  b.method = 3;
  b.drainage = 1;
  CondSoil cl;
  cl.outline = Rectangle(0, 30, -8, -12);
  cl.name = "粘土C";
  cl.method = 2;
  cl.mv = {{20, 0.002}, {200, 0.0005}};
  cl.cv = {{20, 300}, {200, 180}};
  CondSoil d;
  d.outline = Rectangle(30, 60, -8, -12);
  d.name = "粘土D";
  d.method = 1;
  d.cc = 0.5;
  d.elogp = {{20, 1.5}, {200, 1.2}};
  CondSoil e;
  e.outline = Rectangle(0, 60, -12, -14);
  e.name = "固結E";
  e.method = 4;
  c.soils = {a, b, cl, d, e};
  c.cuts.push_back({Rectangle(0, 10, 1, 0), "切土", 18});
  c.embs.push_back({Rectangle(0, 50, 2, 0), "盛土", 19, 1, 0, 30});
  c.point_loads.push_back({20, 2, 50, 2, 120, 10});
  c.line_loads.push_back({25, 2, 20, 2, 120, 10});
  c.strips.push_back({35, 2, 45, 2, 10, 2, 120, 10});
  c.positions = {{"左", 5}, {"右", 45}};
  return c;
}

class EngineRunReports : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(common::WriteFileBytes(folder_.path() / "CAL_TNK.DAT", Project().Bytes()));
    setleng::EngineReports reports;
    ASSERT_EQ(setleng::run_engine(folder_.path(), notices_, reports), 0) << Notices();
  }
  Lines Report(const std::string& name) const {
    return test::ReportLines(common::ReadFileBytes(folder_.path() / name).value_or(""));
  }
  // The fields of a result table's line, from the CP932 bytes.
  std::vector<std::string> TableLine(const std::string& name, std::size_t line) const {
    const Lines lines =
        common::SplitLines(common::ReadFileBytes(folder_.path() / name).value_or(""));
    std::vector<std::string> fields;
    if (line >= lines.size()) return fields;
    std::string rest = common::FromCp932(lines[line]);
    for (std::size_t comma; (comma = rest.find(',')) != std::string::npos; rest.erase(0, comma + 1))
      fields.push_back(rest.substr(0, comma));
    fields.push_back(rest);
    return fields;
  }
  std::string Notices() const {
    std::string all;
    for (const auto& n : notices_.shown) all += n + "\n";
    return all;
  }

  test::TempFolder folder_;
  test::RecordingNotices notices_;
};

TEST_F(EngineRunReports, WritesEveryReportAndPlot) {
  for (const char* name : {"TK_DATA.PDT", "TK_DT_01.PDT", "TK_DT_02.PDT", "KT_ZUMEN.PZK",
                           "TNK_MAX.PZK", "TNK_Z_01.PZK", "TNK_Z_02.PZK", "TNJ_H_01.PZK"}) {
    EXPECT_TRUE(fs::exists(folder_.path() / name)) << name;
    if (std::string(name).ends_with(".PDT")) {
      EXPECT_NO_THROW(reportdata::ReadPdtFile(folder_.path() / name)) << name;
    }
  }
  EXPECT_FALSE(fs::exists(folder_.path() / "TNJ_H_02.PZK"));
  EXPECT_EQ(notices_.shown,
            (Lines{"LogCv-LogP曲線: 未登録の土層があります。時間曲線を作成できません。\n"
                   "（計算位置「右」(x=45.000m)）"}));
}

TEST_F(EngineRunReports, PositionUnderTheCutWithItsConsolidationPart) {
  const Lines lines = Report("TK_DT_01.PDT");
  const Lines forms = test::FormLines(lines);
  EXPECT_EQ(lines[0], "沈下算出点-No.01");
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SOU_0002.PFM", 0).back(), "08  切り土");
  EXPECT_EQ(std::count(forms.begin(), forms.end(), "$1  TNK_0000.PFM"), 2);
  EXPECT_EQ(std::count(forms.begin(), forms.end(), "$1  KCV_0000.PFM"), 2);
  // Units {A} (drains) and {C}: the table with drains, one row each.
  EXPECT_EQ(std::count(forms.begin(), forms.end(), "$0  KCV_0021.PFM"), 4);
  EXPECT_EQ(std::count(forms.begin(), forms.end(), "$R  9"), 2);
  EXPECT_EQ(forms.back(), "$0                  TNJ_H_01.PZK");
}

TEST_F(EngineRunReports, PositionWithoutCvCurveEndsAfterItsSettlementPlot) {
  const Lines lines = Report("TK_DT_02.PDT");
  EXPECT_EQ(lines.back(), "$1                  TNK_Z_02.PZK");
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SOU_0002.PFM", 0).back(), "08  粘性土");
}

TEST_F(EngineRunReports, ConditionReportListsEverythingAndTheResults) {
  const Lines lines = Report("TK_DATA.PDT");
  const Lines forms = test::FormLines(lines);
  auto count = [&](const std::string& form) {
    return std::count(forms.begin(), forms.end(), form);
  };
  EXPECT_EQ(count("$0  SJK_0002.PFM"), 6);
  EXPECT_EQ(count("$0  SJK_0005.PFM"), 1);
  EXPECT_EQ(count("$0  SJK_0010.PFM"), 3);  // A, C, D; E does not consolidate
  EXPECT_EQ(count("$0  SJK_0013.PFM"), 1);  // B
  for (const char* form : {"$0  SJK_0020.PFM", "$0  SJK_0030.PFM", "$0  SJK_0033.PFM",
                           "$0  SJK_0040.PFM", "$1                  KT_ZUMEN.PZK"}) {
    EXPECT_EQ(count(form), 1) << form;
  }

  EXPECT_EQ(test::FieldsAfter(lines, "$1  SJK_0050.PFM"), (Lines{"00  180"}));
  // Position 1 as "tnk2.csv" has it (line 4 on).
  const auto row1 = TableLine("tnk2.csv", 3);
  ASSERT_EQ(row1.size(), 5u);
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0051.PFM", 0),
            (Lines{"00  左", "01  " + common::Format("%1.3lf", std::stod(row1[1])),
                   "02  " + common::Format("%1.3lf", std::stod(row1[2])),
                   "03  " + common::Format("%1.3lf", std::stod(row1[3])), "04  " + row1[4]}));
  EXPECT_GT(std::stod(row1[3]), 0);
  // Position 2 has no time curve: its final settlement is that of
  // "tnk1.csv", its time values 0.
  const auto position2 = TableLine("tnk1.csv", 1);
  ASSERT_EQ(position2.size(), 3u);
  EXPECT_GT(std::stod(position2[2]), 0);
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0051.PFM", 1),
            (Lines{"00  右", "01  0.000", "02  0.000",
                   "03  " + common::Format("%1.3lf", std::stod(position2[2])), "04  0"}));
  EXPECT_EQ(TableLine("tnk2.csv", 4)[3], position2[2]);
}

}  // namespace
