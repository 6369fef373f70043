/*
 * Twips and Quotient return a value unchanged, or throw PaintFault to end the paint on an
 * undrawable coordinate or a zero divisor.
 */
#include "brelpred/charts/chart_paint.h"

#include <cmath>

namespace brelpred::charts {

double Twips(double value) {
  if (!std::isfinite(value) || std::fabs(value) > 2147483647.0) throw PaintFault{};
  return value;
}

double Quotient(double a, double b) {
  if (b == 0) throw PaintFault{};
  double q = a / b;
  if (!std::isfinite(q)) throw PaintFault{};
  return q;
}

}  // namespace brelpred::charts
