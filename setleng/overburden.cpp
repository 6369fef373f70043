/*
 * Sets each sublayer's p0 to half its own thickness times its block's unit weight, plus the full
 * weight of every other sublayer whose top is not below its top, each term rounded to 0.001.
 */
#include "setleng/overburden.h"

#include "setleng/round_to.h"

namespace setleng {

void compute_overburden(const InputModel& model, soil_column_t& column) {
  for (int i = 0; i < column.count; ++i) {
    const double own_weight = model.soil_blocks[column.block[i]].unit_weight;
    double p0 = round_to((column.top[i] - column.bottom[i]) * own_weight * 0.5, 0.001);
    for (int j = 0; j < column.count; ++j) {
      if (j == i || column.top[j] < column.top[i]) continue;
      const double weight = model.soil_blocks[column.block[j]].unit_weight;
      p0 += round_to((column.top[j] - column.bottom[j]) * weight, 0.001);
    }
    column.p0[i] = p0;
  }
}

}  // namespace setleng
