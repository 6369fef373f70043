#pragma once
// The explanatory sketch of the loading-stage schedule: load over time for
// two stages, each rising over its construction days (施工日数) from its
// start, the second starting on its start day (第2段階の載荷開始日数).
#include <QPixmap>

namespace kosmcalc::dialogs::forms {

inline constexpr int kStageSketchWidth = 443;  // pixels
inline constexpr int kStageSketchHeight = 235;

QPixmap StageSketch();

}  // namespace kosmcalc::dialogs::forms
