#pragma once
// Whole plot units from real values, as the prediction program's plot files
// take them: every coordinate is a 16-bit signed integer (-32768..32767).
// A value that does not fit (or is not a number) marks the plot out of
// range; the plot is then not written at all.
#include <cmath>
#include <cstdint>
#include <optional>

#include "common/number_text.h"

namespace brelpred {

class PlotUnits {
 public:
  // floor: the largest integer not above v.
  int Floor(double v) { return Checked(common::ToInt16(std::floor(v))); }
  // nearest: the nearest integer, an exact half to the even neighbour.
  int Nearest(double v) { return Checked(common::ToInt16(v)); }
  // nearest, for the 32-bit ends of the tick loops.
  std::int64_t Nearest32(double v) {
    auto r = common::ToInt32(v);
    if (!r) in_range_ = false;
    return r.value_or(0);
  }

  bool InRange() const { return in_range_; }

 private:
  int Checked(std::optional<std::int16_t> r) {
    if (!r) in_range_ = false;
    return r.value_or(0);
  }

  bool in_range_ = true;
};

}  // namespace brelpred
