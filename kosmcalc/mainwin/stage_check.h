#pragma once
// The loading-stage check before a calculation: the stages used by the
// embankment blocks and the loads must be numbered 1, 2, ... without a gap.
#include "kosmcalc/model/project.h"

namespace kosmcalc::mainwin {

inline constexpr const char* kStageGapText = "段階載荷番号に抜けがあります。連番に再設定して下さい";

// Sets Stages.StageCount to the highest stage number of the used embankment
// blocks and strip, point and line loads (0 when none is used) and returns
// true when one of the stages 1 .. StageCount is used by none of them.
// Soil-layer and cut blocks are not looked at. A stage number outside 1..11
// (only an old project file can hold one) counts as a gap.
bool StageNumbersHaveGap(model::Project& project);

}  // namespace kosmcalc::mainwin
