/*
 * Checks StageNumbersHaveGap, which reads the stage numbers of the embankment blocks and loads
 * within their counts, stores the highest accepted one in Stages.StageCount and reports whether
 * the numbers leave a gap. Soil blocks do not count. A stage of 0 or 12 is reported as a gap and
 * leaves StageCount alone, while a lone 10 raises it to 10.
 */
#include "kosmcalc/mainwin/stage_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kosmcalc::mainwin {
namespace {

struct Case {
  const char* name;
  std::vector<std::int16_t> embankments;
  std::vector<std::int16_t> point_loads;
  std::vector<std::int16_t> soil_blocks;
  bool gap;
  std::int16_t stage_count;
};

// Each case builds a fresh project, so counts and stages from earlier cases cannot leak in.
TEST(StageCheck, Cases) {
  const Case cases[] = {
      {"stages 1 and 3 without 2", {1, 3}, {}, {}, true, 3},
      {"nothing uses a stage", {}, {}, {}, false, 0},
      {"1 2 2 1", {1, 2}, {2, 1}, {}, false, 2},
      {"a load fills the gap", {1, 3}, {2}, {}, false, 3},
      {"soil layers are not looked at", {2}, {}, {1}, true, 2},
      {"stage 10 alone", {10}, {}, {}, true, 10},
      {"stage 0 from an old file", {0}, {}, {}, true, 0},
      {"stage 12 from an old file", {1, 12}, {}, {}, true, 1},
  };
  for (const Case& c : cases) {
    auto project = std::make_unique<model::Project>();
    project->Counts.EmbBlockCount = static_cast<std::int16_t>(c.embankments.size());
    for (std::size_t i = 0; i < c.embankments.size(); ++i)
      project->EmbBlocks[i].Stage = c.embankments[i];
    project->Counts.PointLoadCount = static_cast<std::int16_t>(c.point_loads.size());
    for (std::size_t i = 0; i < c.point_loads.size(); ++i)
      project->PointLoads[i].Stage = c.point_loads[i];
    project->Counts.SoilBlockCount = static_cast<std::int16_t>(c.soil_blocks.size());
    for (std::size_t i = 0; i < c.soil_blocks.size(); ++i)
      project->SoilBlocks[i].Stage = c.soil_blocks[i];
    EXPECT_EQ(StageNumbersHaveGap(*project), c.gap) << c.name;
    EXPECT_EQ(project->Stages.StageCount, c.stage_count) << c.name;
  }
}

// The slots past StripLoadCount and the uncounted line load hold stages that would otherwise raise
// the count or open a gap.
TEST(StageCheck, UnusedSlotsBeyondTheCountsAreNotLookedAt) {
  auto project = std::make_unique<model::Project>();
  project->Counts.StripLoadCount = 1;
  project->StripLoads[0].Stage = 1;
  project->StripLoads[1].Stage = 5;
  project->LineLoads[0].Stage = 7;
  EXPECT_FALSE(StageNumbersHaveGap(*project));
  EXPECT_EQ(project->Stages.StageCount, 1);
}

}  // namespace
}  // namespace kosmcalc::mainwin
