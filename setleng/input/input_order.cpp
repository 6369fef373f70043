/*
 * Puts strip-load ends and soil-curve points into rising order in place. Each strip load within
 * the clamped count has its ends swapped when its left x exceeds its right x. Every slot of the
 * four curve tables, used or not, has its points stably sorted by pressure.
 */
#include "setleng/input/input_order.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace setleng {
namespace {

int within(int count, int slots) {
  return std::clamp(count, 0, slots);
}

void order_ends(strip_load_t& load) {
  if (load.x_left <= load.x_right) return;
  std::swap(load.x_left, load.x_right);
  std::swap(load.y_left, load.y_right);
}

void order_points(soil_curve_t& curve) {
  const int n = within(curve.count, kMaxCurvePoints);
  std::array<int, kMaxCurvePoints> order{};
  std::iota(order.begin(), order.begin() + n, 0);
  std::stable_sort(order.begin(), order.begin() + n,
                   [&](int a, int b) { return curve.p[a] < curve.p[b]; });
  // Indices are sorted instead of points so that p and value move as pairs; the copy keeps the
  // values as read while the arrays are overwritten.
  const soil_curve_t read = curve;
  for (int k = 0; k < n; ++k) {
    curve.p[k] = read.p[order[k]];
    curve.value[k] = read.value[order[k]];
  }
}

void order_curves(std::array<soil_curve_t, kMaxCurves>& curves) {
  for (soil_curve_t& curve : curves) order_points(curve);
}

}  // namespace

void put_input_in_order(InputModel& model) {
  for (int k = 0; k < within(model.strip_load_count, kMaxLoads); ++k)
    order_ends(model.strip_loads[k]);
  order_curves(model.elogp_curves);
  order_curves(model.mv_curves);
  order_curves(model.cv_curves);
  order_curves(model.hough_curves);
}

}  // namespace setleng
