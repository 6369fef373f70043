#pragma once
// Small lookups the mouse procedures share.
#include <cstdint>

#include "kosmcalc/model/project.h"

namespace kosmcalc::mainwin::mouse {

// Pen colour of boundary points and lines, left set after a highlight.
inline constexpr int kBoundaryPointColour = 11;

// The boundary point of the index, or nullptr when the index names no entry
// of the point table.
inline const model::BoundaryPoint* PointAt(const model::Project& project, std::int16_t index) {
  if (index < 0 || index >= model::kPointSlots) return nullptr;
  return &project.BoundaryPoints[static_cast<std::size_t>(index)];
}

}  // namespace kosmcalc::mainwin::mouse
