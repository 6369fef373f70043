// The import end to end: drawings written by a CAD library (ezdxf, see
// tests/fixtures/dxf/make_fixtures.py) go through the built pre-converter,
// started through the POSIX process port from a program folder of its own,
// and come out as boundary points and lines. The expected sections are
// worked out from the generator's coordinates.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kosmcalc/model/dxf_import.h"
#include "ports/posix_process_port.h"
#include "tests/kosmcalc/model_dxf/custom_dxf_text.h"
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
  // Before scaling: the line (-20,0)-(60.5,0); the closed four-vertex
  // polyline (four segments); the open one; the bulged one, whose first
  // vertex (30,0) is point 3 again; the closed three-vertex one; the
  // mirrored one at x -1 and -4; the old-style polyline; the 3D polyline
  // closed by its repeated first vertex. Then x * 2, y * 2 + 10.
  EXPECT_EQ(Points(),
            "-40 10; 121 10; 0 10; 60 10; 50 20; 10 20; 0 4; 30 3; 60 4; 80 10; 100 14; "
            "200 210; 220 210; 220 190; -2 24; -8 24; -20 -6; 0 -6.25; 24691.356 -6; "
            "120 10; 140 8; 160 10");
  EXPECT_EQ(Lines(),
            "0-1 2-3 3-4 4-5 5-2 6-7 7-8 3-9 9-10 11-12 12-13 13-11 14-15 16-17 17-18 "
            "19-20 20-21 21-19");
  EXPECT_EQ(dialog_.lines,
            std::vector<std::string>{"scale dialog max 12345.678 100 min -20 -8.125"});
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
