/*
 * The first added x sets both ends; later ones only widen.
 */
#include "common/section_x_range.h"

namespace common {

void SectionXRange::Add(double x) {
  if (empty_ || x < least_) least_ = x;
  if (empty_ || x > greatest_) greatest_ = x;
  empty_ = false;
}

}  // namespace common
