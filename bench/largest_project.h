#pragma once
// The largest project the engine's tables and the settlement program's
// dialogs allow: 40 soil layers stacked across a 200 m section (so 40
// sublayers at every x), clay and sand by turns, every clay layer with
// vertical drains and all three curves; a 10 m embankment of 20 layers in 10
// loading stages; 20 cut blocks on two hills beside it; 5 point, 5 line and 5
// strip loads; 3 sheet piles; 40 calculation positions; a leave period of
// three years.
//
// All blocks together may name at most 500 boundary points, so 100-vertex
// outlines do not fit for every block: the top soil layer has 100 vertices
// (the flat ground with a point every 4 m, the waving boundary below it with
// 49), the second 57, the others 16; the lowest embankment and cut layers
// take the ground points along their base. 492 points in all.
#include <cmath>
#include <string>
#include <vector>

#include "common/format.h"
#include "tests/support/condition_file_builder.h"

namespace bench {

inline constexpr double kWidth = 200;  // m
inline constexpr int kLayers = 40;
inline constexpr double kGroundStep = 4;  // m between the ground's points
// Interior boundary points lie this far right of round coordinates, so that
// neither a profile point nor a position meets a vertex: a vertical through
// a vertex of a layer boundary gives that layer an extra sublayer of no
// thickness, and with 40 layers the column would overflow.
inline constexpr double kOffGrid = 0.013;  // m

inline double Mm(double v) {
  return std::round(v * 1000) / 1000;
}

// The boundary above layer k, left to right: the flat ground for k = 0 and
// the flat bottom for k = 40, waving boundaries between.
inline std::vector<test::CondXY> LayerBoundary(int k) {
  const int points = k == 0 ? 51 : (k == 1 ? 49 : 8);
  std::vector<test::CondXY> line;
  for (int j = 0; j < points; ++j) {
    const bool end = j == 0 || j == points - 1;
    const double x = Mm(kWidth * j / (points - 1) + (end ? 0 : kOffGrid));
    const double wave = k == 0 || k == kLayers ? 0 : 0.25 * std::sin(0.05 * x + k);
    line.push_back({x, Mm(-1.0 * k + wave)});
  }
  return line;
}

// A clockwise layer between levels y0 < y1 with sides sloping from x0 to
// x0 + s and from x1 to x1 - s; on the ground (y0 = 0) its base takes the
// ground points between x0 and x1.
inline std::vector<test::CondXY> Band(double x0, double x1, double y0, double y1, double s) {
  std::vector<test::CondXY> out{
      {Mm(x0), Mm(y0)}, {Mm(x0 + s), Mm(y1)}, {Mm(x1 - s), Mm(y1)}, {Mm(x1), Mm(y0)}};
  if (y0 == 0)
    for (double x = x1 - kGroundStep; x > x0 + 1; x -= kGroundStep) out.push_back({Mm(x), 0});
  return out;
}

inline test::ConditionFile LargestProject() {
  test::ConditionFile c;
  c.job = "最大規模の検討";
  c.leave_days = 3 * 365;
  c.cut_preload = 1;

  for (int k = 0; k < kLayers; ++k) {
    test::CondSoil soil;
    soil.outline = LayerBoundary(k);
    std::vector<test::CondXY> bottom = LayerBoundary(k + 1);
    soil.outline.insert(soil.outline.end(), bottom.rbegin(), bottom.rend());
    const bool clay = k % 4 != 3;
    soil.name = common::Format(clay ? "粘土層%d" : "砂層%d", k + 1);
    soil.soil_type = clay ? 0 : 1;
    soil.unit_weight = clay ? 6 + 0.05 * k : 9;
    soil.n_value = clay ? 2 : 5 + k;
    if (clay) {
      soil.method = k % 3;  // e-LogP, Cc, Mv
      soil.cc = 0.6 + 0.01 * k;
      soil.drainage = k % 2;
      soil.improvement = 1 + k % 2;
      soil.detail = {1.2 + 0.01 * k, 0.05, 1.5, 0.00002, 0, 0, 0.95};
      soil.elogp = {{10, 2.6},   {20, 2.5},   {40, 2.33}, {80, 2.1},
                    {160, 1.85}, {320, 1.58}, {640, 1.3}};
      soil.mv = {{10, 0.005}, {40, 0.0025}, {100, 0.0012}, {320, 0.0005}, {640, 0.0003}};
      soil.cv = {{10, 150}, {40, 120}, {100, 100}, {320, 80}, {640, 70}};
    } else {
      soil.method = k % 8 == 3 ? 3 : 5;  // B.K.Hough, DeBeer
    }
    c.soils.push_back(soil);
  }

  // Embankment layers 0.5 m thick on slopes of 1 : 1.5, two per stage.
  for (int k = 0; k < 20; ++k) {
    test::CondEmb emb;
    const double y0 = 0.5 * k, y1 = y0 + 0.5;
    emb.outline = Band(60 + kOffGrid + 1.5 * y0, 140 + kOffGrid - 1.5 * y0, y0, y1, 0.75);
    emb.name = common::Format("盛土%d", k + 1);
    emb.unit_weight = 19;
    emb.stage = k / 2 + 1;
    emb.start_day = 30 * (k / 2);
    emb.build_days = 20;
    c.embs.push_back(emb);
  }

  // Two hills of removed soil, ten layers of 0.4 m each.
  for (int k = 0; k < 20; ++k) {
    test::CondCut cut;
    const double y0 = 0.4 * (k % 10), y1 = y0 + 0.4;
    const double left = (k < 10 ? 4 : 156) + kOffGrid;
    cut.outline = Band(left + 2 * y0, left + 40 - 2 * y0, y0, y1, 0.8);
    cut.name = common::Format("切土%d", k + 1);
    cut.unit_weight = 17;
    c.cuts.push_back(cut);
  }

  for (int k = 0; k < 5; ++k) {
    const int stage = 2 * k + 1;
    const int start = 30 * (stage - 1);
    const double d = k;
    c.point_loads.push_back({80.5 + 10 * d, 10, 50 + 10 * d, stage, start, 20});
    c.line_loads.push_back({82.5 + 10 * d, 10, 20 + 5 * d, stage + 1, start + 30, 20});
    c.strips.push_back({85 + 5 * d, 10, 88 + 5 * d, 10, 10 + 2 * d, stage, start, 20});
  }
  c.piles = {{50, 0, -12}, {150, 0, -12}, {100, -20, -30}};

  for (int p = 0; p < 40; ++p) c.positions.push_back({common::Format("No.%d", p + 1), 2.5 + 5 * p});
  return c;
}

// The largest project with its clays slowed: every Cv divided by 3,000, so
// that the clays (with their drains) reach 90 % after some 1,000 years and
// the time pass runs its longest.
inline test::ConditionFile LargestProjectSlowedClays() {
  test::ConditionFile c = LargestProject();
  for (test::CondSoil& soil : c.soils) {
    for (auto& point : soil.cv) point.second /= 3000;
  }
  return c;
}

// The largest project with a drain coefficient alpha of 0 in every drain
// line, as older projects stored a blank cell: no drained unit ever
// consolidates.
inline test::ConditionFile LargestProjectWithoutDrainCoefficient() {
  test::ConditionFile c = LargestProject();
  for (test::CondSoil& soil : c.soils) {
    if (soil.improvement != 0) soil.detail[2] = 0;
  }
  return c;
}

}  // namespace bench
