#pragma once
// The small section of the engine's golden example moved off the 0.001 m
// grid, as a drawing imported from millimetres leaves it: every X carries
// four decimals (x + 0.0004), every Y six (y - 0.000125), and the soil,
// drain, pile, position, load and curve values carry more decimals than
// their cells show. Blocks keep their vertices on the points exactly, so
// the section can be calculated only while no point moves.
#include <memory>

#include "kosmcalc/dialogs/drain_table.h"
#include "kosmcalc/model/project.h"
#include "tests/kosmcalc/model/small_project.h"

namespace test {

inline double FineX(double x) {
  return x + 0.0004;
}
inline double FineY(double y) {
  return y - 0.000125;
}

inline void MoveOffGrid(kosmcalc::model::SectionBlock& b) {
  for (int j = 0; j <= b.VertexCount; ++j) {
    b.VertexX[j] = FineX(b.VertexX[j]);
    b.VertexY[j] = FineY(b.VertexY[j]);
  }
  b.CentreX = FineX(b.CentreX);
  b.CentreY = FineY(b.CentreY);
}

inline std::unique_ptr<kosmcalc::model::Project> PreciseProject() {
  using namespace kosmcalc::model;
  auto project = SmallProject();
  Project& p = *project;
  // A cut block on the right: the ground there stood up to 1.5 m before.
  p.BoundaryPoints[p.Counts.PointCount++] = {35, 1.5};
  SetBlock(p.CutBlocks[0], {{30, 0}, {35, 1.5}, {40, 0}}, 35, 0.5, "切土1", 17.123456, 0);
  p.Counts.CutBlockCount = 1;

  for (int i = 0; i < p.Counts.PointCount; ++i) {
    p.BoundaryPoints[i].X = FineX(p.BoundaryPoints[i].X);
    p.BoundaryPoints[i].Y = FineY(p.BoundaryPoints[i].Y);
  }
  for (int i = 0; i < p.Counts.SoilBlockCount; ++i) MoveOffGrid(p.SoilBlocks[i]);
  for (int i = 0; i < p.Counts.EmbBlockCount; ++i) MoveOffGrid(p.EmbBlocks[i]);
  MoveOffGrid(p.CutBlocks[0]);

  p.SoilBlocks[0].UnitWeight = 6.512345;
  p.SoilBlocks[1].UnitWeight = 9.0004;
  p.SoilProps[0].Cc = 0.453125;
  p.SoilProps[1].NValue = 15.25;  // shows as 15.3
  p.EmbBlocks[0].UnitWeight = 19.0625;
  p.EmbBlocks[1].UnitWeight = 18.9996;
  Improvement& drains = p.Improvements[0];
  drains = {1, 1.234567, 0.050004, 1.000001, 0.0000125, 3.123456, 0.2, 1};
  drains.Beta = kosmcalc::dialogs::ReductionFactor(1, drains.StressRatio, drains.ReplaceRatio);
  p.Conditions.PositionX[0] = 20.000004;
  p.Conditions.PositionX[1] = 10.5004;
  p.Conditions.ResidualSettlement = 0.012345;
  p.SheetPiles[0] = {5.123456, 1.000125, -9.876543};
  p.Counts.SheetPileCount = 1;
  for (LoadTable* loads : {&p.PointLoads, &p.LineLoads, &p.StripLoads}) {
    LoadItem& load = (*loads)[0];
    load.X1 = FineX(load.X1);
    load.Y1 = FineY(load.Y1);
    load.X2 = FineX(load.X2);
    load.Y2 = FineY(load.Y2);
    load.Value += 0.000125;
  }
  p.ELogPCurves[0].P[1] = 5.0000125;  // shows as 50.000 kN/m2
  p.ELogPCurves[0].V[1] = 1.950456;   // shows as 1.950
  p.LogMvCurves[0].V[2] = 0.0200004;  // shows as 0.002000 m2/kN
  for (int k = 0; k < kSandClasses; ++k) {
    p.SandCurves[k].P[0] = 10.05;  // shows as 10.1
    p.SandCurves[k].V[1] += 0.000456;
  }
  return project;
}

}  // namespace test
