/*
 * Tests how blocks are found, added, replaced and removed in the embankment, cut and soil-layer
 * tables, and how a mouse click picks or deletes one. PutBlock writes straight into a table and
 * raises its count without any of the Add checks, so tests can build full tables or overlapping
 * labels. Most tests run through test::SectionEditor, whose window, canvas and message box record
 * what they do into a log. The tests then compare that log line by line with the expected text. In
 * the pick tests, PickList[0] carries the kind (1 embankment, 2 soil layer, 3 cut) and PickList[1]
 * the index within that table.
 */
#include "kosmcalc/model/block_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/kosmcalc/model/section_editor.h"

namespace kosmcalc::model {
namespace {

using test::kLeft;
using test::kRight;

// The outline of the square with lower left corner (x0, y0), clockwise with
// y up, with the closing copy.
struct Outline {
  // The points of the outline with the closing copy at the end, so each vector holds n + 1
  // entries.
  std::vector<double> x, y;
  // The vertex count without the closing copy.
  std::int16_t n;
};

// Square(0, 0) gives (0,0) (0,10) (10,10) (10,0) (0,0), with n = 4.
Outline Square(double x0, double y0, double size = 10) {
  return {{x0, x0, x0 + size, x0 + size, x0}, {y0, y0 + size, y0 + size, y0, y0}, 4};
}

// A used block with its label point at (cx, cy) and a square outline.
void PutBlock(BlockTable& table, std::int16_t& count, double cx, double cy) {
  // A 2 by 2 square centred on the label, so the outline stays well inside any test outline that
  // the label is meant to be outside of.
  const Outline o = Square(cx - 1, cy - 1, 2);
  // No limit check: the caller must keep count below the table size.
  SectionBlock& b = table[count++];
  // Runs to v == n inclusive, so the closing copy is stored as well.
  for (int v = 0; v <= o.n; ++v) {
    b.VertexX[v] = o.x[v];
    b.VertexY[v] = o.y[v];
  }
  b.VertexCount = o.n;
  b.CentreX = cx;
  b.CentreY = cy;
}

// index is the expected return, and dist the expected value written back: the distance found, or
// 10 when nothing is in reach.
struct NearestCase {
  const char* name;
  std::vector<std::pair<double, double>> labels;  // used blocks
  std::int16_t index;
  double dist;
};

class FindNearestBlockCentreCases : public testing::TestWithParam<NearestCase> {};

TEST_P(FindNearestBlockCentreCases, NearestLabelWithinTenMetresOfTheOrigin) {
  const NearestCase& c = GetParam();
  auto p = std::make_unique<Project>();
  for (const auto& [x, y] : c.labels) PutBlock(p->SoilBlocks, p->Counts.SoilBlockCount, x, y);
  // A label beyond the count is not looked at.
  p->SoilBlocks[p->Counts.SoilBlockCount].CentreX = 0.5;
  // Starts at -1 so the check proves that the function writes dist even when it finds nothing.
  double dist = -1;
  EXPECT_EQ(FindNearestBlockCentre(0, 0, p->SoilBlocks, p->Counts.SoilBlockCount, dist), c.index);
  EXPECT_DOUBLE_EQ(dist, c.dist);
}

// (6,8) lies exactly 10 away, so the bound is inclusive; (8,6.1) lies about 10.06 away. In
// "Nearest", index 2 at (1,1) is sqrt(2) away. In the tie, (3,4) and (-4,3) are both 5 away, and
// the later index wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindNearestBlockCentreCases,
    testing::Values(NearestCase{"ExactlyTenMetres", {{6, 8}}, 0, 10},
                    NearestCase{"JustBeyond", {{8, 6.1}}, -1, 10},
                    NearestCase{"BeyondOnOneAxis", {{10.001, 0}}, -1, 10},
                    NearestCase{"NoBlocks", {}, -1, 10},
                    NearestCase{"Nearest", {{30, 0}, {3, 4}, {1, 1}, {-6, 0}}, 2, std::sqrt(2.0)},
                    NearestCase{"TieGoesToTheHigherIndex", {{3, 4}, {-4, 3}, {9, 9}}, 1, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// The labels sit at (-50,-50), so a refusal here comes from the count limit and not from overlap
// with the new outline.
TEST(AddBlock, TablesRefuseBeyondTheirLimitsSilently) {
  test::SectionEditor ed;
  Project& p = *ed.project;
  const Outline o = Square(50, 50);
  // Full tables of blocks labelled far away from the new outline.
  for (int i = 0; i < kMaxEmbBlocks; ++i) PutBlock(p.EmbBlocks, p.Counts.EmbBlockCount, -50, -50);
  for (int i = 0; i < kMaxCutBlocks; ++i) PutBlock(p.CutBlocks, p.Counts.CutBlockCount, -50, -50);
  // The soil table is filled to one short of its limit, so exactly one more soil layer fits.
  for (int i = 0; i < kMaxSoilBlocks - 1; ++i) {
    PutBlock(p.SoilBlocks, p.Counts.SoilBlockCount, -50, -50);
  }
  AddEmbBlock(p, 55, 55, o.x, o.y, o.n, ed.window);
  AddCutBlock(p, 55, 55, o.x, o.y, o.n, ed.window);
  EXPECT_EQ(p.Counts.EmbBlockCount, 20);
  EXPECT_EQ(p.Counts.CutBlockCount, 20);
  // A refused add does not repaint.
  EXPECT_EQ(ed.window.refreshes, 0);
  // A soil layer is still taken while fewer than 40 exist.
  AddSoilBlock(p, 55, 55, o.x, o.y, o.n, ed.window);
  EXPECT_EQ(p.Counts.SoilBlockCount, 40);
  EXPECT_EQ(test::BlockText(p.SoilBlocks[39]), "(50,50) (50,60) (60,60) (60,50) @ (55,55)");
  EXPECT_EQ(ed.window.refreshes, 1);
  // An outline clear of everything else, so a refusal of this second add can only come from the
  // limit of 40.
  const Outline other = Square(70, 70);
  AddSoilBlock(p, 75, 75, other.x, other.y, other.n, ed.window);
  EXPECT_EQ(p.Counts.SoilBlockCount, 40);
}

// The cases show that embankments and soil layers block each other, that cuts are blocked only by
// cuts, and that cuts and soil layers ignore each other's labels.
struct OverlapCase {
  const char* name;
  BlockKind existing;  // a block labelled (5, 5), inside the new outline
  BlockKind added;
  bool accepted;
};

class AddBlockOverlap : public testing::TestWithParam<OverlapCase> {};

TEST_P(AddBlockOverlap, OutlineAroundAnotherLabelIsRefused) {
  const OverlapCase& c = GetParam();
  test::SectionEditor ed;
  Project& p = *ed.project;
  // Cut is the fallback branch for any kind that is neither embankment nor soil layer.
  BlockTable& existing = c.existing == BlockKind::Embankment  ? p.EmbBlocks
                         : c.existing == BlockKind::SoilLayer ? p.SoilBlocks
                                                              : p.CutBlocks;
  std::int16_t& existing_count = c.existing == BlockKind::Embankment  ? p.Counts.EmbBlockCount
                                 : c.existing == BlockKind::SoilLayer ? p.Counts.SoilBlockCount
                                                                      : p.Counts.CutBlockCount;
  PutBlock(existing, existing_count, 5, 5);
  const Outline o = Square(0, 0);
  const int before = p.Counts.EmbBlockCount + p.Counts.SoilBlockCount + p.Counts.CutBlockCount;
  if (c.added == BlockKind::Embankment) AddEmbBlock(p, 2, 2, o.x, o.y, o.n, ed.window);
  if (c.added == BlockKind::SoilLayer) AddSoilBlock(p, 2, 2, o.x, o.y, o.n, ed.window);
  if (c.added == BlockKind::Cut) AddCutBlock(p, 2, 2, o.x, o.y, o.n, ed.window);
  const int after = p.Counts.EmbBlockCount + p.Counts.SoilBlockCount + p.Counts.CutBlockCount;
  EXPECT_EQ(after - before, c.accepted ? 1 : 0);
  // A refused overlap shows no message, just as a refusal at the limit does not.
  EXPECT_TRUE(ed.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddBlockOverlap,
    testing::Values(
        OverlapCase{"EmbAroundSoil", BlockKind::SoilLayer, BlockKind::Embankment, false},
        OverlapCase{"SoilAroundSoil", BlockKind::SoilLayer, BlockKind::SoilLayer, false},
        OverlapCase{"SoilAroundEmb", BlockKind::Embankment, BlockKind::SoilLayer, false},
        OverlapCase{"EmbAroundEmb", BlockKind::Embankment, BlockKind::Embankment, false},
        OverlapCase{"CutAroundSoil", BlockKind::SoilLayer, BlockKind::Cut, true},
        OverlapCase{"CutAroundCut", BlockKind::Cut, BlockKind::Cut, false},
        OverlapCase{"SoilAroundCut", BlockKind::Cut, BlockKind::SoilLayer, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The existing label at (20,5) lies outside the square 0..10. The count of 2 shows the add was
// taken even though that block's outline reaches inside.
TEST(AddBlock, OnlyLabelPointsAreTestedNotOutlines) {
  test::SectionEditor ed;
  Project& p = *ed.project;
  PutBlock(p.SoilBlocks, p.Counts.SoilBlockCount, 20, 5);
  p.SoilBlocks[0].VertexX[0] = 5;  // its outline reaches into the new square
  const Outline o = Square(0, 0);
  AddSoilBlock(p, 2, 2, o.x, o.y, o.n, ed.window);
  EXPECT_EQ(p.Counts.SoilBlockCount, 2);
}

// Sets block i of the soil layers and its companions to values marked by v.
void MarkSoilLayer(Project& p, int i, double v) {
  p.SoilBlocks[i].Name = "S" + std::to_string(i);
  p.SoilBlocks[i].UnitWeight = 17 + v;
  p.SoilBlocks[i].Stage = 2;
  p.SoilProps[i].Cc = v;
  p.SoilProps[i].Method = 2;
  p.ELogPCurves[i].Count = 3;
  p.ELogPCurves[i].V[2] = v;
  p.LogMvCurves[i].P[0] = v;
  p.LogCvCurves[i].V[0] = v;
  p.Improvements[i].Method = 1;
  p.Improvements[i].Spacing = v;
  p.Improvements[i].Alpha = 2;
}

// The values an emptied soil-layer slot holds: Stage 1, Alpha and Beta 1.0, and zero or empty for
// the rest. Beta is checked even though MarkSoilLayer never sets it.
void ExpectResetSoilLayer(const Project& p, int i) {
  EXPECT_EQ(p.SoilBlocks[i].Name, "");
  EXPECT_EQ(p.SoilBlocks[i].UnitWeight, 0);
  EXPECT_EQ(p.SoilBlocks[i].Stage, 1);
  EXPECT_EQ(p.SoilProps[i].Cc, 0);
  EXPECT_EQ(p.SoilProps[i].Method, 0);
  EXPECT_EQ(p.ELogPCurves[i].Count, 0);
  EXPECT_EQ(p.LogMvCurves[i].P[0], 0);
  EXPECT_EQ(p.LogCvCurves[i].V[0], 0);
  EXPECT_EQ(p.Improvements[i].Method, 0);
  EXPECT_EQ(p.Improvements[i].Alpha, 1.0);
  EXPECT_EQ(p.Improvements[i].Beta, 1.0);
}

// Removing index 1 of 3 moves entry 2 down to index 1 together with all its companions (UnitWeight
// 17 + 2.5 = 19.5). The vacated last slot is reset, and the window is refreshed once.
TEST(RemoveBlock, SoilLayerTakesItsPropertiesCurvesAndDrainsAlong) {
  test::SectionEditor ed;
  Project& p = *ed.project;
  for (int i = 0; i < 3; ++i) {
    PutBlock(p.SoilBlocks, p.Counts.SoilBlockCount, 20 * i, 0);
    MarkSoilLayer(p, i, 0.5 + i);
  }
  RemoveBlock(p, BlockKind::SoilLayer, 1, ed.window);
  ASSERT_EQ(p.Counts.SoilBlockCount, 2);
  EXPECT_EQ(p.SoilBlocks[0].Name, "S0");
  EXPECT_EQ(p.SoilBlocks[1].Name, "S2");
  EXPECT_EQ(p.SoilBlocks[1].CentreX, 40);
  EXPECT_EQ(p.SoilBlocks[1].UnitWeight, 19.5);
  EXPECT_EQ(p.SoilProps[1].Cc, 2.5);
  EXPECT_EQ(p.ELogPCurves[1].V[2], 2.5);
  EXPECT_EQ(p.LogMvCurves[1].P[0], 2.5);
  EXPECT_EQ(p.LogCvCurves[1].V[0], 2.5);
  EXPECT_EQ(p.Improvements[1].Spacing, 2.5);
  ExpectResetSoilLayer(p, 2);
  EXPECT_EQ(p.SoilBlocks[2].VertexCount, 0);
  EXPECT_EQ(ed.log, std::vector<std::string>{"refresh"});
}

// Removing an embankment shifts the embankment table only. Soil entry 0 keeps its companion values
// and the soil count stays 2.
TEST(RemoveBlock, EmbankmentLeavesTheSoilCompanionsAlone) {
  test::SectionEditor ed;
  Project& p = *ed.project;
  PutBlock(p.EmbBlocks, p.Counts.EmbBlockCount, 0, 0);
  PutBlock(p.EmbBlocks, p.Counts.EmbBlockCount, 20, 0);
  PutBlock(p.SoilBlocks, p.Counts.SoilBlockCount, 0, 0);
  PutBlock(p.SoilBlocks, p.Counts.SoilBlockCount, 20, 0);
  MarkSoilLayer(p, 0, 0.5);
  RemoveBlock(p, BlockKind::Embankment, 0, ed.window);
  EXPECT_EQ(p.Counts.EmbBlockCount, 1);
  EXPECT_EQ(p.EmbBlocks[0].CentreX, 20);
  EXPECT_EQ(p.SoilProps[0].Cc, 0.5);
  EXPECT_EQ(p.Counts.SoilBlockCount, 2);
}

// Index 1 with a count of 1, and index -1, are both out of range: nothing moves and nothing is
// logged.
TEST(RemoveBlock, IndexNotInUseChangesNothing) {
  test::SectionEditor ed;
  Project& p = *ed.project;
  PutBlock(p.CutBlocks, p.Counts.CutBlockCount, 0, 0);
  RemoveBlock(p, BlockKind::Cut, 1, ed.window);
  RemoveBlock(p, BlockKind::Cut, -1, ed.window);
  EXPECT_EQ(p.Counts.CutBlockCount, 1);
  EXPECT_TRUE(ed.log.empty());
}

// With all 40 slots used, the shift stops at the last slot and empties it; it reads no entry
// beyond the table.
TEST(RemoveBlock, FullestTableEmptiesItsLastEntry) {
  test::SectionEditor ed;
  Project& p = *ed.project;
  for (int i = 0; i < kMaxSoilBlocks; ++i) {
    PutBlock(p.SoilBlocks, p.Counts.SoilBlockCount, i, 0);
    MarkSoilLayer(p, i, i);
  }
  RemoveBlock(p, BlockKind::SoilLayer, 0, ed.window);
  EXPECT_EQ(p.Counts.SoilBlockCount, 39);
  EXPECT_EQ(p.SoilBlocks[38].Name, "S39");
  ExpectResetSoilLayer(p, 39);
}

// The new block lands in slot 1, which RemoveBlock cleared, so it carries reset companion values
// rather than those of the block that was moved out.
TEST(AddBlock, NewBlockAfterDeletionsHasResetValues) {
  test::SectionEditor ed;
  Project& p = *ed.project;
  for (int i = 0; i < 2; ++i) {
    PutBlock(p.SoilBlocks, p.Counts.SoilBlockCount, 20 * i, 50);
    MarkSoilLayer(p, i, 1 + i);
  }
  RemoveBlock(p, BlockKind::SoilLayer, 0, ed.window);
  const Outline o = Square(0, 0);
  AddSoilBlock(p, 5, 5, o.x, o.y, o.n, ed.window);
  ASSERT_EQ(p.Counts.SoilBlockCount, 2);
  EXPECT_EQ(test::BlockText(p.SoilBlocks[1]), "(0,0) (0,10) (10,10) (10,0) @ (5,5)");
  EXPECT_EQ(p.SoilBlocks[1].VertexX[4], 0);  // the closing copy is stored too
  ExpectResetSoilLayer(p, 1);
}

// The first outline has 5 vertices and 6 stored points, so after the 4-vertex square is set, the
// entries above index 4 still hold the first outline's values.
TEST(SetBlock, ReplacesOutlineAndLabelOnly) {
  test::SectionEditor ed;
  Project& p = *ed.project;
  const Outline big = {{0, 0, 5, 10, 10, 0}, {0, 10, 12, 10, 0, 0}, 5};
  AddEmbBlock(p, 5, 5, big.x, big.y, big.n, ed.window);
  p.EmbBlocks[0].Name = "盛土1";
  PutBlock(p.EmbBlocks, p.Counts.EmbBlockCount, 50, 50);  // its label lies inside the new outline
  const Outline o = Square(40, 40, 20);
  // The pick list names embankment index 0. The accepted set shows that no overlap check refuses
  // the label at (50,50).
  SetEmbBlock(p, 42, 42, o.x, o.y, o.n, {1, 0, -1}, ed.window);
  EXPECT_EQ(test::BlockText(p.EmbBlocks[0]), "(40,40) (40,60) (60,60) (60,40) @ (42,42)");
  EXPECT_EQ(p.EmbBlocks[0].Name, "盛土1");
  EXPECT_EQ(p.EmbBlocks[0].VertexY[5], 0);  // entries above n keep their old values
  EXPECT_EQ(p.Counts.EmbBlockCount, 2);
  // A pick list naming no used block changes nothing.
  SetEmbBlock(p, 1, 1, o.x, o.y, o.n, {1, 2, -1}, ed.window);
  SetEmbBlock(p, 1, 1, o.x, o.y, o.n, {1, -1, -1}, ed.window);
  EXPECT_EQ(p.EmbBlocks[2].VertexCount, 0);
  EXPECT_EQ(p.EmbBlocks[0].CentreX, 42);
}

TEST(AddBlock, OutlineBeyondTheVertexTableIsRefused) {
  test::SectionEditor ed;
  std::vector<double> x(200, 0), y(200, 0);
  // 101 vertices is refused.
  AddSoilBlock(*ed.project, 0, 0, x, y, 101, ed.window);
  // Only 4 points for 4 vertices: without the closing copy, the outline is refused.
  AddSoilBlock(*ed.project, 0, 0, std::span(x).first(4), y, 4, ed.window);  // no closing copy
  EXPECT_EQ(ed.project->Counts.SoilBlockCount, 0);
}

// (0,0) .. (10,10) in the test view: x 10000..11000, y 10000..9000 twips.
constexpr const char* kSquareTwips = "polygon 10000 10000 10000 9000 11000 9000 11000 10000";

// A soil layer labelled (5,1) over the square 0..10, and an embankment labelled (35,5) over
// 30..40. The log is cleared so that each test sees only its own effects.
struct PickFixture : test::SectionEditor {
  PickFixture() {
    const Outline o = Square(0, 0);
    AddSoilBlock(*project, 5, 1, o.x, o.y, o.n, window);
    const Outline e = Square(30, 0);
    AddEmbBlock(*project, 35, 5, e.x, e.y, e.n, window);
    log.clear();
  }
};

// The click at (4,4) is about 3.16 from the soil label (5,1) and far from the embankment, so soil
// index 0 is picked. Mode 15 is the soil layer's second step, and PickedIndex is left at -1.
TEST(PickBlockForMove, OutlinesThePickedBlockAndSwitchesToItsSecondStep) {
  PickFixture ed;
  ed.window.StartIn(CMD_BLOCK_RELOCATE);
  PickBlockForMove(kLeft, ed.Px(4), ed.Py(4), *ed.project, ed.view, ed.picks, kPickEmbOrSoil,
                   ed.ports);
  const std::vector<std::string> expected = {std::string(kSquareTwips) + " pen=14 copy",
                                             "cmd_mode 15"};
  EXPECT_EQ(ed.log, expected);
  EXPECT_EQ(ed.picks.PickList[0], 2);
  EXPECT_EQ(ed.picks.PickList[1], 0);
  EXPECT_EQ(ed.picks.PickedIndex, -1);
  // What the highlight leaves set.
  EXPECT_EQ(ed.canvas.state().pen_colour, 0);
  EXPECT_EQ(ed.canvas.state().pen_width, 1);
  EXPECT_EQ(ed.canvas.state().fill_colour, 4);
  EXPECT_EQ(ed.canvas.state().fill_style, ports::FillStyle::Transparent);
}

// The click at (33,5) is 2 from the embankment label, so kind 1 is picked and mode 14 follows. The
// highlight keeps the canvas's Xor mix mode instead of drawing in copy mode.
TEST(PickBlockForMove, HighlightDrawsInTheMixModeThePictureHas) {
  PickFixture ed;
  ed.canvas.SetMixMode(ports::MixMode::Xor);
  ed.canvas.SetPenWidth(5);
  PickBlockForMove(kLeft, ed.Px(33), ed.Py(5), *ed.project, ed.view, ed.picks, kPickEmbOrSoil,
                   ed.ports);
  const std::vector<std::string> expected = {
      "polygon 13000 10000 13000 9000 14000 9000 14000 10000 pen=14 xor", "cmd_mode 14"};
  EXPECT_EQ(ed.log, expected);
  EXPECT_EQ(ed.picks.PickList[0], 1);
}

// The embankment (3,4) and soil index 1 at (-4,-3) are both 5 from the origin, and the soil layer
// is chosen.
TEST(PickBlockForMove, EqualDistanceGoesToTheSoilLayer) {
  test::SectionEditor ed;
  Project& p = *ed.project;
  PutBlock(p.EmbBlocks, p.Counts.EmbBlockCount, 3, 4);
  PutBlock(p.SoilBlocks, p.Counts.SoilBlockCount, 40, 0);
  PutBlock(p.SoilBlocks, p.Counts.SoilBlockCount, -4, -3);
  PickBlockForMove(kLeft, ed.Px(0), ed.Py(0), p, ed.view, ed.picks, kPickEmbOrSoil, ed.ports);
  EXPECT_EQ(ed.window.cmd_mode(), CMD_SOIL_RELOCATE_TO);
  EXPECT_EQ(ed.picks.PickList[1], 1);
  // Deleting by the same click takes the soil layer too.
  ed.messages.Script({ports::MessageAnswer::Ok});
  DeleteBlockAtPoint(kLeft, ed.Px(0), ed.Py(0), p, ed.view, ed.picks, kPickEmbOrSoil, ed.ports);
  EXPECT_EQ(p.Counts.SoilBlockCount, 1);
  EXPECT_EQ(p.Counts.EmbBlockCount, 1);
}

// The embankment at (0,0) is nearer to the click (1,1) but is ignored. The cut at (5,5), about
// 5.66 away, is picked as kind 3, index 1.
TEST(PickBlockForMove, CutSelectorLooksAtCutBlocksOnly) {
  test::SectionEditor ed;
  Project& p = *ed.project;
  PutBlock(p.EmbBlocks, p.Counts.EmbBlockCount, 0, 0);
  PutBlock(p.CutBlocks, p.Counts.CutBlockCount, 30, 0);
  PutBlock(p.CutBlocks, p.Counts.CutBlockCount, 5, 5);
  ed.window.StartIn(CMD_CUT_RELOCATE);
  PickBlockForMove(kLeft, ed.Px(1), ed.Py(1), p, ed.view, ed.picks, kPickCut, ed.ports);
  EXPECT_EQ(ed.window.cmd_mode(), CMD_CUT_RELOCATE_TO);
  EXPECT_EQ(ed.picks.PickList[0], 3);
  EXPECT_EQ(ed.picks.PickList[1], 1);
}

struct QuietCase {
  const char* name;
  std::int16_t button;
  double x, y;
  bool delete_mode;
  std::vector<std::string> log;
};

class BlockPickWithoutEffect : public testing::TestWithParam<QuietCase> {};

// Each case must leave the mode unchanged, the pick list unset and both tables intact.
TEST_P(BlockPickWithoutEffect, ChangesNothing) {
  const QuietCase& c = GetParam();
  PickFixture ed;
  const std::int16_t mode = c.delete_mode ? CMD_BLOCK_DELETE : CMD_BLOCK_RELOCATE;
  ed.window.StartIn(mode);
  if (c.delete_mode) {
    DeleteBlockAtPoint(c.button, ed.Px(c.x), ed.Py(c.y), *ed.project, ed.view, ed.picks,
                       kPickEmbOrSoil, ed.ports);
  } else {
    PickBlockForMove(c.button, ed.Px(c.x), ed.Py(c.y), *ed.project, ed.view, ed.picks,
                     kPickEmbOrSoil, ed.ports);
  }
  EXPECT_EQ(ed.log, c.log);
  EXPECT_EQ(ed.window.cmd_mode(), mode);
  EXPECT_EQ(ed.picks.PickList[0], -1);
  EXPECT_EQ(ed.project->Counts.SoilBlockCount, 1);
  EXPECT_EQ(ed.project->Counts.EmbBlockCount, 1);
}

// (5,15) is 14 from the soil label (5,1), which is beyond the reach of 10, and even farther from
// the embankment.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlockPickWithoutEffect,
    testing::Values(QuietCase{"RightClickPickOnlyRepaints", kRight, 5, 1, false, {"refresh"}},
                    QuietCase{"RightClickDeleteDoesNothing", kRight, 5, 1, true, {}},
                    QuietCase{"NoLabelNearPick", kLeft, 5, 15, false, {}},
                    QuietCase{"NoLabelNearDelete", kLeft, 5, 15, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The order matters: first the highlight, then the OK/Cancel confirmation with default 1, and only
// after OK the removal and a refresh.
TEST(DeleteBlockAtPoint, AsksThenRemoves) {
  PickFixture ed;
  ed.window.StartIn(CMD_BLOCK_DELETE);
  ed.messages.Script({ports::MessageAnswer::Ok});
  DeleteBlockAtPoint(kLeft, ed.Px(5), ed.Py(2), *ed.project, ed.view, ed.picks, kPickEmbOrSoil,
                     ed.ports);
  const std::vector<std::string> expected = {
      std::string(kSquareTwips) + " pen=14 copy",
      "message none okcancel default=1 [削除確認] 指定したブロックを削除します", "refresh"};
  EXPECT_EQ(ed.log, expected);
  EXPECT_EQ(ed.project->Counts.SoilBlockCount, 0);
  EXPECT_EQ(ed.picks.PickedIndex, -1);
  EXPECT_EQ(ed.window.cmd_mode(), CMD_BLOCK_DELETE);  // the next click deletes again
}

TEST(DeleteBlockAtPoint, CancelKeepsEverything) {
  PickFixture ed;
  // A full copy of the project, so that the outline and the count can be compared after the
  // cancel.
  const Project before = *ed.project;
  ed.messages.Script({ports::MessageAnswer::Cancel});
  DeleteBlockAtPoint(kLeft, ed.Px(5), ed.Py(2), *ed.project, ed.view, ed.picks, kPickEmbOrSoil,
                     ed.ports);
  EXPECT_EQ(ed.log.back(), "refresh");  // takes the outline away
  EXPECT_EQ(ed.project->Counts.SoilBlockCount, before.Counts.SoilBlockCount);
  EXPECT_EQ(test::BlockText(ed.project->SoilBlocks[0]), test::BlockText(before.SoilBlocks[0]));
}

// The soil label at (0,0) lies exactly at the click, but the cut selector takes the cut at (3,0).
TEST(DeleteBlockAtPoint, CutSelectorDeletesCutBlocks) {
  test::SectionEditor ed;
  Project& p = *ed.project;
  PutBlock(p.SoilBlocks, p.Counts.SoilBlockCount, 0, 0);
  PutBlock(p.CutBlocks, p.Counts.CutBlockCount, 3, 0);
  ed.messages.Script({ports::MessageAnswer::Ok});
  DeleteBlockAtPoint(kLeft, ed.Px(0), ed.Py(0), p, ed.view, ed.picks, kPickCut, ed.ports);
  EXPECT_EQ(p.Counts.CutBlockCount, 0);
  EXPECT_EQ(p.Counts.SoilBlockCount, 1);
}

// Nothing is drawn for zero vertices, yet the pen colour is still reset from 11 to 0.
TEST(HighlightBlock, BlockWithoutVerticesDrawsNothing) {
  test::SectionEditor ed;
  ed.canvas.SetPenColour(11);
  HighlightBlock(SectionBlock{}, ed.view, ed.canvas);
  EXPECT_TRUE(ed.log.empty());
  EXPECT_EQ(ed.canvas.state().pen_colour, 0);
}

// The count is capped at the 100 entries of the vertex table instead of being read past them.
TEST(HighlightBlock, VertexCountBeyondTheTableDrawsTheTableOnly) {
  test::SectionEditor ed;
  SectionBlock b;
  b.VertexCount = 150;  // as a damaged file could give
  HighlightBlock(b, ed.view, ed.canvas);
  ASSERT_EQ(ed.log.size(), 1u);
  // "polygon", 100 pairs of numbers, "pen=14", "copy".
  EXPECT_EQ(std::count(ed.log[0].begin(), ed.log[0].end(), ' '), 2 * 100 + 2);
}

}  // namespace
}  // namespace kosmcalc::model
