// The import end to end: drawings written by a CAD library (ezdxf, see
// tests/fixtures/dxf/make_fixtures.py) go through the built pre-converter,
// started through the POSIX process port from a program folder of its own,
// and come out as boundary points and lines, on which block recognition
// then works as in the editor. The expected sections are worked out from
// the generator's coordinates.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kosmcalc/model/block_recognition.h"
#include "kosmcalc/model/dxf_import.h"
#include "kosmcalc/model/line_adjacency.h"
#include "ports/posix_process_port.h"
#include "tests/kosmcalc/model/custom_dxf_text.h"
#include "tests/kosmcalc/model/section_editor.h"
#include "tests/kosmcalc/support/recording_window.h"
#include "tests/kosmcalc/support/scripted_scale_dialog.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/temp_folder.h"

namespace kosmcalc::model {
namespace {

namespace fs = std::filesystem;
using test::NumberText;

const fs::path kConverter = fs::path(SUITE_PROGRAM_DIR) / "DXF_FIXUP";
const fs::path kFixtures = fs::path(SUITE_FIXTURES) / "dxf";

class ImportThroughConverter : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kConverter)) << kConverter;
    fs::copy_file(kConverter, app_dir_.path() / "DXF_FIXUP");
  }

  void Import(const fs::path& drawing) {
    ImportDxf(*project_, app_dir_.path(), drawing.string(),
              {process_, messages_, window_, dialog_});
  }

  // "x y" per point and "start-end" per line.
  std::string Points() const {
    std::string text;
    for (int i = 0; i < project_->Counts.PointCount; ++i) {
      if (i > 0) text += "; ";
      text += NumberText(project_->BoundaryPoints[i].X) + " " +
              NumberText(project_->BoundaryPoints[i].Y);
    }
    return text;
  }
  std::string Lines() const {
    std::string text;
    for (int i = 0; i < project_->Counts.LineCount; ++i) {
      if (i > 0) text += " ";
      text += std::to_string(project_->BoundaryLines[i].StartPoint) + "-" +
              std::to_string(project_->BoundaryLines[i].EndPoint);
    }
    return text;
  }
  // The boundary lines as "x y x y" with the lower end first, as a set.
  std::set<std::string> Segments() const {
    std::set<std::string> segments;
    for (int i = 0; i < project_->Counts.LineCount; ++i) {
      const BoundaryPoint& a = project_->BoundaryPoints[project_->BoundaryLines[i].StartPoint];
      const BoundaryPoint& b = project_->BoundaryPoints[project_->BoundaryLines[i].EndPoint];
      std::pair<double, double> p{a.X, a.Y}, q{b.X, b.Y};
      if (q < p) std::swap(p, q);
      segments.insert(NumberText(p.first) + " " + NumberText(p.second) + " " + NumberText(q.first) +
                      " " + NumberText(q.second));
    }
    return segments;
  }

  test::TempFolder app_dir_;
  int polls_ = 0;
  ports::PosixProcessPort process_{[this] { ++polls_; }, std::chrono::milliseconds(1)};
  test::ScriptedMessageBox messages_;
  test::RecordingWindow window_;
  test::ScriptedScaleDialog dialog_;
  std::unique_ptr<Project> project_ = std::make_unique<Project>();
};

TEST_F(ImportThroughConverter, R12LinesAndPolylines) {
  Import(kFixtures / "r12_section.dxf");
  EXPECT_TRUE(messages_.lines.empty());
  // Lines (0,0)-(40,0) and (0.00049,1)-(10.0004,1), rounded to mm; the open
  // polyline of four vertices; the closed one of four, closed by its
  // repeated first vertex; the line at x = -3.5. Arc, circle, text and the
  // block's line are not part of the section.
  EXPECT_EQ(Points(),
            "0 0; 40 0; 0 1; 10 1; 0 -5; 12.5 -5.25; 27.125 -4.75; 40 -5; "
            "5 2; 15 2; 15 6; 5 6; -3.5 2.25; -3.5 8.75");
  EXPECT_EQ(Lines(), "0-1 2-3 4-5 5-6 6-7 8-9 9-10 10-11 11-8 12-13");
  EXPECT_EQ(window_.panels[1], "DXF読込み:10");
  EXPECT_EQ(dialog_.lines, std::vector<std::string>{"scale dialog max 40 8.75 min -3.5 -5.25"});
}

TEST_F(ImportThroughConverter, R2000LightweightPolylinesShareTheirEnds) {
  dialog_.answer = DxfScaling{2, 0, 10};
  Import(kFixtures / "r2000_section.dxf");
  EXPECT_TRUE(messages_.lines.empty());
  // Before scaling: the line (-20,0)-(60.5,0), split at 0, 30, 40 and 60
  // where the polylines below meet it; the closed four-vertex polyline
  // without its bottom edge (the line's); the open one; the bulged one
  // without its first step (the line's); the closed three-vertex one; the
  // mirrored one at x -1 and -4; the old-style polyline; the 3D polyline,
  // whose closing step ends on the line's end (60.5, 0). Then x * 2,
  // y * 2 + 10.
  EXPECT_EQ(Points(),
            "-40 10; 0 10; 60 10; 80 10; 120 10; 121 10; 50 20; 10 20; 0 4; 30 3; 60 4; "
            "100 14; 200 210; 220 210; 220 190; -2 24; -8 24; -20 -6; 0 -6.25; 24691.356 -6; "
            "140 8; 160 10");
  EXPECT_EQ(Lines(),
            "0-1 1-2 2-3 3-4 4-5 2-6 6-7 7-1 8-9 9-10 3-11 12-13 13-14 14-12 15-16 17-18 18-19 "
            "4-20 20-21 21-5");
  EXPECT_EQ(dialog_.lines,
            std::vector<std::string>{"scale dialog max 12345.678 100 min -20 -8.125"});
}

// As a new user would: the section outline as a closed polyline, a layer
// line across it and a marker standing on its top edge; then the block
// palette opens (which lists the lines at each point) and two clicks, one
// in each layer, add two soil-layer blocks.
TEST_F(ImportThroughConverter, OutlineWithALayerLineGivesTwoSoilBlocksByTwoClicks) {
  Import(kFixtures / "rectangle_layers.dxf");
  EXPECT_TRUE(messages_.lines.empty());
  EXPECT_EQ(Points(), "0 0; 18 0; 40 0; 40 -5; 40 -12; 0 -12; 0 -5; 18 1.5");
  EXPECT_EQ(Lines(), "0-1 1-2 2-3 3-4 4-5 5-6 6-0 6-3 1-7");

  test::SectionEditor ed;
  *ed.project = *project_;
  ZoomExtents(*ed.project, ed.view);
  RebuildLineIds(*ed.project, LineSet::Boundary);
  ed.window.StartIn(CMD_SOIL_NEW);
  RecognizeBlock(test::kLeft, ed.Px(10), ed.Py(-2), *ed.project, ed.view, ed.picks, ed.ports);
  RecognizeBlock(test::kLeft, ed.Px(10), ed.Py(-8), *ed.project, ed.view, ed.picks, ed.ports);
  EXPECT_TRUE(ed.messages.lines.empty());
  ASSERT_EQ(ed.project->Counts.SoilBlockCount, 2);
  const auto blocks = test::BlocksText(ed.project->SoilBlocks, 2);
  // Clockwise with y up, the marker's foot (18, 0) one of the upper
  // block's vertices.
  EXPECT_EQ(blocks[0].substr(0, blocks[0].find(" @")), "(18,0) (40,0) (40,-5) (0,-5) (0,0)");
  EXPECT_EQ(blocks[1].substr(0, blocks[1].find(" @")), "(40,-5) (40,-12) (0,-12) (0,-5)");
}

TEST_F(ImportThroughConverter, PolylinesAndLinesGiveTheSameSegments) {
  Import(kFixtures / "rectangle_layers.dxf");
  const std::set<std::string> from_polyline = Segments();
  Import(kFixtures / "rectangle_layers_lines.dxf");
  EXPECT_TRUE(messages_.lines.empty());
  EXPECT_EQ(Segments(), from_polyline);
  EXPECT_EQ(from_polyline.size(), 9u);
}

TEST_F(ImportThroughConverter, CrossingLinesComeSplit) {
  Import(kFixtures / "crossing_lines.dxf");
  EXPECT_TRUE(messages_.lines.empty());
  EXPECT_EQ(Segments(), (std::set<std::string>{
                            // The diagonals, y = 10 through their crossing and y = 4 across them.
                            "0 0 4 4",
                            "4 4 10 10",
                            "10 10 20 20",
                            "0 20 10 10",
                            "10 10 16 4",
                            "16 4 20 0",
                            "0 10 10 10",
                            "10 10 20 10",
                            "0 4 4 4",
                            "4 4 7 4",
                            "7 4 9 4",
                            "9 4 16 4",
                            "16 4 20 4",
                            // The overlapping pair along y = -2, merged and split by the zigzag.
                            "-5 -2 4 -2",
                            "4 -2 6 -2",
                            "6 -2 12 -2",
                            "12 -2 25 -2",
                            // The zigzag.
                            "2 -6 4 -2",
                            "4 -2 7 4",
                            "7 4 8 6",
                            "8 6 9 4",
                            "9 4 12 -2",
                            "12 -2 14 -6",
                        }));
  // Nothing twice: y = 10 drawn again reversed is gone.
  EXPECT_EQ(project_->Counts.LineCount, 23);
}

TEST_F(ImportThroughConverter, EndsAFewMicrometresOffMeet) {
  Import(kFixtures / "micrometre_ends.dxf");
  EXPECT_TRUE(messages_.lines.empty());
  // Rounded to mm: a closed rectangle with a layer line at y = -4 and two
  // lines down from it, the second still 1 mm short of the bottom.
  EXPECT_EQ(Segments(), (std::set<std::string>{
                            "0 0 30 0",
                            "30 -4 30 0",
                            "30 -10 30 -4",
                            "10 -10 30 -10",
                            "0 -10 10 -10",
                            "0 -10 0 -4",
                            "0 -4 0 0",
                            "0 -4 10 -4",
                            "10 -4 20 -4",
                            "20 -4 30 -4",
                            "10 -10 10 -4",
                            "20 -9.999 20 -4",
                        }));
  EXPECT_EQ(project_->Counts.PointCount, 10);
}

TEST_F(ImportThroughConverter, LimitMessageCountsTheSplitDrawing) {
  // 32 lines crossing in a grid: 16 x 17 pieces each way, 256 crossings and
  // 64 free ends.
  Import(kFixtures / "grid_16x16.dxf");
  EXPECT_EQ(messages_.lines,
            std::vector<std::string>{
                "message warning ok default=0 [] 要素数が500を超えました。\n"
                "変換後の図面は境界点320個、境界線544本です（線分は交点と接点で分割されます）。"});
  EXPECT_LE(project_->Counts.PointCount, 500);
  EXPECT_LE(project_->Counts.LineCount, 500);
  EXPECT_EQ(window_.panels[1], "DXF読込み:544");
}

TEST_F(ImportThroughConverter, PathWithBlanksAndJapanese) {
  const fs::path drawings = app_dir_.path() / "図面 フォルダ";
  fs::create_directory(drawings);
  fs::copy_file(kFixtures / "r12_section.dxf", drawings / "断面 1.dxf");
  Import(drawings / "断面 1.dxf");
  EXPECT_TRUE(messages_.lines.empty());
  EXPECT_EQ(project_->Counts.LineCount, 10);
}

TEST_F(ImportThroughConverter, UnreadableDrawingsFail) {
  const char* const drawings[] = {"r12_truncated.dxf", "r12_corrupt.dxf", "r2000_binary.dxf",
                                  "no_such_drawing.dxf"};
  for (const char* name : drawings) {
    SCOPED_TRACE(name);
    messages_.lines.clear();
    Import(kFixtures / name);
    EXPECT_EQ(messages_.lines,
              std::vector<std::string>{
                  "message warning ok default=0 [] DXFファイルの変換に失敗しました。"});
    EXPECT_EQ(project_->Counts.PointCount, 0);
    EXPECT_EQ(project_->Counts.LineCount, 0);
  }
  EXPECT_TRUE(dialog_.lines.empty());
}

TEST_F(ImportThroughConverter, MissingConverterFails) {
  fs::remove(app_dir_.path() / "DXF_FIXUP");
  Import(kFixtures / "r12_section.dxf");
  EXPECT_EQ(messages_.lines.size(), 1u);
  EXPECT_TRUE(dialog_.lines.empty());
}

}  // namespace
}  // namespace kosmcalc::model
