#pragma once
// A typed value the program scales before it stores it (a pressure typed in
// kN/m2 kept in units of 10 kN/m2, an Mv in m2/kN kept in 0.1 m2/kN) picks
// up binary noise in the multiplication: 7 × 0.1 is 0.7000000000000001. The
// user typed a decimal number, so the stored value is the decimal one: the
// product rounded to 15 significant digits, the most a double holds for
// every decimal text.

namespace common {

inline constexpr int kTypedDigits = 15;

// value rounded to `digits` significant decimal digits (1..17), as the
// nearest double to that decimal text: 0.7000000000000001 gives 0.7,
// 0.06999999999999999 gives 0.07. 0, NaN and infinities come back as they
// are.
double RoundSignificant(double value, int digits = kTypedDigits);

}  // namespace common
