#pragma once
// The drain factor F of vertical drains, the one rule by which it decides
// how a drained layer consolidates, and the drain values the drain formulas
// can use. The engine computes with these, and the section editor's drain
// table checks a row by them, so that a row the table takes is one the
// engine can compute.
//
// Lengths in m.

namespace common {

// Influence diameter de of a drain pattern: R(1.05 d, 0.001) for the
// triangular pattern (1), R(1.128 d, 0.001) for the square pattern (2), with
// R the engine's round_to; the given length for any other pattern.
double drain_influence_diameter(int pattern, double spacing, double otherwise);

// F = R(n^2 / (n^2 - 1) ln n - (3 n^2 - 1) / (4 n^2), 0.001) with
// n = R(de / dw, 0.001). 0 for pattern 0, for a diameter dw <= 0 and for
// n <= 1 (a drain as wide as its zone: the limit at n = 1).
double drain_factor_f(int pattern, double spacing, double diameter);

// F below this leaves no radial consolidation: F is rounded to 0.001, so
// this only tells 0 from the least F there is.
inline constexpr double kLeastDrainFactor = 0.000000001;

// Whether a unit with drain factor F consolidates radially towards its
// drains (only radially); otherwise vertically.
inline bool consolidates_radially(double f) {
  return !(f < kLeastDrainFactor);
}

// The first drain value of a layer with drains that the drain formulas
// cannot use, in the order the drain table shows them; kNone when they can
// use every one.
enum class DrainFault {
  kNone,
  kSpacing,       // d not above 0 (or not finite): no influence diameter
  kDiameter,      // dw not above 0 (or not finite)
  kDiameterWide,  // dw so wide beside de (or typed in mm) that F is 0: no radial consolidation
  kAlpha,         // alpha not above 0 (or not finite): Ch = alpha Cv never consolidates
  kKcKw,          // kc/kw below 0 (or not finite): F + 0.8 L, the radial degree's divisor,
                  // may be 0 or below
};

// The values of drain pattern 1 (triangular) or 2 (square): spacing d and
// diameter dw (m), the factor alpha of Ch = alpha Cv and the permeability
// ratio kc/kw of the well resistance (0 for none).
DrainFault drain_fault(int pattern, double spacing, double diameter, double alpha, double kc_kw);

}  // namespace common
