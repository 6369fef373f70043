// The converter end to end: drawings written by a CAD library (ezdxf, see
// tests/fixtures/dxf/make_fixtures.py) go through the built DXF_FIXUP, and
// the custom.dxf it leaves in its current directory is checked entity by
// entity against the coordinates the generator used.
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
  // closed polyline comes back open with its first vertex repeated.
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
      "LINE 10=-3.5 20=2.25 30=1.5 11=-3.5 21=8.75 31=1.5",
  }));
  EXPECT_EQ(FolderContents(folder_.path()), std::vector<std::string>{"custom.dxf"});
}

TEST_F(DxfFixupRun, R2000LightweightPolylines) {
  ASSERT_EQ(Run({(kFixtures / "r2000_section.dxf").string()}), 0);
  // Bulges are dropped; flags 129 (closed, linetype generation) become 1;
  // the mirrored polyline (extrusion 0 0 -1) at OCS x 1 and 4 lies at world
  // x -1 and -4. Left out: the one-vertex polyline, the polyface mesh, the
  // paper-space line, arc, circle, texts, block and insert.
  EXPECT_EQ(Entities(Output()), (std::vector<std::string>{
      "LINE 10=-20 20=0 30=0 11=60.5 21=0 31=0",
      "LWPOLYLINE 90=4 70=1 10=0 20=0 10=30 20=0 10=25 20=5 10=5 20=5",
      "LWPOLYLINE 90=3 70=0 10=0 20=-3 10=15 20=-3.5 10=30 20=-3",
      "LWPOLYLINE 90=3 70=0 10=30 20=0 10=40 20=0 10=50 20=2",
      "LWPOLYLINE 90=3 70=1 10=100 20=100 10=110 20=100 10=110 20=90",
      "LWPOLYLINE 90=2 70=0 10=-1 20=7 10=-4 20=7",
      "POLYLINE 66=1 70=0 10=0 20=0 30=0",
      "VERTEX 10=-10 20=-8 30=0",
      "VERTEX 10=0 20=-8.125 30=0",
      "VERTEX 10=12345.678 20=-8 30=0",
      "SEQEND",
      "POLYLINE 66=1 70=0 10=0 20=0 30=0",
      "VERTEX 10=60 20=0 30=1",
      "VERTEX 10=70 20=-1 30=2",
      "VERTEX 10=80 20=0 30=3",
      "VERTEX 10=60 20=0 30=1",
      "SEQEND",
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

TEST_F(DxfFixupRun, UnreadableDrawingFailsAndWritesNothing) {
  const FailureCase cases[] = {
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
    EXPECT_TRUE(FolderContents(folder_.path()).empty());
  }
}

}  // namespace
