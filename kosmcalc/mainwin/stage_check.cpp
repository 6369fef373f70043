/*
 * Records which stage numbers the counted embankment blocks and strip, point and line loads use,
 * saves the highest one as the stage count, and reports a gap when a used number is outside
 * 1..kStageSlots or a number below the highest is unused.
 */
#include "kosmcalc/mainwin/stage_check.h"

#include <array>
#include <cstdint>

namespace kosmcalc::mainwin {

bool StageNumbersHaveGap(model::Project& project) {
  std::array<bool, model::kStageSlots> used{};
  std::int16_t highest = 0;
  bool out_of_range = false;
  auto see = [&](std::int16_t s) {
    if (s < 1 || s > model::kStageSlots) {
      out_of_range = true;
      return;
    }
    used[s - 1] = true;
    if (s > highest) highest = s;
  };
  const auto& c = project.Counts;
  for (int i = 0; i < c.EmbBlockCount && i < model::kBlockSlots; ++i)
    see(project.EmbBlocks[i].Stage);
  for (int i = 0; i < c.StripLoadCount && i < model::kLoadSlots; ++i)
    see(project.StripLoads[i].Stage);
  for (int i = 0; i < c.PointLoadCount && i < model::kLoadSlots; ++i)
    see(project.PointLoads[i].Stage);
  for (int i = 0; i < c.LineLoadCount && i < model::kLoadSlots; ++i)
    see(project.LineLoads[i].Stage);
  // StageCount is written before the gap test, so it is set even when true is returned: stages {1,
  // 3} give StageCount 3 and a gap.
  project.Stages.StageCount = highest;
  if (out_of_range) return true;
  for (int s = 0; s < highest; ++s) {
    if (!used[s]) return true;
  }
  return false;
}

}  // namespace kosmcalc::mainwin
