#include "setleng/geometry/overburden.h"

#include <algorithm>
#include <array>

#include "setleng/geometry/round_to.h"

namespace setleng {

void compute_overburden(const InputModel& model, soil_column_t& column) {
  // The full weight of each sublayer, rounded once: every sublayer below it
  // adds the same value.
  const int count = std::clamp(column.count, 0, kMaxSublayers);
  std::array<double, kMaxSublayers> weight_of{};
  for (int j = 0; j < count; ++j) {
    const double weight = model.soil_blocks[column.block[j]].unit_weight;
    weight_of[j] = round_to((column.top[j] - column.bottom[j]) * weight, 0.001);
  }
  for (int i = 0; i < count; ++i) {
    const double own_weight = model.soil_blocks[column.block[i]].unit_weight;
    double p0 = round_to((column.top[i] - column.bottom[i]) * own_weight * 0.5, 0.001);
    for (int j = 0; j < count; ++j) {
      if (j == i || column.top[j] < column.top[i]) continue;
      p0 += weight_of[j];
    }
    column.p0[i] = p0;
  }
}

}  // namespace setleng
