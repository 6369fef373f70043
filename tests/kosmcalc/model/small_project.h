/*
 * Builds a fixed in-memory Project for tests: the section drawn below, with its conditions, two
 * calculation positions, twelve boundary points, two soil blocks with their curves, two embankment
 * blocks in two construction stages, the sand curves and one load of each kind. SetBlock and
 * SetCurve copy literal lists into the fixed-size block and curve records. SmallProject sets each
 * count in Counts and Stages to the number of entries it fills, since readers of the Project go by
 * those counts.
 */
#pragma once
// A small but complete section, the one of the golden "CAL_TNK.DAT": a 40 m
// wide ground of soft clay (with drains) over sand, an embankment built in
// two stages on it, one load of each kind and two calculation positions.
//
//   y  2          11-------12               M2 (stage 2)
//      1       9-------------10             M1 (stage 1)
//      0  1--------2-----------------3--------4
//                       S1 clay, drains
//     -5  5-------------------------------------6
//                       S2 sand
//    -10  7-------------------------------------8
//         x 0     10  12 14      26 28 30       40
#include <memory>

#include "kosmcalc/model/project.h"

namespace test {

inline void SetBlock(kosmcalc::model::SectionBlock& b,
                     std::initializer_list<std::pair<double, double>> vertices, double cx,
                     double cy, const char* name, double unit_weight, std::int16_t stage) {
  // j ends as the vertex count, so the closing copy of vertex 0 lands at index j and VertexCount
  // leaves it out. The six corners of soil block 0 fill indices 0 to 5, the copy goes to 6 and the
  // count is 6. The arrays need room for one entry more than the list.
  int j = 0;
  for (auto [x, y] : vertices) {
    b.VertexX[j] = x;
    b.VertexY[j] = y;
    ++j;
  }
  b.VertexX[j] = b.VertexX[0];  // the closing copy, as recognition leaves it
  b.VertexY[j] = b.VertexY[0];
  b.VertexCount = static_cast<std::int16_t>(j);
  b.CentreX = cx;
  b.CentreY = cy;
  b.Name = name;
  b.UnitWeight = unit_weight;
  b.Stage = stage;
}

// Fills P and V pairwise in list order, so the table needs room for every pair given.
inline void SetCurve(kosmcalc::model::CurveTable& t,
                     std::initializer_list<std::pair<double, double>> points) {
  int k = 0;
  for (auto [p, v] : points) {
    t.P[k] = p;
    t.V[k] = v;
    ++k;
  }
  // Count is the number of pairs given; entries past it are not touched.
  t.Count = static_cast<std::int16_t>(k);
}

inline std::unique_ptr<kosmcalc::model::Project> SmallProject() {
  using namespace kosmcalc::model;
  auto project = std::make_unique<Project>();
  Project& p = *project;
  auto& c = p.Conditions;
  c.JobName = "国道改良工事 第2工区";
  c.LeavePeriodDays = 730;
  c.ResidualSettlement = 0.1;
  c.SoilNameLabels = 1;
  // The positions lie at x 20, the middle of the embankment base from 10 to 30, and at x 10.5,
  // just inside its left foot.
  p.Counts.PositionCount = 2;
  c.PositionName[0] = "盛土中央";
  c.PositionX[0] = 20;
  c.PositionName[1] = "法尻";
  c.PositionX[1] = 10.5;

  // Listed in the order of the numbers in the sketch above, so sketch point n is BoundaryPoints[n
  // - 1].
  const double points[][2] = {{0, 0},   {10, 0},   {30, 0}, {40, 0}, {0, -5}, {40, -5},
                              {0, -10}, {40, -10}, {12, 1}, {28, 1}, {14, 2}, {26, 2}};
  for (const auto& pt : points) {
    // PointCount doubles as the next free index, so this needs it to start at zero.
    p.BoundaryPoints[p.Counts.PointCount].X = pt[0];
    p.BoundaryPoints[p.Counts.PointCount].Y = pt[1];
    ++p.Counts.PointCount;
  }

  p.Counts.SoilBlockCount = 2;
  // The top edge of soil block 0 runs through the embankment feet (10, 0) and (30, 0), so it
  // shares those vertices with EmbBlocks[0]. The centre (20, -2.5) is the middle of the 40 by 5 m
  // rectangle.
  SetBlock(p.SoilBlocks[0], {{0, 0}, {10, 0}, {30, 0}, {40, 0}, {40, -5}, {0, -5}}, 20, -2.5,
           "粘性土層 Ac1", 6.5, 1);
  p.SoilProps[0] = {0, 0, 0, 0.45, 0, 0, 2};
  p.Improvements[0] = {1, 1.5, 0.05, 1.0, 0, 0, 0, 1.0};
  SetCurve(p.ELogPCurves[0], {{1, 2.10}, {5, 1.95}, {10, 1.80}, {40, 1.45}});
  SetCurve(p.LogMvCurves[0], {{1, 0.05}, {5, 0.03}, {10, 0.02}, {40, 0.008}});
  SetCurve(p.LogCvCurves[0], {{1, 200}, {5, 150}, {10, 120}, {40, 100}});
  SetBlock(p.SoilBlocks[1], {{0, -5}, {40, -5}, {40, -10}, {0, -10}}, 20, -7.5, "砂質土層 As1", 9,
           1);
  p.SoilProps[1] = {1, 3, 0, 0, 0, 0, 15};

  p.Counts.EmbBlockCount = 2;
  // Stage 1 is the trapezoid from 10..30 at y 0 to 12..28 at y 1. Stage 2 sits on its top edge, so
  // the two blocks share (12, 1) and (28, 1).
  SetBlock(p.EmbBlocks[0], {{10, 0}, {12, 1}, {28, 1}, {30, 0}}, 20, 0.5, "盛土1段目", 19, 1);
  SetBlock(p.EmbBlocks[1], {{12, 1}, {14, 2}, {26, 2}, {28, 1}}, 20, 1.5, "盛土2段目", 19, 2);
  // Index 0 is stage 1, which runs from day 0 to day 30; stage 2 runs from day 90 to day 120.
  p.Stages.StageCount = 2;
  p.Stages.StartDay[0] = 0;
  p.Stages.ConstructionDays[0] = 30;
  p.Stages.StartDay[1] = 90;
  p.Stages.ConstructionDays[1] = 30;

  // One row per sand class, holding the e values that the loop below pairs with the pressures 10,
  // 100 and 1000. The loop bound kSandClasses must not exceed these five rows.
  const double sand_e[5][3] = {{1.20, 1.10, 0.95},
                               {1.00, 0.92, 0.82},
                               {0.85, 0.80, 0.73},
                               {0.70, 0.67, 0.63},
                               {0.60, 0.58, 0.56}};
  for (int d = 0; d < kSandClasses; ++d) {
    SetCurve(p.SandCurves[d], {{10, sand_e[d][0]}, {100, sand_e[d][1]}, {1000, sand_e[d][2]}});
  }

  // Each load count is one, so only entry 0 of each load array is in use.
  p.Counts.PointLoadCount = 1;
  p.PointLoads[0] = {5, 0, 5, 0, 50, 1};
  p.Counts.LineLoadCount = 1;
  p.LineLoads[0] = {35, 0, 35, 0, 10, 2};
  p.Counts.StripLoadCount = 1;
  p.StripLoads[0] = {32, 0, 38, 0, 15, 1};
  return project;
}

}  // namespace test
