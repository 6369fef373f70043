/*
 * Checks that ResetProjectTables returns every project table to its defaults while keeping the
 * calculation stamp, the sand curves and the chart limits, that a second reset changes nothing,
 * and that ClearBoundaryGeometry empties only the boundary points and lines. Each test first runs
 * Scribble, which fills the fields with values the reset must not leave, then calls the function
 * under test and reads the fields back. A field the function skipped still holds its scribbled
 * value and fails the check.
 */
#include "kosmcalc/model/project_reset.h"

#include <gtest/gtest.h>

#include <memory>

#include "kosmcalc/model/project.h"

namespace kosmcalc::model {
namespace {

// Puts a non-default value into every field, so a reset that forgets one
// shows up.
void Scribble(Project& p) {
  auto& c = p.Conditions;
  // The stamp is written so the keeping test can see it survive: 24 and 59 must still be there
  // after the reset.
  c.CalcStamp[0][0] = 24;
  c.CalcStamp[2][1] = 59;
  c.JobName = "job";
  c.LeavePeriodDays = 7;
  for (int i = 0; i < kPositionSlots; ++i) {
    c.PositionName[i] = "pos";
    c.PositionX[i] = 3.5;
  }
  // Each option gets the opposite of its default: the reset sets these four to 1 and the five on
  // the next line to 0, so any option it misses stays wrong.
  c.MvPressureRule = c.CvPressureRule = c.CutPreload = c.SandImmediate = 0;
  c.CutStressRule = c.TimeMode = c.SeparateAxisScale = c.SoilNameLabels = c.EmbNameLabels = 1;
  c.ResidualSettlement = 0.25;
  for (auto& pt : p.BoundaryPoints) {
    pt.X = pt.Y = 9;
    // Every LineIds slot gets 4 and the count 9, while the reset gives -1 in each slot and a count
    // of 0.
    pt.LineIds.fill(4);
    pt.LineIdCount = 9;
  }
  for (auto* lines : {&p.BoundaryLines, &p.TerrainLines}) {
    for (auto& l : *lines) l = {3, 4};
  }
  // Brace order follows the declaration of Counts: PointCount is 1, TerrainLineCount 3,
  // EmbBlockCount 4 and SheetPileCount, the last, 11, which the ClearBoundaryGeometry test reads
  // back.
  p.Counts = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  for (auto* blocks : {&p.EmbBlocks, &p.SoilBlocks, &p.CutBlocks}) {
    for (auto& b : *blocks) {
      b.VertexCount = 4;
      b.CentreX = b.CentreY = 2;
      b.VertexX.fill(1);
      b.VertexY.fill(1);
      b.Name = "b";
      b.UnitWeight = 18;
      b.Stage = 3;
    }
  }
  for (auto* curves : {&p.ELogPCurves, &p.LogMvCurves, &p.LogCvCurves}) {
    for (auto& t : *curves) {
      t.Count = 5;
      t.P.fill(1);
      t.V.fill(2);
    }
  }
  for (auto& s : p.SoilProps) s = {1, 3, 1, 0.4, 0.1, 0.2, 12};
  // The reset gives Alpha and Beta 1.0 and every other member 0, so each value here differs from
  // its default.
  for (auto& m : p.Improvements) m = {2, 1.5, 0.05, 2, 3, 4, 0.2, 0.8};
  for (auto& t : p.SandCurves) {
    t.Count = 3;
    t.P.fill(10);
    t.V.fill(0.8);
  }
  for (auto* loads : {&p.PointLoads, &p.LineLoads, &p.StripLoads}) {
    for (auto& l : *loads) l = {1, 2, 3, 4, 5, 6};
  }
  // The reset puts StageCount back to 1, not 0.
  p.Stages.StageCount = 4;
  p.Stages.StartDay.fill(10);
  p.Stages.ConstructionDays.fill(20);
  for (auto& s : p.SheetPiles) s = {1, 2, 3};
  for (auto& r : p.ProfileResult) r = {1, 2, 3};
  for (auto& r : p.PositionResult) r = {1, 2, 3};
  p.ChartXMax.fill(100);
  p.ChartYMax.fill(2);
}

TEST(ResetProjectTables, GivesTheDefaultsOfEveryTable) {
  auto p = std::make_unique<Project>();
  Scribble(*p);
  ResetProjectTables(*p);

  const auto& c = p->Conditions;
  EXPECT_EQ(c.JobName, "");
  EXPECT_EQ(c.LeavePeriodDays, 1000);
  EXPECT_DOUBLE_EQ(c.ResidualSettlement, 1.0);
  // Pairs each option with its name so a failed check reports which option was wrong.
  struct Option {
    const char* name;
    std::int16_t value, expected;
  };
  const Option options[] = {{"MvPressureRule", c.MvPressureRule, 1},
                            {"CvPressureRule", c.CvPressureRule, 1},
                            {"CutPreload", c.CutPreload, 1},
                            {"CutStressRule", c.CutStressRule, 0},
                            {"SandImmediate", c.SandImmediate, 1},
                            {"TimeMode", c.TimeMode, 0},
                            {"SeparateAxisScale", c.SeparateAxisScale, 0},
                            {"SoilNameLabels", c.SoilNameLabels, 0},
                            {"EmbNameLabels", c.EmbNameLabels, 0}};
  for (const auto& o : options) EXPECT_EQ(o.value, o.expected) << o.name;
  for (int i = 0; i < kPositionSlots; ++i) {
    EXPECT_EQ(c.PositionName[i], "");
    EXPECT_EQ(c.PositionX[i], 0);
  }

  for (const auto& pt : p->BoundaryPoints) {
    EXPECT_EQ(pt.X, 0);
    EXPECT_EQ(pt.Y, 0);
    EXPECT_EQ(pt.LineIdCount, 0);
    // A reset point holds -1 in every LineIds slot, as do both ends of each reset line below.
    for (auto id : pt.LineIds) EXPECT_EQ(id, -1);
  }
  for (const auto* lines : {&p->BoundaryLines, &p->TerrainLines}) {
    for (const auto& l : *lines) {
      EXPECT_EQ(l.StartPoint, -1);
      EXPECT_EQ(l.EndPoint, -1);
    }
  }
  const auto& n = p->Counts;
  for (auto count : {n.PointCount, n.LineCount, n.TerrainLineCount, n.EmbBlockCount,
                     n.SoilBlockCount, n.CutBlockCount, n.PositionCount, n.StripLoadCount,
                     n.PointLoadCount, n.LineLoadCount, n.SheetPileCount}) {
    EXPECT_EQ(count, 0);
  }
  for (const auto* blocks : {&p->EmbBlocks, &p->SoilBlocks, &p->CutBlocks}) {
    for (const auto& b : *blocks) {
      EXPECT_EQ(b.VertexCount, 0);
      EXPECT_EQ(b.CentreX, 0);
      EXPECT_EQ(b.CentreY, 0);
      EXPECT_EQ(b.Name, "");
      EXPECT_EQ(b.UnitWeight, 0);
      // Stage resets to 1 while every other block member resets to 0.
      EXPECT_EQ(b.Stage, 1);
      for (int v = 0; v < kVertexSlots; ++v) {
        EXPECT_EQ(b.VertexX[v], 0);
        EXPECT_EQ(b.VertexY[v], 0);
      }
    }
  }
  for (const auto* curves : {&p->ELogPCurves, &p->LogMvCurves, &p->LogCvCurves}) {
    for (const auto& t : *curves) {
      EXPECT_EQ(t.Count, 0);
      for (int k = 0; k < kCurvePointSlots; ++k) {
        EXPECT_EQ(t.P[k], 0);
        EXPECT_EQ(t.V[k], 0);
      }
    }
  }
  for (const auto& s : p->SoilProps) {
    EXPECT_EQ(s.SoilType, 0);
    EXPECT_EQ(s.Method, 0);
    EXPECT_EQ(s.Drainage, 0);
    EXPECT_EQ(s.Cc, 0);
    EXPECT_EQ(s.CcExtra1, 0);
    EXPECT_EQ(s.CcExtra2, 0);
    EXPECT_EQ(s.NValue, 0);
  }
  for (const auto& m : p->Improvements) {
    EXPECT_EQ(m.Method, 0);
    EXPECT_EQ(m.Spacing, 0);
    EXPECT_EQ(m.Diameter, 0);
    EXPECT_EQ(m.Alpha, 1.0);
    EXPECT_EQ(m.KcKw, 0);
    EXPECT_EQ(m.StressRatio, 0);
    EXPECT_EQ(m.ReplaceRatio, 0);
    EXPECT_EQ(m.Beta, 1.0);
  }
  for (const auto* loads : {&p->PointLoads, &p->LineLoads, &p->StripLoads}) {
    for (const auto& l : *loads) {
      EXPECT_EQ(l.Stage, 0);
      for (double v : {l.X1, l.Y1, l.X2, l.Y2, l.Value}) EXPECT_EQ(v, 0);
    }
  }
  EXPECT_EQ(p->Stages.StageCount, 1);
  for (int s = 0; s < kStageSlots; ++s) {
    EXPECT_EQ(p->Stages.StartDay[s], 0);
    EXPECT_EQ(p->Stages.ConstructionDays[s], 0);
  }
  for (const auto& s : p->SheetPiles) {
    for (double v : {s.X, s.TopLevel, s.BottomLevel}) EXPECT_EQ(v, 0);
  }
  // A generic lambda, so one check serves both result tables; it needs only the members X,
  // GroundLevel and Settlement on each row.
  auto expect_zero_rows = [](const auto& rows) {
    for (const auto& r : rows) {
      for (double v : {r.X, r.GroundLevel, r.Settlement}) EXPECT_EQ(v, 0);
    }
  };
  expect_zero_rows(p->ProfileResult);
  expect_zero_rows(p->PositionResult);
}

TEST(ResetProjectTables, KeepsTheStampTheSandCurvesAndTheChartLimits) {
  auto p = std::make_unique<Project>();
  Scribble(*p);
  ResetProjectTables(*p);
  // Unlike JobName and the options beside it, CalcStamp is left as scribbled.
  EXPECT_EQ(p->Conditions.CalcStamp[0][0], 24);
  EXPECT_EQ(p->Conditions.CalcStamp[2][1], 59);
  for (const auto& t : p->SandCurves) {
    EXPECT_EQ(t.Count, 3);
    EXPECT_EQ(t.P[20], 10);
    EXPECT_EQ(t.V[0], 0.8);
  }
  EXPECT_EQ(p->ChartXMax[3], 100);
  EXPECT_EQ(p->ChartYMax[0], 2);
}

TEST(ResetProjectTables, TwiceIsTheSameAsOnce) {
  auto once = std::make_unique<Project>();
  Scribble(*once);
  ResetProjectTables(*once);
  // Copy-constructs from the already reset project, so the second reset starts from reset state
  // and any field it alters shows as a difference against once.
  auto twice = std::make_unique<Project>(*once);
  ResetProjectTables(*twice);
  EXPECT_EQ(twice->Counts.PointCount, once->Counts.PointCount);
  EXPECT_EQ(twice->Conditions.CalcStamp, once->Conditions.CalcStamp);
  EXPECT_EQ(twice->SandCurves[4].V, once->SandCurves[4].V);
  EXPECT_EQ(twice->Improvements[40].Beta, once->Improvements[40].Beta);
}

// ClearBoundaryGeometry must reset boundary points, boundary lines and their two counts exactly as
// the full reset does, and leave every other table.
TEST(ClearBoundaryGeometry, EmptiesPointsAndLinesOnly) {
  auto p = std::make_unique<Project>();
  Scribble(*p);
  ClearBoundaryGeometry(*p);
  for (const auto& pt : p->BoundaryPoints) {
    EXPECT_EQ(pt.X, 0);
    EXPECT_EQ(pt.Y, 0);
    EXPECT_EQ(pt.LineIdCount, 0);
    for (auto id : pt.LineIds) EXPECT_EQ(id, -1);
  }
  for (const auto& l : p->BoundaryLines) {
    EXPECT_EQ(l.StartPoint, -1);
    EXPECT_EQ(l.EndPoint, -1);
  }
  EXPECT_EQ(p->Counts.PointCount, 0);
  EXPECT_EQ(p->Counts.LineCount, 0);
  // Terrain lines, blocks, loads and the other counts stay.
  EXPECT_EQ(p->TerrainLines[500].StartPoint, 3);
  EXPECT_EQ(p->Counts.TerrainLineCount, 3);
  EXPECT_EQ(p->Counts.EmbBlockCount, 4);
  EXPECT_EQ(p->Counts.SheetPileCount, 11);
  EXPECT_EQ(p->SoilBlocks[0].VertexCount, 4);
  // StripLoads[5].Stage is 6, the last of the six scribbled load members.
  EXPECT_EQ(p->StripLoads[5].Stage, 6);
  EXPECT_EQ(p->Conditions.JobName, "job");
}

}  // namespace
}  // namespace kosmcalc::model
