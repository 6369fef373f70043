// Condition files that hold input which makes no sense, as a file written by
// hand or before the tables refused it may: input whose order means nothing
// gives the figures of the ordered input, worked out here by hand; every
// other slip is named to the user, and a position with no ground ends the
// run.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/line_file.h"
#include "setleng/driver/driver.h"
#include "setleng/reports/engine_reports.h"
#include "tests/setleng/driver/engine_fixture.h"
#include "tests/setleng/time/terzaghi_reference.h"
#include "tests/support/recording_notices.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using setleng::test_time::ReferenceStage;
using test::ConditionFile;
using test::CondSoil;
using test::CondStrip;

// 10 m of clay (x 0 .. 100, y 0 .. -10, one sublayer, gamma' 8 kN/m3) with
// the e-LogP curve (10 kN/m2, 2.0) (100, 1.5), Cv 100 cm2/day, drained on
// both faces; a 50 kN/m2 strip on x 40 .. 60 loaded at once on day 0; the
// position at x 50.
ConditionFile SmallSection() {
  ConditionFile c;
  CondSoil clay;
  clay.outline = test::Rectangle(0, 100, 0, -10);
  clay.name = "粘土";
  clay.unit_weight = 8;
  clay.cc = 0.5;
  clay.method = 0;
  clay.elogp = {{10, 2.0}, {100, 1.5}};
  clay.mv = {{10, 0.004}, {100, 0.001}};
  clay.cv = {{40, 100}};
  c.soils.push_back(clay);
  c.strips.push_back({40, 0, 60, 0, 50, 1, 0, 0});
  c.positions.push_back({"中央", 50});
  return c;
}

double Round(double v, double unit) {
  return std::round(v / unit) * unit;
}

// Stress increase (kN/m2) at depth z below the middle of a strip of width
// 2b and intensity q: q / pi (alpha + sin alpha), alpha = 2 atan(b / z).
double StripCentreStress(double q, double b, double z) {
  const double alpha = 2 * std::atan(b / z);
  return q / std::acos(-1.0) * (alpha + std::sin(alpha));
}

// The same at depth z below one edge of a strip of width w: alpha =
// atan(w / z), and the angle to the far edge is alpha as well.
double StripEdgeStress(double q, double w, double z) {
  const double alpha = std::atan(w / z);
  return q / std::acos(-1.0) * (alpha + std::sin(alpha) * std::cos(alpha));
}

// e on the line through (10, 2.0) and (100, 1.5), held at 1.5 beyond 100.
double VoidRatio(double p) {
  if (p >= 100) return 1.5;
  return 2.0 - 0.5 * std::log10(p / 10);
}

// Settlement (m) of the 10 m layer from P0 = 40 kN/m2 (4 m of 8 kN/m3
// above its middle) under a stress increase ds, with the engine's
// roundings: e to 0.001, strain to 0.0001, settlement to 0.001 m.
double LayerSettlement(double ds) {
  const double e0 = Round(VoidRatio(40), 0.001);
  const double e1 = Round(VoidRatio(40 + ds), 0.001);
  return Round(10 * Round((e0 - e1) / (1 + e0), 0.0001), 0.001);
}

// Cv 0.01 m2/day, drainage length 5 m (half the layer).
ReferenceStage Stage(int start, double settlement) {
  return {start, 0, 0.01, 5, settlement};
}

struct Figures {
  double final_settlement = 0;  // m
  int day90 = 0;
  double at_leave_day = 0;  // m
  double residual = 0;      // m
};

Figures OneStage() {
  const double s = LayerSettlement(StripCentreStress(50, 10, 5));
  return {s, setleng::test_time::reference_day({Stage(0, s)}, 0.9 * s, 1, 100000),
          setleng::test_time::reference_settlement({Stage(0, s)}, 180),
          s - setleng::test_time::reference_settlement({Stage(0, s)}, 180)};
}

// A second stage of 30 kN/m2 on x 50 .. 70 from day 100; its pressure
// passes the curve's last point and the void ratio is held there.
Figures TwoStages() {
  const double first = LayerSettlement(StripCentreStress(50, 10, 5));
  const double both = LayerSettlement(StripCentreStress(50, 10, 5) + StripEdgeStress(30, 20, 5));
  const std::vector<ReferenceStage> stages = {Stage(0, first), Stage(100, both - first)};
  const double at = setleng::test_time::reference_settlement(stages, 180);
  return {both, setleng::test_time::reference_day(stages, 0.9 * both, 1, 100000), at, both - at};
}

struct Outcome {
  int code = -1;
  std::vector<std::string> notices;
  fs::path folder;
};

class InputChecks : public testing::Test {
 protected:
  Outcome RunEngine(const ConditionFile& condition, int threads = 1) {
    folders_.push_back(std::make_unique<test::TempFolder>());
    Outcome run;
    run.folder = folders_.back()->path();
    EXPECT_TRUE(test::WriteCondition(run.folder, condition));
    test::RecordingNotices notices;
    setleng::EngineReports reports;
    run.code = setleng::run_engine(run.folder, notices, reports, threads);
    run.notices = notices.shown;
    return run;
  }

 private:
  std::vector<std::unique_ptr<test::TempFolder>> folders_;
};

// Every file the run left, by name, but the condition file; the time stamp
// (line 2) of a report data file is left out.
std::map<std::string, std::string> Outputs(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name == "CAL_TNK.DAT") continue;
    std::string bytes = common::ReadFileBytes(entry.path()).value_or("");
    if (name.ends_with(".PDT")) {
      const std::size_t first = bytes.find('\n');
      const std::size_t second = bytes.find('\n', first + 1);
      if (first != std::string::npos && second != std::string::npos)
        bytes.erase(first + 1, second - first);
    }
    files[name] = bytes;
  }
  return files;
}

struct OrderCase {
  const char* what;
  std::function<void(ConditionFile&)> typed;    // as the slip was typed
  std::function<void(ConditionFile&)> ordered;  // the same input in order
  Figures (*figures)();
};

const OrderCase kOrderCases[] = {
    {"the strip's two x typed right to left",
     [](ConditionFile& c) { c.strips[0] = {60, 0, 40, 0, 50, 1, 0, 0}; }, [](ConditionFile&) {},
     OneStage},
    {"the e-LogP points typed from the high pressure down",
     [](ConditionFile& c) {
       c.soils[0].elogp = {{100, 1.5}, {10, 2.0}};
     },
     [](ConditionFile&) {}, OneStage},
    {"a second-stage strip typed right to left",
     [](ConditionFile& c) {
       c.strips.push_back({70, 0, 50, 0, 30, 2, 100, 0});
     },
     [](ConditionFile& c) {
       c.strips.push_back({50, 0, 70, 0, 30, 2, 100, 0});
     },
     TwoStages},
    {"the LogMv-LogP points typed from the high pressure down",
     [](ConditionFile& c) {
       c.soils[0].method = 2;
       c.soils[0].mv = {{100, 0.001}, {10, 0.004}};
     },
     [](ConditionFile& c) { c.soils[0].method = 2; }, nullptr},
    {"the LogCv-LogP points typed from the high pressure down",
     [](ConditionFile& c) {
       c.soils[0].cv = {{100, 50}, {10, 200}};
     },
     [](ConditionFile& c) {
       c.soils[0].cv = {{10, 200}, {100, 50}};
     },
     nullptr},
};

// The slip gives the ordered input's every output to the byte, and those
// are the figures worked out by hand where the case has them.
TEST_F(InputChecks, InputInAnyOrderGivesTheOrderedInputsFigures) {
  for (const OrderCase& k : kOrderCases) {
    SCOPED_TRACE(k.what);
    ConditionFile typed = SmallSection();
    k.typed(typed);
    ConditionFile ordered = SmallSection();
    k.ordered(ordered);
    const Outcome slip = RunEngine(typed);
    const Outcome sound = RunEngine(ordered);
    ASSERT_EQ(slip.code, 0);
    ASSERT_EQ(sound.code, 0);
    EXPECT_EQ(slip.notices, sound.notices);
    const auto slip_files = Outputs(slip.folder);
    const auto sound_files = Outputs(sound.folder);
    ASSERT_EQ(slip_files.size(), sound_files.size());
    for (const auto& [name, bytes] : slip_files) {
      const auto same = sound_files.find(name);
      ASSERT_NE(same, sound_files.end()) << name;
      EXPECT_TRUE(bytes == same->second) << name;
    }
    if (k.figures == nullptr) continue;

    const Figures f = k.figures();
    const auto positions = test::ReadTable(slip.folder / "tnk1.csv");
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_EQ(test::Number(positions[0][1]), 0);  // ground level
    EXPECT_NEAR(test::Number(positions[0][2]), f.final_settlement, 1e-9);
    const auto times = test::ReadTable(slip.folder / "tnk2.csv");
    ASSERT_EQ(times.size(), 4u);
    EXPECT_NEAR(test::Number(times[3][1]), f.at_leave_day, 1e-6);
    EXPECT_NEAR(test::Number(times[3][2]), f.residual, 1e-6);
    EXPECT_NEAR(test::Number(times[3][3]), f.final_settlement, 1e-9);
    EXPECT_EQ(test::Number(times[3][4]), f.day90);
  }
}

// The hand figures are those the independent calculation gave.
TEST(InputChecksFigures, TheSmallSectionsFigures) {
  EXPECT_NEAR(OneStage().final_settlement, 0.634, 1e-12);
  EXPECT_EQ(OneStage().day90, 2121);
  EXPECT_NEAR(TwoStages().final_settlement, 0.737, 1e-12);
  EXPECT_EQ(TwoStages().day90, 2135);
}

// A leave period of 0 days or less is worked out on its own day: nothing
// has settled yet and the whole final settlement is still to come.
TEST_F(InputChecks, ALeavePeriodOfNoDaysLeavesTheWholeSettlementToCome) {
  for (const int days : {0, -5}) {
    SCOPED_TRACE(days);
    ConditionFile c = SmallSection();
    c.leave_days = days;
    const Outcome run = RunEngine(c);
    ASSERT_EQ(run.code, 0);
    const auto times = test::ReadTable(run.folder / "tnk2.csv");
    ASSERT_EQ(times.size(), 4u);
    EXPECT_EQ(test::Number(times[1][0]), days);
    EXPECT_EQ(test::Number(times[3][1]), 0);
    EXPECT_NEAR(test::Number(times[3][2]), OneStage().final_settlement, 1e-9);
    EXPECT_NEAR(test::Number(times[3][3]), OneStage().final_settlement, 1e-9);
  }
}

struct NoticeCase {
  const char* what;
  std::function<void(ConditionFile&)> slip;
  int code;                            // exit code of the run
  std::vector<std::string> fragments;  // one notice holds them all, in order
};

const NoticeCase kNoticeCases[] = {
    {"e rising with pressure",
     [](ConditionFile& c) {
       c.soils[0].elogp = {{10, 1.5}, {100, 2.0}};
     },
     0,
     {"沈下量計算注意: S1のe-logP曲線で、圧力が増えると間隙比eが大きくなっています",
      "P=10.000kN/m2でe=1.500、P=100.000kN/m2でe=2.000"}},
    {"an e left blank",
     [](ConditionFile& c) {
       c.soils[0].elogp = {{10, 2.0}, {100, 0}};
     },
     0,
     {"沈下量計算注意: S1のe-logP曲線の間隙比eが0以下です（P=100.000kN/m2でe=0.000）。",
      "P=10.000kN/m2以上の圧力では、沈下量が正しく求まりません。"}},
    {"no pressure above 0: every pressure read lies past the last point",
     [](ConditionFile& c) {
       c.soils[0].elogp = {{-10, 2.0}, {0, 1.5}};
     },
     0,
     // P1 = P0 + the strip's stress at the layer's middle = 40 + 47.974.
     {"沈下量計算注意: S1の圧力（最大P=87.974kN/m2）がe-logP曲線の最後の点（P=0.000kN/m2）を"
      "超えています。\n最後の点より大きな圧力では最後の点の値のまま計算します。"}},
    {"a one-point Mv of 0",
     [](ConditionFile& c) {
       c.soils[0].method = 2;
       c.soils[0].mv = {{0, 0}};
     },
     0,
     {"S1のLogMv-LogP曲線のMvが0以下です（P=0.000kN/m2でMv=0.000000m2/kN）。",
      "このまま計算しますが、沈下量が0または負になります。"}},
    {"a negative Cc",
     [](ConditionFile& c) {
       c.soils[0].method = 1;
       c.soils[0].cc = -0.5;
     },
     0,
     {"沈下量計算注意: S1の圧縮指数Ccが0以下（-0.500）です"}},
    {"a negative Mv",
     [](ConditionFile& c) {
       c.soils[0].method = 2;
       c.soils[0].mv = {{10, 0.004}, {100, -0.001}};
     },
     0,
     {"沈下量計算注意: S1のLogMv-LogP曲線のMvが0以下です（P=100.000kN/m2でMv=-0.001000m2/kN）。",
      "P=10.000kN/m2以上の圧力では、沈下量が0または負になります。"}},
    {"a blank soil unit weight",
     [](ConditionFile& c) { c.soils[0].unit_weight = 0; },
     0,
     {"沈下量計算注意: S1の単位体積重量γ'が0以下（0.000kN/m3）です"}},
    {"a negative embankment unit weight",
     [](ConditionFile& c) {
       c.strips.clear();
       c.embs.push_back({test::Rectangle(40, 60, 2, 0), "盛土", -18, 1, 0, 0});
     },
     0,
     {"沈下量計算注意: M1の単位体積重量γが0以下（-18.000kN/m3）です"}},
    {"a leave period of 0 days",
     [](ConditionFile& c) { c.leave_days = 0; },
     0,
     {"放置期間注意: 放置期間が0日以下（0日）です"}},
    {"a load beyond the e-LogP curve's last pressure",
     [](ConditionFile& c) { c.strips[0].value = 100; },
     0,
     // P1 = 40 + 2 * 47.974 (twice the strip's load).
     {"沈下量計算注意: S1の圧力（最大P=135.948kN/m2）がe-logP曲線の最後の点（P=100.000kN/m2）"
      "を超えています。\n最後の点より大きな圧力では最後の点の値のまま計算します。\n"
      "（計算位置「中央」(x=50.000m)）"}},
    {"a later stage beyond the curve's last pressure: its pressure, not the first stage's",
     [](ConditionFile& c) {
       c.strips.push_back({70, 0, 50, 0, 30, 2, 100, 0});
     },
     0,
     // Stage 1 reads 40 + 47.974 = 87.974; stage 2 adds 30 kN/m2 on x 50 ..
     // 70, 14.908 kN/m2 below its edge: 102.882.
     {"S1の圧力（最大P=102.882kN/m2）がe-logP曲線の最後の点（P=100.000kN/m2）",
      "（計算位置「中央」(x=50.000m)）"}},
    {"a load beyond the LogMv-LogP curve's last pressure",
     [](ConditionFile& c) {
       c.soils[0].method = 2;
       c.soils[0].mv = {{10, 0.004}, {50, 0.002}};
     },
     0,
     // Mv is read at P0' + dsigma / 2 = 40 + 47.974 / 2.
     {"S1の圧力（最大P=63.987kN/m2）がLogMv-LogP曲線の最後の点（P=50.000kN/m2）を超えています"}},
    {"a B.K.Hough layer beyond its sand curve's last pressure",
     [](ConditionFile& c) {
       c.soils[0].soil_type = 1;
       c.soils[0].method = 3;
       c.soils[0].n_value = 60;
       c.hough[4] = {{10, 0.5}, {50, 0.48}};
     },
     0,
     // P1 = 40 + 47.974.
     {"沈下量計算注意: "
      "S1の圧力（最大P=87.974kN/m2）が砂層のe-LogP曲線（N>50）の最後の点（P=50.000kN/m2）を"
      "超えています。",
      "（計算位置「中央」(x=50.000m)）"}},
    {"a DeBeer layer without an N value, in a box of its own",
     [](ConditionFile& c) {
       c.soils[0].soil_type = 1;
       c.soils[0].method = 5;
       c.soils[0].n_value = 0;
     },
     0,
     {"DeBeer法注意: S1のN値が0以下のため、DeBeer法の沈下量を0とします。\n"
      "（計算位置「中央」(x=50.000m)）"}},
    {"a Cc layer without overburden, with the weight that makes it",
     [](ConditionFile& c) {
       c.soils[0].method = 1;
       c.soils[0].unit_weight = 0;
     },
     0,
     {"沈下量計算注意: S1の単位体積重量γ'が0以下（0.000kN/m3）です。",
      "\n\nS1の初期土被り圧が0以下のため、Cc法の沈下量を0とします。\n"
      "（計算位置「中央」(x=50.000m)）"}},
    {"a position left of the section",
     [](ConditionFile& c) { c.positions[0].x = -10; },
     1,
     {"error: 計算位置「中央」(x=-10.000m)は土層の範囲（x=0.000～100.000m）の外にあるため"}},
    {"a position in a gap between the soil blocks",
     [](ConditionFile& c) {
       c.soils.push_back(c.soils[0]);
       c.soils[0].outline = test::Rectangle(0, 45, 0, -10);
       c.soils[1].outline = test::Rectangle(55, 100, 0, -10);
     },
     1,
     {"error: 計算位置「中央」(x=50.000m)の鉛直断面に土層がないため"}},
};

// Each slip gives one notice naming what is wrong; the run goes on with the
// figures as the input stands, or ends with exit code 1 and no result table
// where there is nothing to compute.
TEST_F(InputChecks, EachSlipIsNamed) {
  const Outcome sound = RunEngine(SmallSection());
  EXPECT_EQ(sound.code, 0);
  EXPECT_TRUE(sound.notices.empty());
  for (const NoticeCase& k : kNoticeCases) {
    SCOPED_TRACE(k.what);
    ConditionFile c = SmallSection();
    k.slip(c);
    const Outcome run = RunEngine(c);
    EXPECT_EQ(run.code, k.code);
    ASSERT_EQ(run.notices.size(), 1u) << testing::PrintToString(run.notices);
    std::size_t at = 0;
    for (const std::string& fragment : k.fragments) {
      at = run.notices[0].find(fragment, at);
      EXPECT_NE(at, std::string::npos) << fragment << "\nin " << run.notices[0];
    }
    const bool tables = fs::exists(run.folder / "tnk1.csv");
    EXPECT_EQ(tables, k.code == 0);
    if (!tables) continue;
    for (const auto& row : test::ReadTable(run.folder / "tnk1.csv"))
      EXPECT_GT(test::Number(row[1]), -9999);
  }
}

// Input the tables accept as it stands gives no notice and its own
// figures: a curve of one point is a constant whatever its pressure, a
// point that no pressure reads is no cause (at a pressure of 0 or below, or
// with a Cv of 0), and a weight that no calculation uses may be left blank
// (0).
struct SoundCase {
  const char* what;
  std::function<void(ConditionFile&)> input;
  double final_settlement;  // m, worked out by hand
  int day90;                // consolidation does not depend on the settlement's size
};

// Mv 0.0005 m2/kN held at every pressure: S = H Mv dP with dP the strip's
// stress at the layer's middle, 47.97 kN/m2: 10 * 0.0005 * 47.97 = 0.240 m.
double OnePointMvSettlement() {
  return Round(10 * 0.0005 * Round(StripCentreStress(50, 10, 5), 0.0001), 0.001);
}

const SoundCase kSoundCases[] = {
    {"a one-point Cv curve at P = 0",
     [](ConditionFile& c) {
       c.soils[0].cv = {{0, 100}};
     },
     OneStage().final_settlement, OneStage().day90},
    {"a one-point Mv curve at P = 0",
     [](ConditionFile& c) {
       c.soils[0].method = 2;
       c.soils[0].mv = {{0, 0.0005}};
     },
     OnePointMvSettlement(), OneStage().day90},
    {"a non-consolidating bottom layer without weight",
     [](ConditionFile& c) {
       CondSoil bottom = c.soils[0];
       bottom.outline = test::Rectangle(0, 100, -10, -20);
       bottom.method = 4;
       bottom.unit_weight = 0;
       c.soils.push_back(bottom);
     },
     OneStage().final_settlement, OneStage().day90},
    {"an e-LogP curve whose first pressure is 0, read by no pressure (40 and 87.974 kN/m2)",
     [](ConditionFile& c) {
       c.soils[0].elogp = {{0, 2.5}, {10, 2.0}, {100, 1.5}};
     },
     OneStage().final_settlement, OneStage().day90},
    {"an e-LogP point at a pressure below 0, read by no pressure",
     [](ConditionFile& c) {
       c.soils[0].elogp = {{10, 2.0}, {100, 1.5}, {-5, 2.2}};
     },
     OneStage().final_settlement, OneStage().day90},
    {"a LogCv-LogP curve from P = 0, read at 63.987 kN/m2 only, where Cv is 100",
     [](ConditionFile& c) {
       c.soils[0].cv = {{0, 300}, {10, 100}, {100, 100}};
     },
     OneStage().final_settlement, OneStage().day90},
    {"a Cv of 0 at a pressure no position reads: Cv 100 at 63.987 kN/m2",
     [](ConditionFile& c) {
       c.soils[0].cv = {{10, 100}, {100, 100}, {200, 0}};
     },
     OneStage().final_settlement, OneStage().day90},
};

TEST_F(InputChecks, SoundInputRunsWithoutNoticeAndGivesItsFigures) {
  EXPECT_NEAR(OnePointMvSettlement(), 0.240, 1e-12);
  for (const SoundCase& k : kSoundCases) {
    SCOPED_TRACE(k.what);
    ConditionFile c = SmallSection();
    k.input(c);
    const Outcome run = RunEngine(c);
    ASSERT_EQ(run.code, 0);
    EXPECT_EQ(run.notices, std::vector<std::string>{});
    const auto times = test::ReadTable(run.folder / "tnk2.csv");
    ASSERT_EQ(times.size(), 4u);
    EXPECT_NEAR(test::Number(times[3][3]), k.final_settlement, 1e-9);
    EXPECT_EQ(test::Number(times[3][4]), k.day90);
  }
}

// A soil layer's weight of 0 is named where it enters an overburden that a
// calculation reads: its own layer's, or a layer's below it, at a position
// or only in the profile.
TEST_F(InputChecks, AWeightOfNoneIsNamedWhereACalculationUsesIt) {
  struct Case {
    const char* what;
    double left, right, top, bottom;  // the weightless second layer, m
    int soil_type;
    int method;
    int sand_immediate;
    bool named;
  };
  const Case cases[] = {
      {"non-consolidating, below", 0, 100, -10, -20, 0, 4, 1, false},
      {"consolidating, below", 0, 100, -10, -20, 0, 0, 1, true},
      {"non-consolidating, on top of the clay", 0, 100, 2, 0, 0, 4, 1, true},
      {"non-consolidating, on top of the clay away from every position", 80, 100, 2, 0, 0, 4, 1,
       true},
      {"B.K.Hough sand below, settling at once", 0, 100, -10, -20, 1, 3, 1, true},
      {"B.K.Hough sand below, without immediate settlement", 0, 100, -10, -20, 1, 3, 0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ConditionFile c = SmallSection();
    c.sand_immediate = k.sand_immediate;
    CondSoil layer = c.soils[0];
    layer.outline = test::Rectangle(k.left, k.right, k.top, k.bottom);
    layer.soil_type = k.soil_type;
    layer.method = k.method;
    layer.unit_weight = 0;
    c.soils.push_back(layer);
    const Outcome run = RunEngine(c);
    ASSERT_EQ(run.code, 0);
    const bool named = !run.notices.empty() &&
                       run.notices[0].find("S2の単位体積重量γ'が0以下") != std::string::npos;
    EXPECT_EQ(named, k.named) << testing::PrintToString(run.notices);
  }
}

// A curve read where no figure follows from it ends the run by name, with
// exit code 1 and no output: a pressure between a point at P <= 0 and the
// next (a log scale has no 0; the lookup would give the next point's value
// all the way down), at a position or only in the profile, and a Cv of 0 or
// below that a position reads. On one thread or several alike.
TEST_F(InputChecks, ACurveReadWhereNoFigureFollowsEndsTheRunByName) {
  // P0' = 8 kN/m3 * 5 m = 40 kN/m2, P1 = 40 + 47.974 (the strip's stress
  // at the layer's middle, 5 m below its centre), Mv and Cv read at
  // 40 + 47.974 / 2 = 63.987 kN/m2.
  const std::string at_position = "error: 計算位置「中央」(x=50.000m)の1段目で、S1の";
  const std::string ends =
      "0以下の圧力は対数目盛にとれないため、この間の値は求まりません。計算を終了します。\n";
  struct Case {
    const char* what;
    std::function<void(ConditionFile&)> input;
    std::string message;
  };
  const Case cases[] = {
      {"e-LogP from P = 0",
       [](ConditionFile& c) {
         c.soils[0].elogp = {{0, 2.5}, {100, 1.5}};
       },
       at_position +
           "e-logP曲線を圧力P=40.000kN/m2で読みますが、この圧力は圧力が0以下の点"
           "（P=0.000kN/m2でe=2.500）と次の点（P=100.000kN/m2）の間にあります。" +
           ends + "e-logP曲線の圧力Pには0より大きな値を入力してください。"},
      {"LogCv-LogP from P = 0",
       [](ConditionFile& c) {
         c.soils[0].cv = {{0, 100}, {100, 50}};
       },
       at_position +
           "LogCv-LogP曲線を圧力P=63.987kN/m2で読みますが、この圧力は圧力が0以下の点"
           "（P=0.000kN/m2でCv=100.000cm2/日）と次の点（P=100.000kN/m2）の間にあります。" +
           ends + "LogCv-LogP曲線の圧力Pには0より大きな値を入力してください。"},
      {"LogMv-LogP from a pressure below 0",
       [](ConditionFile& c) {
         c.soils[0].method = 2;
         c.soils[0].mv = {{-20, 0.004}, {100, 0.001}};
       },
       at_position +
           "LogMv-LogP曲線を圧力P=63.987kN/m2で読みますが、この圧力は圧力が0以下の点"
           "（P=-20.000kN/m2でMv=0.004000m2/kN）と次の点（P=100.000kN/m2）の間にあります。" +
           ends + "LogMv-LogP曲線の圧力Pには0より大きな値を入力してください。"},
      {"a sand curve from P = 0",
       [](ConditionFile& c) {
         c.soils[0].soil_type = 1;
         c.soils[0].method = 3;
         c.soils[0].n_value = 60;
         c.hough[4] = {{0, 1.0}, {100, 0.8}};
       },
       at_position +
           "砂層のe-LogP曲線（N>50）を圧力P=40.000kN/m2で読みますが、この圧力は圧力が0以下の点"
           "（P=0.000kN/m2でe=1.000）と次の点（P=100.000kN/m2）の間にあります。" +
           ends + "砂層のe-LogP曲線（N>50）の圧力Pには0より大きな値を入力してください。"},
      {"only the profile reads it: a 2 m layer S2 on x 100 .. 110 (P0' = 8) under a second "
       "strip, first crossed by the profile at x = 110 * 0.001 * 910",
       [](ConditionFile& c) {
         CondSoil thin = c.soils[0];
         thin.outline = test::Rectangle(100, 110, 0, -2);
         thin.elogp = {{0, 2.5}, {10, 2.0}, {100, 1.5}};
         c.soils.push_back(thin);
         c.strips.push_back({100, 0, 110, 0, 50, 1, 0, 0});
       },
       "error: 沈下量分布の計算（x=100.100m）で、S2のe-logP曲線を圧力P=8.000kN/m2で読みますが、"
       "この圧力は圧力が0以下の点（P=0.000kN/m2でe=2.500）と次の点（P=10.000kN/m2）の間に"
       "あります。" +
           ends + "e-logP曲線の圧力Pには0より大きな値を入力してください。"},
      {"a Cv of -100 read between two points",
       [](ConditionFile& c) {
         c.soils[0].cv = {{10, 100}, {100, -100}};
       },
       "error: S1のLogCv-LogP曲線のCvが0以下です（P=100.000kN/m2でCv=-100.000cm2/日）。"
       "P=10.000kN/m2以上の圧力では、圧密日数が求まらないため、計算を終了します。"},
      {"a Cv of 0 between two points",
       [](ConditionFile& c) {
         c.soils[0].cv = {{10, 200}, {30, 0}, {100, 50}};
       },
       "error: S1のLogCv-LogP曲線のCvが0以下です（P=30.000kN/m2でCv=0.000cm2/日）。"
       "P=10.000～100.000kN/m2の圧力では、圧密日数が求まらないため、計算を終了します。"},
      {"a one-point Cv of -100, a constant at every pressure",
       [](ConditionFile& c) {
         c.soils[0].cv = {{0, -100}};
       },
       "error: S1のLogCv-LogP曲線のCvが0以下です（P=0.000kN/m2でCv=-100.000cm2/日）。"
       "圧密日数が求まらないため、計算を終了します。"},
  };
  for (const Case& k : cases) {
    for (const int threads : {1, 8}) {
      SCOPED_TRACE(testing::Message() << k.what << ", threads " << threads);
      ConditionFile c = SmallSection();
      k.input(c);
      test::TempFolder folder;
      const test::EngineOutcome run = test::RunWithReports(folder.path(), c, threads);
      EXPECT_EQ(run.code, 1);
      EXPECT_EQ(run.notices, std::vector<std::string>{k.message});
      EXPECT_EQ(run.files, std::vector<std::string>{"CAL_TNK.DAT"});
    }
  }
}

// The curve's end is named once, with the positions it concerns in their
// order, whether the positions are computed on one thread or on several.
TEST_F(InputChecks, EachPositionTellsTheCurvesEndOnceInItsOrder) {
  ConditionFile c = SmallSection();
  c.strips[0].value = 100;
  c.strips.push_back({40, 0, 60, 0, 10, 2, 100, 0});
  c.positions.push_back({"端", 45});
  const Outcome one = RunEngine(c, 1);
  ASSERT_EQ(one.code, 0);
  ASSERT_EQ(one.notices.size(), 1u);
  EXPECT_NE(one.notices[0].find("（計算位置「中央」(x=50.000m)、「端」(x=45.000m)の2か所）"),
            std::string::npos)
      << one.notices[0];
  EXPECT_EQ(RunEngine(c, 2).notices, one.notices);
}

// 40 positions along a section whose e-LogP curve ends at 60 kN/m2: the 22
// under the wide strip (x 1 .. 22, P1 about 40 + 50 kN/m2) pass its end,
// the 18 far from it (x 80 .. 97, well below 1 kN/m2 of stress) do not.
// One box names the curve once, with the first three positions and the
// count.
ConditionFile FortyPositions() {
  ConditionFile c = SmallSection();
  c.soils[0].elogp = {{10, 2.0}, {60, 1.6}};
  c.strips[0] = {-100, 0, 50, 0, 50, 1, 0, 0};
  c.positions.clear();
  for (int k = 1; k <= 22; ++k) c.positions.push_back({std::to_string(k), 1.0 * k});
  for (int k = 80; k <= 97; ++k) c.positions.push_back({std::to_string(k), 1.0 * k});
  return c;
}

// The greatest pressure, P1 = 40 + the strip's stress at 5 m depth, is read
// at x = 1, the position nearest the strip's middle (x = -25).
const std::string kFortyPositionsNotice =
    "沈下量計算注意: S1の圧力（最大P=" +
    common::Format("%1.3lf", 40 + test::StripStress(50, -100, 50, 1, 5)) +
    "kN/m2）がe-logP曲線の最後の点（P=60.000kN/m2）を超えています。\n"
    "最後の点より大きな圧力では最後の点の値のまま計算します。\n"
    "（計算位置「1」(x=1.000m)、「2」(x=2.000m)、「3」(x=3.000m)ほか、全22か所）";

TEST_F(InputChecks, FortyPositionsPastACurvesEndShowOneBox) {
  for (const int threads : {1, 8}) {
    SCOPED_TRACE(threads);
    const Outcome run = RunEngine(FortyPositions(), threads);
    ASSERT_EQ(run.code, 0);
    EXPECT_EQ(run.notices, std::vector<std::string>{kFortyPositionsNotice});
  }
  // A DeBeer layer without an N value below the clay keeps a box of its
  // own, after the first.
  ConditionFile c = FortyPositions();
  CondSoil sand = c.soils[0];
  sand.outline = test::Rectangle(0, 100, -10, -14);
  sand.soil_type = 1;
  sand.method = 5;
  sand.n_value = 0;
  c.soils.push_back(sand);
  const Outcome run = RunEngine(c, 8);
  ASSERT_EQ(run.code, 0);
  ASSERT_EQ(run.notices.size(), 2u);
  EXPECT_EQ(run.notices[0], kFortyPositionsNotice);
  EXPECT_EQ(run.notices[1],
            "DeBeer法注意: S2のN値が0以下のため、DeBeer法の沈下量を0とします。\n"
            "（計算位置「1」(x=1.000m)、「2」(x=2.000m)、「3」(x=3.000m)ほか、全40か所）");
}

}  // namespace
