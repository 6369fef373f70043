#pragma once
// Reading a soil curve (e-LogP, LogMv-LogP, LogCv-LogP, B.K.Hough) at a
// pressure. Points are taken in stored order, pressures ascending (kN/m2).
// Between two points the value is interpolated linearly in log10 of the
// pressure; below the first point the first value holds, above the last
// point the last value; a curve of one point (or none) gives its first value.
#include "setleng/input/input_model.h"

namespace setleng {

// Semi-log: the value itself is interpolated (void ratio e).
double curve_value_semi_log(const soil_curve_t& curve, double pressure);

// Log-log: log10 of the value is interpolated and 10 raised to the result
// (Mv in m2/kN, Cv in m2/day). Where an end value of the bracketing pair is
// 0 (or negative) the log-log line through it tends to 0, so the result is 0
// except exactly at the other point.
double curve_value_log_log(const soil_curve_t& curve, double pressure);

// Where the lookup at a pressure takes its value: between point `point` and
// point + 1 (either end included: a point's own pressure gives its own
// value), or point `point` alone (below the first point, above the last, a
// curve of one point or none).
struct curve_reading_t {
  int point = 0;
  bool between = false;
};
curve_reading_t curve_reading(const soil_curve_t& curve, double pressure);

// Whether a reading interpolates from a point at a pressure of 0 or below,
// which a log scale cannot hold: the pressure lies strictly inside a pair
// whose lower point is at P <= 0. The lookup gives such a pressure the
// upper point's value (the log-scale limit), a figure the user never drew.
bool reads_below_log_scale(const soil_curve_t& curve, double pressure, const curve_reading_t& read);

// The curve with the given number from one of the model's curve tables; a
// number outside the table gives an empty curve.
const soil_curve_t& curve_number(const std::array<soil_curve_t, kMaxCurves>& table, int number);

}  // namespace setleng
