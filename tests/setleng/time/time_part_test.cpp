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

// No file access: the step runs the same in a folder that cannot be written.
TEST(TimePart, NeedsNoWritableFolder) {
  Position pos;
  pos.c.run().folder = pos.folder.path() / "missing";
  EXPECT_TRUE(run_time_curve(pos.c.run(), 0).present);
}

}  // namespace
}  // namespace setleng
