#include "setleng/time/time_part.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "setleng/input/notices.h"
#include "tests/support/temp_folder.h"
#include "time_case.h"

namespace setleng {
namespace {

using test_time::TimeCase;

// Two clay units (blocks 1 and 3) and a non-consolidating block's unit,
// one stage loaded at once on day 0.
struct Position {
  Position() {
    c.run().folder = folder.path();
    c.stage(0, 0, 0.4);
    c.block(0);
    c.block(1, 0, 4);
    c.block(2);
    c.unit(0, 0.01, 2, 4, {0.25});
    c.unit(1, 0.01, 2, 4, {0});
    c.unit(2, 0.04, 2, 4, {0.15});
    c.model().leave_days = 100;
  }
  test::TempFolder folder;
  TimeCase c;
};

// The step draws the plot but writes no file: the position report's writer
// saves it.
TEST(TimePart, FillsTheResultsAndDrawsThePlot) {
  Position pos;
  const time_part_t part = run_time_curve(pos.c.run(), 2);
  ASSERT_TRUE(part.present);
  EXPECT_EQ(part.plot.rfind("TNJ_H_03.PZK\r\n", 0), 0u);
  EXPECT_TRUE(std::filesystem::is_empty(pos.folder.path()));
  // Stage table, t0 = 400 Tv for the first unit and 100 Tv for the third.
  EXPECT_EQ(part.stage_deciles[0][0][4].days, 79);
  EXPECT_EQ(part.stage_deciles[0][2][4].days, 20);  // 19.7
  EXPECT_EQ(part.stage_deciles[0][2][9].days, 300);
  EXPECT_EQ(part.stage_deciles[0][1][4].days, 0);  // non-consolidating
  EXPECT_EQ(part.stage_deciles[0][1][4].settlement, 0);
  // One stage: the total table repeats the stage's days; D is the first
  // unit's 90 % day, 339.
  EXPECT_EQ(part.total_deciles[0][8].days, 339);
  EXPECT_EQ(part.total_deciles[2][8].days, 85);  // 84.8
  EXPECT_EQ(part.greatest_day, 339);
  EXPECT_EQ(greatest_decile_day(part), 339);

  const time_results_t& r = pos.c.run().time_results;
  EXPECT_EQ(r.leave_days, 100);
  EXPECT_EQ(r.position[2].final_settlement, 0.4);
  EXPECT_GT(r.position[2].settlement_at_day, 0);
  EXPECT_GT(r.position[2].days_90, 0);
  EXPECT_NEAR(r.decile[2].settlement[8], 0.36, 1e-12);
}

// A position whose Cv curve is missing has no time part, but its final
// settlement is known and reported; its time values stay 0.
TEST(TimePart, MissingCvCurveKeepsTheFinalSettlement) {
  Position pos;
  pos.c.run().time_curve_missing = 1;
  pos.c.run().time_results.position[0].days_90 = 7;
  const time_part_t part = run_time_curve(pos.c.run(), 0);
  EXPECT_FALSE(part.present);
  const time_results_t& r = pos.c.run().time_results;
  EXPECT_EQ(r.position[0].final_settlement, 0.4);
  EXPECT_EQ(r.position[0].settlement_at_day, 0);
  EXPECT_EQ(r.position[0].residual, 0);
  EXPECT_EQ(r.position[0].days_90, 0);
  EXPECT_EQ(r.decile[0].days[0], 0);
  EXPECT_EQ(r.leave_days, 0);
  EXPECT_TRUE(part.plot.empty());
}

// Without a loaded stage there is no stage to take a settlement from.
TEST(TimePart, NoLoadedStageHasNoTimePart) {
  test::TempFolder folder;
  TimeCase c;
  c.run().folder = folder.path();
  c.block(0);
  const time_part_t part = run_time_curve(c.run(), 0);
  EXPECT_FALSE(part.present);
  EXPECT_EQ(c.run().time_results.position[0].final_settlement, 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// One clay unit 20 m thick draining at both faces (drainage length 10 m),
// Cv 0.001 m2/day, one stage loaded at once on day 0. By hand:
//   the unit's 90 % day R(10^2 x 0.848 / 0.001, 1) = 84,800 is D, and the
//   time axis spans 100 floor((84,800 + 100) 0.01) = 84,900 days;
//   the column's 90 % day: beyond Tv 0.2 only the first term of U counts,
//   1 - (8 / pi^2) exp(-pi^2 Tv / 4) = 0.9 at Tv = -(4 / pi^2)
//   ln(0.1 pi^2 / 8) = 0.848085, that is t = 0.848085 x 100 / 0.001 =
//   84,808.5 days: the first whole day is 84,809.
//   Its 50 % day likewise: the first two terms give U = 0.5 at
//   Tv = 0.1967306 (the third, 1.7e-7 there, moves t by about 0.01 day),
//   t = 19,673.1 days: day 19,674.
TEST(TimePart, ASlowClayKeepsItsDaysBeyondTheSearch) {
  test::TempFolder folder;
  TimeCase c;
  c.run().folder = folder.path();
  c.stage(0, 0, 0.8);
  c.block(0);
  c.unit(0, 0.001, 10, 20, {0.8});
  c.model().leave_days = 180;
  const time_part_t part = run_time_curve(c.run(), 0);
  ASSERT_TRUE(part.present);
  EXPECT_EQ(part.stage_deciles[0][0][8].days, 84800);
  EXPECT_EQ(part.total_deciles[0][8].days, 84800);
  EXPECT_EQ(part.greatest_day, 84800);
  const time_results_t& r = c.run().time_results;
  EXPECT_EQ(r.position[0].days_90, 84809);
  EXPECT_EQ(r.decile[0].days[8], 84809);
  EXPECT_EQ(r.decile[0].days[4], 19674);
}

// A decile day beyond the greatest day a run reports ends the run with a
// message naming the position, the stage and the layer, and no plot.
TEST(TimePart, DecileDayBeyondTheReportedDaysEndsTheRun) {
  struct Case {
    double cv;      // m2/day
    bool complete;  // the 90 % day is within the bound
  };
  // 90 % at R(100 x 0.848 / Cv): 3,652,500 days (10,000 years) at
  // Cv = 84.8 / 3,652,500, one day more at 84.8 / 3,652,501; far beyond at
  // 1e-12 (past the int range).
  const Case cases[] = {{84.8 / 3652500, true}, {84.8 / 3652501, false}, {1e-12, false}};
  for (const Case& cs : cases) {
    test::TempFolder folder;
    TimeCase c;
    c.run().folder = folder.path();
    c.model().positions[0].name = "No.1";
    c.model().positions[0].x = 2.5;
    c.stage(0, 0, 0.8);
    c.block(0);
    c.block(1);
    c.unit(1, cs.cv, 10, 20, {0.8});
    if (cs.complete) {
      EXPECT_EQ(run_time_curve(c.run(), 0).greatest_day, 3652500);
      continue;
    }
    try {
      run_time_curve(c.run(), 0);
      ADD_FAILURE() << cs.cv;
    } catch (const FatalError& e) {
      EXPECT_EQ(e.message,
                "計算位置「No.1」(x=2.500m)の1段目で、S2 層の圧密日数が扱える範囲（3652500日）を"
                "超えました。")
          << cs.cv;
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << cs.cv;
  }
}

// No file access: the step runs the same in a folder that cannot be written.
TEST(TimePart, NeedsNoWritableFolder) {
  Position pos;
  pos.c.run().folder = pos.folder.path() / "missing";
  EXPECT_TRUE(run_time_curve(pos.c.run(), 0).present);
}

}  // namespace
}  // namespace setleng
