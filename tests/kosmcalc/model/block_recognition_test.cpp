/*
 * Checks RecognizeBlock and RecognizeCutBlock, which turn a click, given in picture units through
 * SectionEditor's Px and Py, into the closed region of lines around it and store that region as a
 * block. RecognizeBlock walks the boundary lines and adds a soil block or, in embankment mode, an
 * embankment block; RecognizeCutBlock walks the terrain lines into the cut table. Each stored
 * block lists its vertices clockwise with y up, repeats the first one at index VertexCount, and
 * shows the click as the point after "@". Clicks outside, open walks and regions over 100 vertices
 * add nothing, and a right click leaves a relocation step.
 */
#include "kosmcalc/model/block_recognition.h"

#include <gtest/gtest.h>

#include "tests/kosmcalc/model/section_editor.h"

namespace kosmcalc::model {
namespace {

using test::kLeft;
using test::kMiddle;
using test::kRight;

// Shown when the click lies outside every region of the network.
constexpr const char* kOutside = "領域外が指定されました";

// The square (0,0), (0,10), (10,10), (10,0), its lines entered both ways.
constexpr const char* kSquare = "0 0 0 10; 0 10 10 10; 10 10 10 0; 10 0 0 0";
// The same square with each line's ends swapped must give the same block.
constexpr const char* kSquareReversed = "0 10 0 0; 10 10 0 10; 10 0 10 10; 0 0 10 0";
// Two squares sharing the edge x = 10.
constexpr const char* kTwoSquares =
    "0 0 10 0; 10 0 20 0; 20 0 20 10; 20 10 10 10; 10 10 0 10; 0 10 0 0; 10 0 10 10";
// Two soil layers split at y = 5 and an embankment triangle on top: every
// layer boundary meets the sides in a T-junction.
constexpr const char* kLayers =
    "0 0 30 0; 30 0 30 5; 30 5 30 10; 30 10 20 10; 20 10 10 10; 10 10 0 10; 0 10 0 5; 0 5 0 0; "
    "0 5 30 5; 10 10 15 14; 15 14 20 10";
// A square whose bottom edge carries a stem up into the square.
constexpr const char* kStem = "0 0 5 0; 5 0 10 0; 10 0 10 10; 10 10 0 10; 0 10 0 0; 5 0 5 5";
// The square with a line from its corner (0,0) ending inside it.
constexpr const char* kDangling = "0 0 0 10; 0 10 10 10; 10 10 10 0; 10 0 0 0; 0 0 3 3";
// Three sides of a square: no closed region.
constexpr const char* kOpenU = "0 10 0 0; 0 0 10 0; 10 0 10 10";

// A chain of m points (0,0) .. (m-1,0) closed by an apex above its middle:
// a region of m + 1 vertices. The click (middle, 5) lies inside.
std::string Fan(int m) {
  // Fan(3), for example, gives the base lines (0,0)-(1,0) and (1,0)-(2,0), then (2,0) to the apex
  // (1,30) and the apex back to (0,0): four lines and four vertices.
  std::string text;
  for (int i = 0; i + 1 < m; ++i) {
    text += std::to_string(i) + " 0 " + std::to_string(i + 1) + " 0; ";
  }
  // For even m the apex x is a half, as 49.5 for Fan(100), which the click in those cases matches.
  const std::string apex = test::Num((m - 1) / 2.0) + " 30";
  return text + std::to_string(m - 1) + " 0 " + apex + "; " + apex + " 0 0";
}

struct RecognitionCase {
  const char* name;
  std::string section;
  double x, y;                      // the click, m
  std::vector<std::string> blocks;  // soil-layer blocks afterwards
  std::string message;              // "" when none is shown
  std::string status = "";          // status panel 1 afterwards
};

class RecognizeSoilBlock : public testing::TestWithParam<RecognitionCase> {};

TEST_P(RecognizeSoilBlock, FindsTheRegionAroundTheClick) {
  const RecognitionCase& c = GetParam();
  test::SectionEditor ed;
  // AddSection reads "x1 y1 x2 y2; …" into boundary lines unless LineSet::Terrain is given.
  test::AddSection(*ed.project, c.section);
  ed.window.StartIn(CMD_SOIL_NEW);
  // The left button in CMD_SOIL_NEW adds a soil block.
  RecognizeBlock(kLeft, ed.Px(c.x), ed.Py(c.y), *ed.project, ed.view, ed.picks, ed.ports);

  const Project& p = *ed.project;
  EXPECT_EQ(test::BlocksText(p.SoilBlocks, p.Counts.SoilBlockCount), c.blocks);
  std::vector<std::string> shown;
  for (const auto& m : ed.messages.shown) shown.push_back(m.text);
  EXPECT_EQ(shown,
            c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
  for (int i = 0; i < p.Counts.SoilBlockCount; ++i) {
    const SectionBlock& b = p.SoilBlocks[i];
    EXPECT_LT(test::TwiceSignedArea(b), 0) << "not clockwise with y up";
    EXPECT_EQ(b.VertexX[b.VertexCount], b.VertexX[0]) << "closing copy";
    EXPECT_EQ(b.VertexY[b.VertexCount], b.VertexY[0]) << "closing copy";
  }
  EXPECT_EQ(ed.window.cmd_mode(), CMD_SOIL_NEW);  // the mode stays for the next block
  // An open walk reports kNoClosedRegionText in status panel 1 instead of showing a message.
  EXPECT_EQ(ed.window.panels[0], c.status);
}

// The walk starts at an end of the line nearest the click, so the first listed vertex follows the
// click: (10,0) left of the shared edge, (10,10) right of it. The upper layer lists (10,10) and
// (20,10) because the embankment's feet split its top edge. A stem or dangling line met on the way
// ends the walk with no block and no message. Fan(100) and Fan(257) are refused with their vertex
// count in the message, and Fan(258) ends like an open network.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecognizeSoilBlock,
    testing::Values(
        RecognitionCase{"Square", kSquare, 5, 1, {"(0,0) (0,10) (10,10) (10,0) @ (5,1)"}, ""},
        RecognitionCase{"SquareLinesReversed",
                        kSquareReversed,
                        5,
                        1,
                        {"(0,0) (0,10) (10,10) (10,0) @ (5,1)"},
                        ""},
        // The shared edge is the nearest line from both sides.
        RecognitionCase{"LeftOfTheSharedEdge",
                        kTwoSquares,
                        9.5,
                        5,
                        {"(10,0) (0,0) (0,10) (10,10) @ (9.5,5)"},
                        ""},
        RecognitionCase{"RightOfTheSharedEdge",
                        kTwoSquares,
                        10.5,
                        5,
                        {"(10,10) (20,10) (20,0) (10,0) @ (10.5,5)"},
                        ""},
        RecognitionCase{"LeftOfTheNetwork", kTwoSquares, -3, 5, {}, kOutside},
        RecognitionCase{"BelowTheNetwork", kTwoSquares, 5, -3, {}, kOutside},
        RecognitionCase{"FarOutside", kSquare, 60, 70, {}, kOutside},
        RecognitionCase{"LowerLayer", kLayers, 15, 2, {"(0,0) (0,5) (30,5) (30,0) @ (15,2)"}, ""},
        RecognitionCase{"UpperLayerPastTheEmbankmentFoot",
                        kLayers,
                        15,
                        7,
                        {"(0,5) (0,10) (10,10) (20,10) (30,10) (30,5) @ (15,7)"},
                        ""},
        RecognitionCase{
            "EmbankmentTriangle", kLayers, 14, 12, {"(15,14) (20,10) (10,10) @ (14,12)"}, ""},
        RecognitionCase{"StemFromATJunctionEndsTheWalk", kStem, 2, 7, {}, "", kNoClosedRegionText},
        RecognitionCase{"DanglingLineFromACorner", kDangling, 8, 1, {}, "", kNoClosedRegionText},
        RecognitionCase{"OpenNetwork", kOpenU, 5, 4, {}, "", kNoClosedRegionText},
        RecognitionCase{"HundredVertices",
                        Fan(99),
                        49,
                        5,
                        {[] {
                          // Fan(99) has 100 vertices, at the limit; the walk lists them from
                          // (48,0) back to (0,0), up to the apex (49,30) and down the far side
                          // from (98,0) to (49,0).
                          std::string t;
                          for (int i = 48; i >= 0; --i) t += "(" + std::to_string(i) + ",0) ";
                          t += "(49,30) ";
                          for (int i = 98; i >= 49; --i) t += "(" + std::to_string(i) + ",0) ";
                          return t + "@ (49,5)";
                        }()},
                        ""},
        RecognitionCase{"HundredAndOneVertices",
                        Fan(100),
                        49.5,
                        5,
                        {},
                        "ブロックを構成する境界点が制限を超えました。(101>100)"},
        // The longest walk that still closes, and one that does not.
        // 257 steps record 257 vertices besides the first point: the longest
        // walk that still closes has 258 vertices.
        RecognitionCase{"TwoHundredFiftyEightVertices",
                        Fan(257),
                        128,
                        5,
                        {},
                        "ブロックを構成する境界点が制限を超えました。(258>100)"},
        RecognitionCase{"WalkLongerThan257Steps", Fan(258), 128.5, 5, {}, "", kNoClosedRegionText}),
    [](const auto& info) { return std::string(info.param.name); });

// The middle button in soil mode also adds a soil block; afterwards nothing is picked and the
// window has refreshed once per click, three times in all.
TEST(RecognizeBlock, ModesChooseEmbankmentOrSoilLayer) {
  test::SectionEditor ed;
  test::AddSection(*ed.project, kLayers);
  ed.window.StartIn(CMD_SOIL_NEW);
  RecognizeBlock(kLeft, ed.Px(15), ed.Py(2), *ed.project, ed.view, ed.picks, ed.ports);
  RecognizeBlock(kMiddle, ed.Px(15), ed.Py(7), *ed.project, ed.view, ed.picks, ed.ports);
  ed.window.StartIn(CMD_EMB_NEW);
  RecognizeBlock(kLeft, ed.Px(14), ed.Py(12), *ed.project, ed.view, ed.picks, ed.ports);
  const Project& p = *ed.project;
  EXPECT_EQ(p.Counts.SoilBlockCount, 2);
  EXPECT_EQ(test::BlocksText(p.EmbBlocks, p.Counts.EmbBlockCount),
            (std::vector<std::string>{"(15,14) (20,10) (10,10) @ (14,12)"}));
  EXPECT_EQ(ed.picks.PickedIndex, -1);
  EXPECT_EQ(ed.window.refreshes, 3);
}

// The point (3, 8) lies in the square already stored, so the second click adds nothing and shows
// nothing.
TEST(RecognizeBlock, SecondClickInTheSameRegionAddsNothing) {
  test::SectionEditor ed;
  test::AddSection(*ed.project, kSquare);
  ed.window.StartIn(CMD_EMB_NEW);
  RecognizeBlock(kLeft, ed.Px(5), ed.Py(1), *ed.project, ed.view, ed.picks, ed.ports);
  RecognizeBlock(kLeft, ed.Px(3), ed.Py(8), *ed.project, ed.view, ed.picks, ed.ports);
  EXPECT_EQ(ed.project->Counts.EmbBlockCount, 1);
  EXPECT_TRUE(ed.messages.shown.empty());
}

TEST(RecognizeBlock, WalksOnlyTheListedAdjacency) {
  // The adjacency was last rebuilt from the terrain lines (an open chain),
  // so the boundary square is not walked around.
  test::SectionEditor ed;
  test::AddSection(*ed.project, kSquare);
  test::AddSection(*ed.project, "0 0 0 10; 0 10 10 10", LineSet::Terrain);
  ed.window.StartIn(CMD_SOIL_NEW);
  RecognizeBlock(kLeft, ed.Px(5), ed.Py(1), *ed.project, ed.view, ed.picks, ed.ports);
  EXPECT_EQ(ed.project->Counts.SoilBlockCount, 0);
}

// With no lines, neither a right click in a relocation mode nor a left click reaches any port or
// changes PickList.
TEST(RecognizeBlock, WithoutLinesNothingHappensEvenOnTheRightButton) {
  test::SectionEditor ed;
  ed.window.StartIn(CMD_SOIL_RELOCATE_TO);
  ed.picks.PickList = {2, 0, -1};
  RecognizeBlock(kRight, 0, 0, *ed.project, ed.view, ed.picks, ed.ports);
  RecognizeBlock(kLeft, 0, 0, *ed.project, ed.view, ed.picks, ed.ports);
  EXPECT_TRUE(ed.log.empty());
  EXPECT_EQ(ed.picks.PickList[0], 2);
}

// terrain selects RecognizeCutBlock on terrain lines; log lists the expected port calls in order.
struct RightClickCase {
  bool terrain;
  std::int16_t mode, mode_after;
  std::vector<std::string> log;
};

class RecognizeRightClick : public testing::TestWithParam<RightClickCase> {};

// In every case the right click clears the pick list's first two entries and PickedIndex. The
// relocate-to modes fall back to their relocate mode, which the log shows as cmd_mode 7 or 13, and
// the new-block modes only refresh.
TEST_P(RecognizeRightClick, LeavesTheSecondStepOfReRecognition) {
  const RightClickCase& c = GetParam();
  test::SectionEditor ed;
  test::AddSection(*ed.project, kSquare, c.terrain ? LineSet::Terrain : LineSet::Boundary);
  ed.window.StartIn(c.mode);
  ed.picks.PickList = {2, 1, -1};
  ed.picks.PickedIndex = 3;
  if (c.terrain) {
    RecognizeCutBlock(kRight, 0, 0, *ed.project, ed.view, ed.picks, ed.ports);
  } else {
    RecognizeBlock(kRight, 0, 0, *ed.project, ed.view, ed.picks, ed.ports);
  }
  EXPECT_EQ(ed.window.cmd_mode(), c.mode_after);
  EXPECT_EQ(ed.picks.PickList[0], -1);
  EXPECT_EQ(ed.picks.PickList[1], -1);
  EXPECT_EQ(ed.picks.PickedIndex, -1);
  EXPECT_EQ(ed.log, c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecognizeRightClick,
    testing::Values(
        RightClickCase{false, CMD_SOIL_RELOCATE_TO, CMD_BLOCK_RELOCATE, {"cmd_mode 7", "refresh"}},
        RightClickCase{false, CMD_EMB_RELOCATE_TO, CMD_BLOCK_RELOCATE, {"cmd_mode 7", "refresh"}},
        RightClickCase{false, CMD_EMB_NEW, CMD_EMB_NEW, {"refresh"}},
        RightClickCase{true, CMD_CUT_RELOCATE_TO, CMD_CUT_RELOCATE, {"cmd_mode 13", "refresh"}},
        RightClickCase{true, CMD_CUT_NEW, CMD_CUT_NEW, {"refresh"}}));

// The left square becomes soil block 0 and the right one block 1; block 0 is then picked for
// moving, and PickList[1] holds its index.
TEST(RecognizeBlock, ReRecognitionMovesThePickedBlockClickAfterClick) {
  test::SectionEditor ed;
  Project& p = *ed.project;
  test::AddSection(p, kTwoSquares);
  ed.window.StartIn(CMD_SOIL_NEW);
  RecognizeBlock(kLeft, ed.Px(5), ed.Py(5), p, ed.view, ed.picks, ed.ports);
  RecognizeBlock(kLeft, ed.Px(15), ed.Py(3), p, ed.view, ed.picks, ed.ports);
  p.SoilBlocks[0].Name = "粘土";
  p.SoilProps[0].SoilType = 1;

  ed.window.StartIn(CMD_BLOCK_RELOCATE);
  // Clicking inside the left square with kPickEmbOrSoil moves the mode on to CMD_SOIL_RELOCATE_TO.
  PickBlockForMove(kLeft, ed.Px(6), ed.Py(5), p, ed.view, ed.picks, kPickEmbOrSoil, ed.ports);
  ASSERT_EQ(ed.window.cmd_mode(), CMD_SOIL_RELOCATE_TO);
  ASSERT_EQ(ed.picks.PickList[0], 2);
  ASSERT_EQ(ed.picks.PickList[1], 0);

  // Into the right square: no overlap test, the count and the name stay.
  RecognizeBlock(kLeft, ed.Px(12), ed.Py(6), p, ed.view, ed.picks, ed.ports);
  // Block 0 now takes the right square's outline and the click as its point, though block 1
  // already covers that square.
  EXPECT_EQ(test::BlockText(p.SoilBlocks[0]), "(10,10) (20,10) (20,0) (10,0) @ (12,6)");
  EXPECT_EQ(p.Counts.SoilBlockCount, 2);
  EXPECT_EQ(p.SoilBlocks[0].Name, "粘土");
  EXPECT_EQ(p.SoilProps[0].SoilType, 1);
  EXPECT_EQ(ed.window.cmd_mode(), CMD_SOIL_RELOCATE_TO);

  // And back again with a further click.
  RecognizeBlock(kLeft, ed.Px(9.5), ed.Py(5), p, ed.view, ed.picks, ed.ports);
  EXPECT_EQ(test::BlockText(p.SoilBlocks[0]), "(10,0) (0,0) (0,10) (10,10) @ (9.5,5)");
  // Block 1 keeps the outline from its own recognition at (15, 3).
  EXPECT_EQ(test::BlockText(p.SoilBlocks[1]), "(10,0) (10,10) (20,10) (20,0) @ (15,3)");
  EXPECT_EQ(ed.window.cmd_mode(), CMD_SOIL_RELOCATE_TO);
}

TEST(RecognizeCutBlock, WalksTheTerrainLines) {
  test::SectionEditor ed;
  Project& p = *ed.project;
  test::AddSection(p, kTwoSquares);  // boundary lines are not walked here
  test::AddSection(p, "0 0 0 -6; 0 -6 8 -6; 8 -6 0 0", LineSet::Terrain);
  ed.window.StartIn(CMD_CUT_NEW);
  // The click (2, -5) lies in the terrain triangle below the boundary squares, and no soil or
  // embankment block appears.
  RecognizeCutBlock(kLeft, ed.Px(2), ed.Py(-5), p, ed.view, ed.picks, ed.ports);
  EXPECT_EQ(test::BlocksText(p.CutBlocks, p.Counts.CutBlockCount),
            (std::vector<std::string>{"(0,-6) (0,0) (8,-6) @ (2,-5)"}));
  EXPECT_EQ(p.Counts.SoilBlockCount + p.Counts.EmbBlockCount, 0);
}

TEST(RecognizeCutBlock, VertexLimitAsForOtherBlocks) {
  test::SectionEditor ed;
  test::AddSection(*ed.project, Fan(100), LineSet::Terrain);
  ed.window.StartIn(CMD_CUT_NEW);
  RecognizeCutBlock(kLeft, ed.Px(49.5), ed.Py(5), *ed.project, ed.view, ed.picks, ed.ports);
  EXPECT_EQ(ed.project->Counts.CutBlockCount, 0);
  const std::vector<std::string> expected = {
      "message none ok default=0 [] ブロックを構成する境界点が制限を超えました。(101>100)"};
  EXPECT_EQ(ed.messages.lines, std::vector<std::string>{});  // all went to the shared log
  // The refusal reaches the shared log through the ports as "message none ok default=0 []"
  // followed by its text.
  EXPECT_EQ(ed.log, expected);
}

TEST(RecognizeCutBlock, ReRecognitionSetsThePickedCutBlock) {
  test::SectionEditor ed;
  Project& p = *ed.project;
  test::AddSection(p, kTwoSquares, LineSet::Terrain);
  ed.window.StartIn(CMD_CUT_NEW);
  RecognizeCutBlock(kLeft, ed.Px(5), ed.Py(5), p, ed.view, ed.picks, ed.ports);
  ed.window.StartIn(CMD_CUT_RELOCATE);
  PickBlockForMove(kLeft, ed.Px(5), ed.Py(5), p, ed.view, ed.picks, kPickCut, ed.ports);
  // In CMD_CUT_RELOCATE_TO a click in the right square replaces the picked cut block's outline, so
  // one cut block remains.
  ASSERT_EQ(ed.window.cmd_mode(), CMD_CUT_RELOCATE_TO);
  RecognizeCutBlock(kLeft, ed.Px(10.5), ed.Py(5), p, ed.view, ed.picks, ed.ports);
  EXPECT_EQ(test::BlocksText(p.CutBlocks, p.Counts.CutBlockCount),
            (std::vector<std::string>{"(10,10) (20,10) (20,0) (10,0) @ (10.5,5)"}));
}

}  // namespace
}  // namespace kosmcalc::model
