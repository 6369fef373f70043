#pragma once
// Soil columns and curves written as short tables for the numerics tests.
#include <initializer_list>
#include <utility>

#include "setleng/geometry/soil_column.h"
#include "setleng/input/input_model.h"

namespace test {

struct Layer {
  int block = 0;
  double top = 0;     // m
  double bottom = 0;  // m
  double p0 = 0;      // kN/m2
  double stress = 0;  // kN/m2
  double cut_stress = 0;
};

inline setleng::soil_column_t ColumnOf(std::initializer_list<Layer> layers) {
  setleng::soil_column_t c;
  for (const Layer& l : layers) {
    const int i = c.count++;
    c.block[i] = l.block;
    c.top[i] = l.top;
    c.bottom[i] = l.bottom;
    c.p0[i] = l.p0;
    c.stress[i] = l.stress;
    c.cut_stress[i] = l.cut_stress;
  }
  return c;
}

// Points as (pressure kN/m2, value).
inline setleng::soil_curve_t CurveOf(std::initializer_list<std::pair<double, double>> points) {
  setleng::soil_curve_t curve;
  for (const auto& [p, v] : points) {
    curve.p[curve.count] = p;
    curve.value[curve.count] = v;
    ++curve.count;
  }
  return curve;
}

}  // namespace test
