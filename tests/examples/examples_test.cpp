// The example projects of examples/ as a newcomer opens them: each read by
// its program's own reader and calculated, the section by the built engine
// from the condition file the section editor writes, the observations by
// the hyperbolic fit. The results are checked against estimates worked out
// by hand from the projects' data.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "brelpred/core/data_file.h"
#include "brelpred/core/prediction.h"
#include "exchange/exchanged_files.h"
#include "kosmcalc/model/calc_condition_file.h"
#include "kosmcalc/model/program_files.h"
#include "kosmcalc/model/project.h"
#include "kosmcalc/model/project_file.h"
#include "tests/setleng/driver/engine_fixture.h"
#include "tests/support/run_program.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kExamples = SUITE_EXAMPLES;
const fs::path kProgramDir = SUITE_PROGRAM_DIR;

// "embankment.KSM": a clay layer 10 m thick (0 to -10 m, effective unit
// weight 6 kN/m3, drained on both faces) under an embankment of 19 kN/m3,
// 2 m built over days 0-30 (base 15-45 m, top 20-40 m) and 2 m more over
// days 90-120 (top 24-36 m); vertical drains in a triangular pattern
// (spacing 1.2 m, diameter 0.05 m, Ch = 1.5 Cv). The clay's curves, P in
// kN/m2: e 2.60, 2.50, 2.33, 2.10, 1.85, 1.58 at 10, 20, 40, 80, 160, 320;
// Cv 150, 120, 100, 80 cm2/day at 10, 40, 100, 320. Positions: the crest at
// 30 m, the lower slope at 42 m, outside the toe at 52 m.
//
// Final settlement at the crest, the layer as one at its middle (p0 =
// 6 x 5 = 30 kN/m2) under the embankment's whole weight (4 x 19 = 76):
//   e(30) = 2.50 - 0.17 log2(30/20) = 2.401, e(106) = 2.10 - 0.25
//   log2(106/80) = 1.999, S = 10 x 0.402 / 3.401 = 1.18 m.
// The upper 2 m are only 12 m wide at the top, so at depth they add less
// than their weight: the crest settles a little less than 1.18 m.
//
// Days to 90 % at the crest: stage 1 alone takes e to e(68) = 2.154, so
// stage 2 gives 0.155 / 0.402 = 39 % of the settlement. Drains: de = 1.05 x
// 1.2 = 1.26 m, n = 25.2, F(n) = ln n - 0.75 = 2.48; Cv at
// sqrt(30 x 106) = 56 kN/m2 is 113 cm2/day, so Ch = 0.0169 m2/day. Each
// stage counts from the middle of its loading (days 15 and 105); by day
// 145 stage 1 is 99 % done, stage 2 needs Uh = 0.76 (less with the little
// the vertical drainage adds): Th = F ln(1 / 0.24) / 8 = 0.44, t = 0.44 x
// 1.26^2 / 0.0169 = 41 days after day 105, about day 145. Without the
// drains it would take some 1,900 days (Tv 0.848, drainage path 5 m).
TEST(ExampleSection, OpensAndCalculatesWithItsDrains) {
  test::TempFolder folder;
  kosmcalc::model::ProgramFiles files;
  files.AppDir = kProgramDir;
  test::ScriptedMessageBox messages;
  auto project = std::make_unique<kosmcalc::model::Project>();
  ASSERT_TRUE(kosmcalc::model::ReadProjectFile(*project, files, (kExamples / "embankment").string(),
                                               messages));
  ASSERT_EQ(kosmcalc::model::WriteCalcCondition(*project, folder.path(), messages), 0);
  EXPECT_TRUE(messages.lines.empty()) << messages.lines.front();
  ASSERT_EQ(test::RunProgram(kProgramDir / "SETLENG", {}, folder.path()), 0);

  // After a short head, per position: name, settlement at the leave period,
  // residual, final settlement (m), days to 90 %.
  const auto rows = test::ReadTable(folder.path() / exchange::kTimeResultTable);
  ASSERT_EQ(rows.size(), 6u);
  double final_settlement[3];
  for (int p = 0; p < 3; ++p) {
    ASSERT_EQ(rows[3 + p].size(), 5u);
    final_settlement[p] = std::stod(rows[3 + p][3]);
  }
  const double crest = final_settlement[0], slope = final_settlement[1],
               outside = final_settlement[2];
  EXPECT_GT(crest, 1.06);
  EXPECT_LT(crest, 1.18);
  EXPECT_GT(slope, 0.1 * crest);
  EXPECT_LT(slope, crest);
  EXPECT_GT(outside, 0.0);
  EXPECT_LT(outside, 0.1);
  const double crest_days = std::stod(rows[3][4]);
  EXPECT_GT(crest_days, 130);
  EXPECT_LT(crest_days, 160);
}

// "embankment.brl": two settlement plates of the same embankment, read from
// day 0 (2024-04-01) to day 365; the fit window is records 9 to 18, from
// the end of the filling (day 120). Hand fit through the window's first
// point (t0, s0) and two later ones, y = (t - t0) / (s - s0), Sf = s0 + 1/beta:
//   S-1: s0 = 0.550; day 135 0.668 gives y = 15 / 0.118 = 127.1, day 365
//        0.999 gives 245 / 0.449 = 545.7; beta = 418.6 / 230 = 1.820,
//        Sf = 0.550 + 0.549 = 1.099 m.
//   S-2: s0 = 0.290; day 135 0.355 gives 15 / 0.065 = 230.8, day 365 0.529
//        gives 245 / 0.239 = 1025.1; beta = 794.3 / 230 = 3.454,
//        Sf = 0.290 + 0.290 = 0.580 m.
TEST(ExamplePrediction, OpensAndFitsEachStation) {
  brelpred::ProjectData data;
  const auto error = brelpred::ReadDataFile(data, kExamples / "embankment.brl");
  ASSERT_FALSE(error) << error->what << " at line " << error->line;
  ASSERT_EQ(data.StationCount, 2);

  struct Expected {
    double beta;
    double final_settlement;
  };
  const Expected expected[] = {{1.820, 1.099}, {3.454, 0.580}};
  for (int s = 1; s <= 2; ++s) {
    SCOPED_TRACE(s);
    brelpred::StationRec& station = data.Station[s];
    const brelpred::FitOutcome outcome = brelpred::CalcPrediction(station, SettingsOf(data));
    ASSERT_EQ(outcome.status, brelpred::FitStatus::Fitted) << outcome.message;
    EXPECT_NEAR(station.Beta, expected[s - 1].beta, 0.01);
    EXPECT_NEAR(station.FinalSettle, expected[s - 1].final_settlement, 0.003);
    EXPECT_GT(station.FinalSettle, station.ObsSettle[station.Count]);
    EXPECT_GT(station.R2, 0.99);
  }
}

}  // namespace
