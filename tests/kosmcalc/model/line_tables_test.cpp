/*
 * Tests the edits on a Project's two line tables, boundary and terrain, each an array of start/end
 * point indices with its own count. StoreNewLine appends to the table chosen by the command mode
 * unless the pair is already there in either direction, and draws the new line in that table's
 * colour. RenumberLinePoints adjusts line ends after points are inserted into or deleted from the
 * point table. DeleteMarkedLines and DeleteMarkedTerrainLines remove marked entries and compact,
 * and ClearMarkedLines resets the marks. SetPairs and Pairs convert tables to and from "a-b" text,
 * so every case reads as a before and after string.
 */
#include "kosmcalc/model/line_tables.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/kosmcalc/model/section_editor.h"

namespace kosmcalc::model {
namespace {

using test::Num;

// Lines given as index pairs "1-2 5-0".
void SetPairs(LineTable& table, std::int16_t& count, const std::string& pairs) {
  // Each whitespace-separated token is one line, with the numbers on either side of its first dash
  // as start and end.
  std::istringstream in(pairs);
  std::string pair;
  // The count restarts at 0, so the table is overwritten from entry 0 and ends up holding the
  // number of tokens read.
  count = 0;
  while (in >> pair) {
    const auto dash = pair.find('-');
    table[count++] = {static_cast<std::int16_t>(std::stoi(pair.substr(0, dash))),
                      static_cast<std::int16_t>(std::stoi(pair.substr(dash + 1)))};
  }
}

std::string Pairs(const LineTable& table, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i) text += ' ';
    text += std::to_string(table[i].StartPoint) + "-" + std::to_string(table[i].EndPoint);
  }
  return text;
}

// Lines by the coordinates of their ends: "0 0 10 0; ...".
std::string LinesByCoordinates(const Project& p, const LineTable& table, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    // Terrain lines are looked up in BoundaryPoints as well, since both tables index the same
    // point table.
    const auto& a = p.BoundaryPoints[table[i].StartPoint];
    const auto& b = p.BoundaryPoints[table[i].EndPoint];
    text += Num(a.X) + " " + Num(a.Y) + " " + Num(b.X) + " " + Num(b.Y) + "; ";
  }
  return text;
}

struct StoreCase {
  const char* name;
  std::int16_t mode;
  std::int16_t p1, p2;
  const char* boundary_after;
  const char* terrain_after;
  std::vector<std::string> drawn;
};

class StoreNewLineCases : public testing::TestWithParam<StoreCase> {};

TEST_P(StoreNewLineCases, AppendsToTheModesTableUnlessThePairExists) {
  const StoreCase& c = GetParam();
  test::SectionEditor ed;
  Project& p = *ed.project;
  // Points 0..7 give every index used in the cases a coordinate; the boundary table holds 7-4 and
  // 1-2, the terrain table 0-1.
  for (int i = 0; i < 8; ++i) test::PointAt(p, i, 2 * i);  // point i at (i, 2i)
  SetPairs(p.BoundaryLines, p.Counts.LineCount, "7-4 1-2");
  SetPairs(p.TerrainLines, p.Counts.TerrainLineCount, "0-1");
  StoreNewLine(p, c.p1, c.p2, c.mode, ed.view, ed.canvas);
  EXPECT_EQ(Pairs(p.BoundaryLines, p.Counts.LineCount), c.boundary_after);
  EXPECT_EQ(Pairs(p.TerrainLines, p.Counts.TerrainLineCount), c.terrain_after);
  // ed.log records the canvas calls, so the cases that store nothing expect an empty list: no line
  // is drawn for a refused pair.
  EXPECT_EQ(ed.log, c.drawn);
}

// Point 4 (4, 8) is at twips (10400, 9200), point 7 (7, 14) at (10700, 8600).
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreNewLineCases,
    testing::Values(StoreCase{"ReversedDuplicate", CMD_LINE_ADD, 4, 7, "7-4 1-2", "0-1", {}},
                    StoreCase{"SameDirectionDuplicate", CMD_LINE_ADD, 1, 2, "7-4 1-2", "0-1", {}},
                    StoreCase{"NewBoundaryLineKeepsTheGivenOrder",
                              CMD_LINE_ADD,
                              7,
                              3,
                              "7-4 1-2 7-3",
                              "0-1",
                              {"line 10700 8600 10300 9400 pen=11 copy"}},
                    StoreCase{"TerrainIgnoresBoundaryLines",
                              CMD_TERRAIN_ADD,
                              4,
                              7,
                              "7-4 1-2",
                              "0-1 4-7",
                              {"line 10400 9200 10700 8600 pen=10 copy"}},
                    StoreCase{"TerrainDuplicate", CMD_TERRAIN_ADD, 1, 0, "7-4 1-2", "0-1", {}},
                    StoreCase{"OtherMode", CMD_EMB_NEW, 3, 5, "7-4 1-2", "0-1", {}},
                    StoreCase{"IdleMode", CMD_IDLE, 3, 5, "7-4 1-2", "0-1", {}},
                    StoreCase{"NoSuchPoint", CMD_LINE_ADD, 3, -1, "7-4 1-2", "0-1", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreNewLine, LeavesTheCanvasInCopyModeWithTheLineColour) {
  test::SectionEditor ed;
  test::PointAt(*ed.project, 0, 0);
  test::PointAt(*ed.project, 1, 0);
  // Xor is set first, so the check below shows StoreNewLine switching back to Copy itself.
  ed.canvas.SetMixMode(ports::MixMode::Xor);
  StoreNewLine(*ed.project, 0, 1, CMD_TERRAIN_ADD, ed.view, ed.canvas);
  EXPECT_EQ(ed.canvas.state().mix_mode, ports::MixMode::Copy);
  EXPECT_EQ(ed.canvas.state().pen_colour, kTerrainLineColour);
}

TEST(StoreNewLine, AFullTableTakesNoFurtherLine) {
  test::SectionEditor ed;
  Project& p = *ed.project;
  p.Counts.PointCount = 501;
  for (int i = 1; i <= 500; ++i) {
    StoreNewLine(p, 0, static_cast<std::int16_t>(i), CMD_LINE_ADD, ed.view, ed.canvas);
  }
  // 1-2 is the 501st line and is still stored.
  StoreNewLine(p, 1, 2, CMD_LINE_ADD, ed.view, ed.canvas);
  ASSERT_EQ(p.Counts.LineCount, 501);
  ed.log.clear();
  // The 502nd line is refused and nothing is drawn for it.
  StoreNewLine(p, 2, 3, CMD_LINE_ADD, ed.view, ed.canvas);
  EXPECT_EQ(p.Counts.LineCount, 501);
  EXPECT_TRUE(ed.log.empty());
}

// first is the index of the first inserted or deleted point, n is how many, and mode says which.
struct RenumberCase {
  std::int16_t first, n, mode;
  const char* before;
  const char* after;
};

class RenumberLinePointsCases : public testing::TestWithParam<RenumberCase> {};

TEST_P(RenumberLinePointsCases, CorrectsBothTables) {
  const RenumberCase& c = GetParam();
  auto p = std::make_unique<Project>();
  SetPairs(p->BoundaryLines, p->Counts.LineCount, c.before);
  SetPairs(p->TerrainLines, p->Counts.TerrainLineCount, c.before);
  RenumberLinePoints(*p, c.first, c.n, c.mode);
  EXPECT_EQ(Pairs(p->BoundaryLines, p->Counts.LineCount), c.after);
  EXPECT_EQ(Pairs(p->TerrainLines, p->Counts.TerrainLineCount), c.after);
}

// Inserting 3 points at 2 moves ends of 2 or more up by 3, so 1-2 5-0 becomes 1-5 8-0. Deleting
// points 0 and 1 drops 0-5 and 4-1 and lowers the other ends by 2, so 2-3 becomes 0-1 and 6-7
// becomes 4-5. Ends below first are untouched, and a mode of 3 changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenumberLinePointsCases,
    testing::Values(RenumberCase{2, 3, kPointsInserted, "1-2 5-0", "1-5 8-0"},
                    RenumberCase{0, 1, kPointsInserted, "1-2 5-0", "2-3 6-1"},
                    RenumberCase{9, 1, kPointsInserted, "1-2 5-0", "1-2 5-0"},
                    RenumberCase{2, 1, kPointsDeleted, "1-2 3-4 0-1", "2-3 0-1"},
                    RenumberCase{0, 2, kPointsDeleted, "0-5 2-3 4-1 6-7", "0-1 4-5"},
                    RenumberCase{3, 2, kPointsDeleted, "0-1 1-2", "0-1 1-2"},
                    RenumberCase{0, 3, kPointsDeleted, "0-1 1-2", ""},
                    RenumberCase{2, 1, 3, "1-2 3-4", "1-2 3-4"}));

// Removal moves later entries down and does not clear the old last slot, which still reads 0-1.
TEST(RenumberLinePoints, EntriesBeyondTheNewCountKeepTheirContents) {
  auto p = std::make_unique<Project>();
  SetPairs(p->BoundaryLines, p->Counts.LineCount, "1-2 3-4 0-1");
  RenumberLinePoints(*p, 2, 1, kPointsDeleted);
  ASSERT_EQ(p->Counts.LineCount, 2);
  EXPECT_EQ(Pairs(p->BoundaryLines, 3), "2-3 0-1 0-1");
}

// What the point table dialog does: move the points, then renumber. The
// lines must still join the same coordinates.
TEST(RenumberLinePoints, LinesKeepTheirEndsWhenPointsAreInsertedAndDeleted) {
  auto p = std::make_unique<Project>();
  test::AddSection(*p, "0 0 10 0; 10 0 10 5; 10 5 0 5; 0 5 0 0");
  test::AddSection(*p, "0 5 5 8; 5 8 10 5", LineSet::Terrain);
  const std::string boundary = LinesByCoordinates(*p, p->BoundaryLines, p->Counts.LineCount);
  const std::string terrain = LinesByCoordinates(*p, p->TerrainLines, p->Counts.TerrainLineCount);

  // Insert two points before point 1.
  auto& pts = p->BoundaryPoints;
  // Copying from the top down moves each point before its slot is overwritten.
  for (int i = p->Counts.PointCount - 1; i >= 1; --i) pts[i + 2] = pts[i];
  pts[1] = {};
  pts[1].X = 50;
  pts[2] = {};
  pts[2].X = 60;
  p->Counts.PointCount += 2;
  // Renumbering with the same first index and count as the move keeps every line on its old
  // coordinates.
  RenumberLinePoints(*p, 1, 2, kPointsInserted);
  EXPECT_EQ(LinesByCoordinates(*p, p->BoundaryLines, p->Counts.LineCount), boundary);
  EXPECT_EQ(LinesByCoordinates(*p, p->TerrainLines, p->Counts.TerrainLineCount), terrain);

  // Delete the point (10, 5) (now index 4): the lines at it go, the others
  // keep their coordinates.
  ASSERT_EQ(pts[4].X, 10);
  ASSERT_EQ(pts[4].Y, 5);
  // Shifting down from index 4 overwrites the deleted point; the renumber then drops lines that
  // touched it and lowers higher ends by one.
  for (int i = 4; i < p->Counts.PointCount - 1; ++i) pts[i] = pts[i + 1];
  --p->Counts.PointCount;
  RenumberLinePoints(*p, 4, 1, kPointsDeleted);
  // Of the square, only the two sides not at (10, 5) remain; of the terrain, only 0 5 5 8.
  EXPECT_EQ(LinesByCoordinates(*p, p->BoundaryLines, p->Counts.LineCount), "0 0 10 0; 0 5 0 0; ");
  EXPECT_EQ(LinesByCoordinates(*p, p->TerrainLines, p->Counts.TerrainLineCount), "0 5 5 8; ");
}

TEST(DeleteMarkedLines, RemovesTheMarkedLinesAndCompacts) {
  auto p = std::make_unique<Project>();
  PickState picks;
  SetPairs(p->BoundaryLines, p->Counts.LineCount, "0-1 1-2 2-3 3-4 4-5");
  SetPairs(p->TerrainLines, p->Counts.TerrainLineCount, "0-1 1-2 2-3 3-4 4-5");
  picks.MarkedLines[1] = kMarked;
  picks.MarkedLines[3] = kMarked;
  picks.MarkCount = 2;
  // Only the boundary table loses entries 1 and 3, while the terrain table with the same pairs is
  // untouched until DeleteMarkedTerrainLines applies the same marks.
  DeleteMarkedLines(*p, picks);
  EXPECT_EQ(Pairs(p->BoundaryLines, p->Counts.LineCount), "0-1 2-3 4-5");
  EXPECT_EQ(Pairs(p->TerrainLines, p->Counts.TerrainLineCount), "0-1 1-2 2-3 3-4 4-5");
  // The marks are the caller's to reset.
  EXPECT_EQ(picks.MarkedLines[1], kMarked);
  EXPECT_EQ(picks.MarkCount, 2);

  DeleteMarkedTerrainLines(*p, picks);
  EXPECT_EQ(Pairs(p->TerrainLines, p->Counts.TerrainLineCount), "0-1 2-3 4-5");
}

TEST(ClearMarkedLines, ResetsEntries0To999) {
  PickState picks;
  picks.MarkedLines[0] = kMarked;
  picks.MarkedLines[999] = kMarked;
  picks.MarkedLines[1000] = kMarked;
  ClearMarkedLines(picks);
  EXPECT_EQ(picks.MarkedLines[0], kNotMarked);
  EXPECT_EQ(picks.MarkedLines[999], kNotMarked);
  // Index 1000 keeps its mark, so the reset covers entries 0..999 only.
  EXPECT_EQ(picks.MarkedLines[1000], kMarked);  // never used, never reset
}

}  // namespace
}  // namespace kosmcalc::model
