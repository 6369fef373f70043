#pragma once
// How the run's messages name a soil curve and its points, the way the user
// enters them: the curve as its table is captioned, a pressure in kN/m2, a
// value in the unit of its column (Cv in cm2/day).
#include <string>

#include "setleng/input/input_model.h"
#include "setleng/settlement/curve_reads.h"

namespace setleng {

// A curve kind's naming, and what a value of 0 or below does to the run.
struct curve_use_t {
  const char* curve;        // "e-logP曲線"
  const char* value;        // "間隙比e"
  const char* symbol;       // "e"
  const char* format;       // of the value as the user typed it
  double scale;             // from the model's unit to the user's
  const char* lead;         // "このまま計算しますが、" where the run goes on
  const char* consequence;  // what the figures, or the run, then are
};

const curve_use_t& curve_use(CurveKind kind);

// "e-logP曲線", or for a sand curve the one of soil block b's N-value class:
// "砂層のe-LogP曲線（N>50）".
std::string curve_name(const InputModel& model, int b, CurveKind kind);

// "P=10.000kN/m2でe=2.000": point k of the curve.
std::string point_text(const soil_curve_t& curve, int k, const curve_use_t& use);

// The message of point k of soil block b's curve, whose value is 0 or
// below: what it is, the pressures that read it, and what that does.
std::string nonpositive_value_text(const soil_curve_t& curve, int k, int b, const curve_use_t& use);

}  // namespace setleng
