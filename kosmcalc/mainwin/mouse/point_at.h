#pragma once
// The boundary point a pick index names, for the mouse procedures.
#include <cstdint>

#include "kosmcalc/model/project.h"

namespace kosmcalc::mainwin::mouse {

// The boundary point of the index, or nullptr when the index names no entry
// of the point table.
inline const model::BoundaryPoint* PointAt(const model::Project& project, std::int16_t index) {
  if (index < 0 || index >= model::kPointSlots) return nullptr;
  return &project.BoundaryPoints[static_cast<std::size_t>(index)];
}

}  // namespace kosmcalc::mainwin::mouse
