// The converter end to end: drawings written by a CAD library (ezdxf, see
// tests/fixtures/dxf/make_fixtures.py) go through the built DXF_FIXUP, and
// the custom.dxf it leaves in its current directory is checked entity by
// entity against the coordinates the generator used, split where the
// figures meet or cross (worked out by hand from those coordinates).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/line_file.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kProgram = fs::path(SUITE_PROGRAM_DIR) / "DXF_FIXUP";
const fs::path kFixtures = fs::path(SUITE_FIXTURES) / "dxf";

std::vector<std::string> FolderContents(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

// The entities of a converted file as text, one line each: the entity name,
// then "code=value" for each of its groups but the layer (8). Checks the
// frame (CR LF after every line, one ENTITIES section, EOF) on the way.
std::vector<std::string> Entities(const fs::path& file) {
  const auto bytes = common::ReadFileBytes(file);
  if (!bytes) {
    ADD_FAILURE() << "no " << file;
    return {};
  }
  EXPECT_TRUE(bytes->ends_with("\r\n"));
  for (std::size_t at = bytes->find('\n'); at != std::string::npos; at = bytes->find('\n', at + 1)) {
    EXPECT_TRUE(at > 0 && (*bytes)[at - 1] == '\r') << "bare LF at byte " << at;
  }
  const std::vector<std::string> lines = common::SplitLines(*bytes);
  EXPECT_EQ(lines.size() % 2, 0u);
  if (lines.size() < 8) {
    ADD_FAILURE() << "too short";
    return {};
  }
  EXPECT_EQ((std::vector<std::string>(lines.begin(), lines.begin() + 4)),
            (std::vector<std::string>{"0", "SECTION", "2", "ENTITIES"}));
  EXPECT_EQ((std::vector<std::string>(lines.end() - 4, lines.end())),
            (std::vector<std::string>{"0", "ENDSEC", "0", "EOF"}));
  std::vector<std::string> entities;
  for (std::size_t i = 4; i + 4 < lines.size(); i += 2) {
    if (lines[i] == "0") {
      entities.push_back(lines[i + 1]);
    } else if (lines[i] != "8") {
      entities.back() += " " + lines[i] + "=" + lines[i + 1];
    } else {
      EXPECT_EQ(lines[i + 1], "0");
    }
  }
  return entities;
}

class DxfFixupRun : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(fs::exists(kProgram)) << kProgram; }
  int Run(const std::vector<std::string>& args) { return test::RunProgram(kProgram, args, folder_.path()); }
  fs::path Output() const { return folder_.path() / "custom.dxf"; }

  test::TempFolder folder_;
};

TEST_F(DxfFixupRun, R12LinesAndPolylinesInFileOrder) {
  ASSERT_EQ(Run({(kFixtures / "r12_section.dxf").string()}), 0);
  // Left out: the arc, circle, text, the block's line and its insert. The
  // closed polyline comes back open with its first vertex repeated. No
  // figure meets another; every z is 0 (the line at x = -3.5 was at 1.5).
  EXPECT_EQ(Entities(Output()), (std::vector<std::string>{
      "LINE 10=0 20=0 30=0 11=40 21=0 31=0",
      "LINE 10=0.00049 20=1 30=0 11=10.0004 21=1 31=0",
      "POLYLINE 66=1 70=0 10=0 20=0 30=0",
      "VERTEX 10=0 20=-5 30=0",
      "VERTEX 10=12.5 20=-5.25 30=0",
      "VERTEX 10=27.125 20=-4.75 30=0",
      "VERTEX 10=40 20=-5 30=0",
      "SEQEND",
      "POLYLINE 66=1 70=0 10=0 20=0 30=0",
      "VERTEX 10=5 20=2 30=0",
      "VERTEX 10=15 20=2 30=0",
      "VERTEX 10=15 20=6 30=0",
      "VERTEX 10=5 20=6 30=0",
      "VERTEX 10=5 20=2 30=0",
      "SEQEND",
      "LINE 10=-3.5 20=2.25 30=0 11=-3.5 21=8.75 31=0",
  }));
  EXPECT_EQ(FolderContents(folder_.path()), std::vector<std::string>{"custom.dxf"});
}

TEST_F(DxfFixupRun, R2000LightweightPolylines) {
  ASSERT_EQ(Run({(kFixtures / "r2000_section.dxf").string()}), 0);
  // Bulges are dropped; flags 129 (closed, linetype generation) become 1;
  // the mirrored polyline (extrusion 0 0 -1) at OCS x 1 and 4 lies at world
  // x -1 and -4. Left out: the one-vertex polyline, the polyface mesh, the
  // paper-space line, arc, circle, texts, block and insert.
  // The line along y = 0 comes first and keeps all of y = 0 that others
  // share with it: it splits at 0 and 30 (the closed polyline's bottom
  // edge), 40 (the bulged polyline's first step) and 60 (the 3D polyline's
  // first point); those three lose the shared steps and become open runs.
  // The 3D polyline's closing step from (80, 0) back to (60, 0) passes the
  // line's end (60.5, 0) and splits there; its last piece is the line's.
  EXPECT_EQ(Entities(Output()), (std::vector<std::string>{
      "LINE 10=-20 20=0 30=0 11=0 21=0 31=0",
      "LINE 10=0 20=0 30=0 11=30 21=0 31=0",
      "LINE 10=30 20=0 30=0 11=40 21=0 31=0",
      "LINE 10=40 20=0 30=0 11=60 21=0 31=0",
      "LINE 10=60 20=0 30=0 11=60.5 21=0 31=0",
      "LWPOLYLINE 90=4 70=0 10=30 20=0 10=25 20=5 10=5 20=5 10=0 20=0",
      "LWPOLYLINE 90=3 70=0 10=0 20=-3 10=15 20=-3.5 10=30 20=-3",
      "LWPOLYLINE 90=2 70=0 10=40 20=0 10=50 20=2",
      "LWPOLYLINE 90=3 70=1 10=100 20=100 10=110 20=100 10=110 20=90",
      "LWPOLYLINE 90=2 70=0 10=-1 20=7 10=-4 20=7",
      "POLYLINE 66=1 70=0 10=0 20=0 30=0",
      "VERTEX 10=-10 20=-8 30=0",
      "VERTEX 10=0 20=-8.125 30=0",
      "VERTEX 10=12345.678 20=-8 30=0",
      "SEQEND",
      "POLYLINE 66=1 70=0 10=0 20=0 30=0",
      "VERTEX 10=60 20=0 30=0",
      "VERTEX 10=70 20=-1 30=0",
      "VERTEX 10=80 20=0 30=0",
      "VERTEX 10=60.5 20=0 30=0",
      "SEQEND",
  }));
}

TEST_F(DxfFixupRun, OutlineSplitWhereTheLayerLineAndTheMarkerMeetIt) {
  // The closed outline keeps its vertices, with (18, 0) inserted where the
  // marker stands on the top edge and (40, -5) and (0, -5) where the layer
  // line ends on the sides; layer line and marker stay whole.
  ASSERT_EQ(Run({(kFixtures / "rectangle_layers.dxf").string()}), 0);
  EXPECT_EQ(Entities(Output()), (std::vector<std::string>{
      "LWPOLYLINE 90=7 70=1 10=0 20=0 10=18 20=0 10=40 20=0 10=40 20=-5 10=40 20=-12 "
      "10=0 20=-12 10=0 20=-5",
      "LINE 10=0 20=-5 30=0 11=40 21=-5 31=0",
      "LINE 10=18 20=0 30=0 11=18 21=1.5 31=0",
  }));
  // Drawn as four lines, each line splits on its own.
  ASSERT_EQ(Run({(kFixtures / "rectangle_layers_lines.dxf").string()}), 0);
  EXPECT_EQ(Entities(Output()), (std::vector<std::string>{
      "LINE 10=0 20=0 30=0 11=18 21=0 31=0",
      "LINE 10=18 20=0 30=0 11=40 21=0 31=0",
      "LINE 10=40 20=0 30=0 11=40 21=-5 31=0",
      "LINE 10=40 20=-5 30=0 11=40 21=-12 31=0",
      "LINE 10=40 20=-12 30=0 11=0 21=-12 31=0",
      "LINE 10=0 20=-12 30=0 11=0 21=-5 31=0",
      "LINE 10=0 20=-5 30=0 11=0 21=0 31=0",
      "POLYLINE 66=1 70=0 10=0 20=0 30=0",
      "VERTEX 10=0 20=-5 30=0",
      "VERTEX 10=40 20=-5 30=0",
      "SEQEND",
      "LINE 10=18 20=0 30=0 11=18 21=1.5 31=0",
  }));
}

TEST_F(DxfFixupRun, CrossingLinesSplitEachOther) {
  ASSERT_EQ(Run({(kFixtures / "crossing_lines.dxf").string()}), 0);
  EXPECT_EQ(Entities(Output()), (std::vector<std::string>{
      // The diagonals cross each other and y = 10 at (10, 10), and y = 4 at
      // (4, 4) and (16, 4).
      "LINE 10=0 20=0 30=0 11=4 21=4 31=0",
      "LINE 10=4 20=4 30=0 11=10 21=10 31=0",
      "LINE 10=10 20=10 30=0 11=20 21=20 31=0",
      "LINE 10=0 20=20 30=0 11=10 21=10 31=0",
      "LINE 10=10 20=10 30=0 11=16 21=4 31=0",
      "LINE 10=16 20=4 30=0 11=20 21=0 31=0",
      "LINE 10=0 20=10 30=0 11=10 21=10 31=0",
      "LINE 10=10 20=10 30=0 11=20 21=10 31=0",
      // y = 4 also meets the zigzag at 7 and 9.
      "LINE 10=0 20=4 30=0 11=4 21=4 31=0",
      "LINE 10=4 20=4 30=0 11=7 21=4 31=0",
      "LINE 10=7 20=4 30=0 11=9 21=4 31=0",
      "LINE 10=9 20=4 30=0 11=16 21=4 31=0",
      "LINE 10=16 20=4 30=0 11=20 21=4 31=0",
      // The two along y = -2 overlap from 6 to 12: the first keeps that
      // piece, the second only the rest; the zigzag crosses at 4.
      "LINE 10=-5 20=-2 30=0 11=4 21=-2 31=0",
      "LINE 10=4 20=-2 30=0 11=6 21=-2 31=0",
      "LINE 10=6 20=-2 30=0 11=12 21=-2 31=0",
      "LINE 10=12 20=-2 30=0 11=25 21=-2 31=0",
      // y = 10 again, reversed, and the zero-length line are gone. The
      // zigzag keeps its vertices, with its crossings inserted, and passes
      // through the end (12, -2).
      "POLYLINE 66=1 70=0 10=0 20=0 30=0",
      "VERTEX 10=2 20=-6 30=0",
      "VERTEX 10=4 20=-2 30=0",
      "VERTEX 10=7 20=4 30=0",
      "VERTEX 10=8 20=6 30=0",
      "VERTEX 10=9 20=4 30=0",
      "VERTEX 10=12 20=-2 30=0",
      "VERTEX 10=14 20=-6 30=0",
      "SEQEND",
  }));
}

TEST_F(DxfFixupRun, EndsAFewMicrometresOffAreJoined) {
  // Extent 30 m: tolerance 30 um. Corners take the place of the end met
  // first; the layer line's ends (4 um inside the left side, 3 um short of
  // the right one) split the sides there, which bend through them; the line
  // overshooting the bottom by 3 um splits it at its end; the line 1 mm
  // short of the bottom stays apart.
  ASSERT_EQ(Run({(kFixtures / "micrometre_ends.dxf").string()}), 0);
  EXPECT_EQ(Entities(Output()), (std::vector<std::string>{
      "LINE 10=0 20=0 30=0 11=30 21=0.000002 31=0",
      "LINE 10=30 20=0.000002 30=0 11=29.999997 21=-4 31=0",
      "LINE 10=29.999997 20=-4 30=0 11=30 21=-10 31=0",
      "LINE 10=30 20=-10 30=0 11=10 21=-10.000003 31=0",
      "LINE 10=10 20=-10.000003 30=0 11=0 21=-10 31=0",
      "LINE 10=0 20=-10 30=0 11=0.000004 21=-4 31=0",
      "LINE 10=0.000004 20=-4 30=0 11=0 21=0 31=0",
      "LINE 10=0.000004 20=-4 30=0 11=10 21=-4 31=0",
      "LINE 10=10 20=-4 30=0 11=20 21=-4 31=0",
      "LINE 10=20 20=-4 30=0 11=29.999997 21=-4 31=0",
      "LINE 10=10 20=-4 30=0 11=10 21=-10.000003 31=0",
      "LINE 10=20 20=-4 30=0 11=20 21=-9.999 31=0",
  }));
}

TEST_F(DxfFixupRun, PathWithBlanksAndJapaneseComesAsOneArgument) {
  const fs::path drawings = folder_.path() / "図面 フォルダ";
  fs::create_directory(drawings);
  fs::copy_file(kFixtures / "r12_section.dxf", drawings / "断面 1.dxf");
  ASSERT_EQ(Run({(drawings / "断面 1.dxf").string()}), 0);
  EXPECT_EQ(Entities(Output()).size(), 16u);
}

TEST_F(DxfFixupRun, ReplacesAnOutputThatDiffersInCase) {
  ASSERT_TRUE(common::WriteFileBytes(folder_.path() / "CUSTOM.DXF", "stale"));
  ASSERT_EQ(Run({(kFixtures / "r12_section.dxf").string()}), 0);
  EXPECT_EQ(FolderContents(folder_.path()), std::vector<std::string>{"CUSTOM.DXF"});
  EXPECT_EQ(Entities(folder_.path() / "CUSTOM.DXF").size(), 16u);
}

struct FailureCase {
  const char* what;
  std::vector<std::string> args;
};

// A drawing of about 14 KB whose one LWPOLYLINE declares 100,000,000
// vertices and holds 3; read as it declares, it would take gigabytes.
std::string OverdeclaredDrawing() {
  std::string text = "0\r\nSECTION\r\n2\r\nENTITIES\r\n";
  text += "0\r\nLWPOLYLINE\r\n8\r\n0\r\n90\r\n100000000\r\n70\r\n0\r\n";
  text += "10\r\n0\r\n20\r\n0\r\n10\r\n5\r\n20\r\n0\r\n10\r\n5\r\n20\r\n5\r\n";
  while (text.size() < 14000) text += "999\r\npadding comment\r\n";
  return text + "0\r\nENDSEC\r\n0\r\nEOF\r\n";
}

// 400 horizontal and 400 vertical lines: 160,000 crossings, more than a
// drawing of some 50 KB may make the converter split.
std::string DenseGrid() {
  std::string text = "0\r\nSECTION\r\n2\r\nENTITIES\r\n";
  for (int i = 0; i < 400; ++i) {
    const std::string at = std::to_string(i);
    text += "0\r\nLINE\r\n10\r\n-1\r\n20\r\n" + at + "\r\n11\r\n400\r\n21\r\n" + at + "\r\n";
    text += "0\r\nLINE\r\n10\r\n" + at + "\r\n20\r\n-1\r\n11\r\n" + at + "\r\n21\r\n400\r\n";
  }
  return text + "0\r\nENDSEC\r\n0\r\nEOF\r\n";
}

// One line, one lightweight polyline or one old-style polyline, with the
// given text for a coordinate of its last point.
std::string DrawingWithCoordinate(const std::string& kind, const std::string& value) {
  std::string text = "0\r\nSECTION\r\n2\r\nENTITIES\r\n";
  if (kind == "LINE") {
    text += "0\r\nLINE\r\n8\r\n0\r\n10\r\n0\r\n20\r\n0\r\n11\r\n" + value + "\r\n21\r\n5\r\n";
  } else if (kind == "LWPOLYLINE") {
    text += "0\r\nLWPOLYLINE\r\n8\r\n0\r\n90\r\n2\r\n70\r\n0\r\n";
    text += "10\r\n0\r\n20\r\n0\r\n10\r\n5\r\n20\r\n" + value + "\r\n";
  } else {
    text += "0\r\nPOLYLINE\r\n8\r\n0\r\n66\r\n1\r\n70\r\n0\r\n10\r\n0\r\n20\r\n0\r\n30\r\n0\r\n";
    text += "0\r\nVERTEX\r\n8\r\n0\r\n10\r\n0\r\n20\r\n0\r\n30\r\n0\r\n";
    text += "0\r\nVERTEX\r\n8\r\n0\r\n10\r\n" + value + "\r\n20\r\n5\r\n30\r\n0\r\n";
    text += "0\r\nSEQEND\r\n8\r\n0\r\n";
  }
  return text + "0\r\nENDSEC\r\n0\r\nEOF\r\n";
}

// The drawings of the refused coordinates below are whole: with a number in
// that place each converts, that number included.
TEST_F(DxfFixupRun, CoordinateDrawingsConvertWithANumberThere) {
  for (const char* kind : {"LINE", "LWPOLYLINE", "POLYLINE"}) {
    SCOPED_TRACE(kind);
    const fs::path drawing =
        folder_.path().parent_path() / (folder_.path().filename().string() + ".dxf");
    ASSERT_TRUE(common::WriteFileBytes(drawing, DrawingWithCoordinate(kind, "7")));
    EXPECT_EQ(Run({drawing.string()}), 0);
    std::string entities;
    for (const std::string& entity : Entities(Output())) entities += entity + "\n";
    EXPECT_NE(entities.find("=7"), std::string::npos) << entities;
    fs::remove(drawing);
    fs::remove(Output());
  }
}

// A coordinate that is only partly a number fails the conversion with exit
// code 1 and names its line (see figure_reader_test.cpp for the values).
TEST_F(DxfFixupRun, CoordinateThatIsNotWhollyANumberIsNamed) {
  const fs::path drawing =
      folder_.path().parent_path() / (folder_.path().filename().string() + ".dxf");
  const fs::path errors = drawing.string() + ".err";
  ASSERT_TRUE(common::WriteFileBytes(drawing, DrawingWithCoordinate("LINE", "12abc")));
  EXPECT_EQ(test::RunProgram(kProgram, {drawing.string()}, folder_.path(), errors), 1);
  EXPECT_EQ(common::ReadFileBytes(errors).value_or(""),
            "DXF_FIXUP: " + drawing.string() +
                ": line 14: a coordinate \"12abc\" is not a finite number\n");
  EXPECT_TRUE(FolderContents(folder_.path()).empty());
  fs::remove(drawing);
  fs::remove(errors);
}

TEST_F(DxfFixupRun, UnreadableDrawingFailsAndWritesNothing) {
  const fs::path drawings = folder_.path() / "drawings";
  fs::create_directory(drawings);
  ASSERT_TRUE(common::WriteFileBytes(drawings / "overdeclared.dxf", OverdeclaredDrawing()));
  ASSERT_TRUE(common::WriteFileBytes(
      drawings / "far.dxf",
      "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n10\r\n0\r\n20\r\n0\r\n11\r\n"
      "2e9\r\n21\r\n0\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n"));
  ASSERT_TRUE(common::WriteFileBytes(drawings / "dense.dxf", DenseGrid()));
  ASSERT_TRUE(common::WriteFileBytes(drawings / "nan.dxf", DrawingWithCoordinate("LINE", "nan")));
  ASSERT_TRUE(
      common::WriteFileBytes(drawings / "inf.dxf", DrawingWithCoordinate("LWPOLYLINE", "INF")));
  ASSERT_TRUE(common::WriteFileBytes(drawings / "vertex_nan.dxf",
                                     DrawingWithCoordinate("POLYLINE", "-NaN")));
  ASSERT_TRUE(common::WriteFileBytes(drawings / "infinity.dxf",
                                     DrawingWithCoordinate("LINE", " -infinity")));
  const FailureCase cases[] = {
      {"count beyond the file", {(drawings / "overdeclared.dxf").string()}},
      {"too many crossings", {(drawings / "dense.dxf").string()}},
      {"coordinate beyond 1e9", {(drawings / "far.dxf").string()}},
      {"line end nan", {(drawings / "nan.dxf").string()}},
      {"lightweight polyline vertex INF", {(drawings / "inf.dxf").string()}},
      {"polyline vertex -NaN", {(drawings / "vertex_nan.dxf").string()}},
      {"line end -infinity", {(drawings / "infinity.dxf").string()}},
      {"truncated", {(kFixtures / "r12_truncated.dxf").string()}},
      {"spoilt group code", {(kFixtures / "r12_corrupt.dxf").string()}},
      {"binary DXF", {(kFixtures / "r2000_binary.dxf").string()}},
      {"missing file", {(kFixtures / "no_such_drawing.dxf").string()}},
      {"folder", {kFixtures.string()}},
      {"no argument", {}},
      {"two arguments", {(kFixtures / "r12_section.dxf").string(), "x"}},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_GT(Run(c.args), 0);
    EXPECT_EQ(FolderContents(folder_.path()), std::vector<std::string>{"drawings"});
  }
}

}  // namespace
