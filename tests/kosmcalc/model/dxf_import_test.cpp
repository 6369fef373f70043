// The whole import with the pre-converter played by a script that leaves a
// hand-written "custom.dxf" behind, or fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/line_file.h"
#include "kosmcalc/model/dxf_import.h"
#include "tests/kosmcalc/model/custom_dxf_text.h"
#include "tests/kosmcalc/support/recording_window.h"
#include "tests/kosmcalc/support/scripted_scale_dialog.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/scripted_process.h"
#include "tests/support/temp_folder.h"

namespace kosmcalc::model {
namespace {

namespace fs = std::filesystem;
using test::EntitiesFile;
using test::NumberText;

// The exact log line of the conversion-failure message box. When the converter cannot be started,
// the program name and folder are appended to it.
constexpr const char* kFailureLine =
    "message warning ok default=0 [] DXFファイルの変換に失敗しました。";
// Only the first line of the limit message; the test appends the counts that follow its line
// break.
constexpr const char* kLimitLine = "message warning ok default=0 [] 要素数が500を超えました。";

// Only the first PointCount slots are printed, so slots cleared beyond the new section do not show
// here; tests check those slots directly.
std::string PointsText(const Project& p) {
  std::string text;
  for (int i = 0; i < p.Counts.PointCount; ++i) {
    if (i > 0) text += "; ";
    text += NumberText(p.BoundaryPoints[i].X) + " " + NumberText(p.BoundaryPoints[i].Y);
  }
  return text;
}

// Lines as "start-end" point indices, separated by blanks, in table order.
std::string LinesText(const Project& p) {
  std::string text;
  for (int i = 0; i < p.Counts.LineCount; ++i) {
    if (i > 0) text += " ";
    text += std::to_string(p.BoundaryLines[i].StartPoint) + "-" +
            std::to_string(p.BoundaryLines[i].EndPoint);
  }
  return text;
}

class ImportDxfTest : public testing::Test {
 protected:
  // messages_ and dialog_ both write into log_, so one vector records message boxes and the scale
  // dialog in the order they appeared; the limit test relies on that order.
  ImportDxfTest() : messages_(&log_), dialog_(&log_) { StartAfresh(); }

  // A project that already has a section: the import replaces its boundary
  // points and lines and keeps the rest.
  void StartAfresh() {
    project_ = std::make_unique<Project>();
    log_.clear();
    window_.lines.clear();
    Project& p = *project_;
    for (int i = 0; i < 3; ++i) {
      p.BoundaryPoints[i].X = 100 + i;
      p.BoundaryPoints[i].Y = -100;
      p.BoundaryPoints[i].LineIds[0] = 0;
      p.BoundaryPoints[i].LineIdCount = 1;
    }
    p.BoundaryLines[0] = {0, 1};
    p.BoundaryLines[1] = {1, 2};
    p.Counts.PointCount = 3;
    p.Counts.LineCount = 2;
    // A terrain line, a soil block and a strip load that the import must leave alone;
    // ExpectOtherTablesKept checks them.
    p.TerrainLines[0] = {0, 2};
    p.Counts.TerrainLineCount = 1;
    p.SoilBlocks[0].Name = "S1";
    p.SoilBlocks[0].VertexCount = 3;
    p.Counts.SoilBlockCount = 1;
    p.StripLoads[0].Value = 20;
    p.Counts.StripLoadCount = 1;
  }

  // The converter leaves bytes as "custom.dxf" in its folder and ends with
  // code 0.
  void ConverterWrites(std::string bytes) {
    // The lambda captures bytes by value, so the text outlives this call. The ASSERT inside
    // returns only from the lambda but still fails the test.
    process_.on_run = [bytes](const ports::ProgramRun& run) {
      ASSERT_TRUE(common::WriteFileBytes(run.folder / "custom.dxf", bytes));
    };
  }

  // The default path holds a blank and non-ASCII folder names; it is handed to the converter as
  // its one argument.
  void Import(const std::string& drawing = "/home/user/図面/断面 A.dxf") {
    ImportDxf(*project_, folder_.path(), drawing, {process_, messages_, window_, dialog_});
  }

  void ExpectOtherTablesKept() const {
    const Project& p = *project_;
    EXPECT_EQ(p.Counts.TerrainLineCount, 1);
    EXPECT_EQ(p.TerrainLines[0].EndPoint, 2);
    EXPECT_EQ(p.Counts.SoilBlockCount, 1);
    EXPECT_EQ(p.SoilBlocks[0].Name, "S1");
    EXPECT_EQ(p.Counts.StripLoadCount, 1);
    EXPECT_EQ(p.StripLoads[0].Value, 20);
  }

  // Plays the program folder: the converter is looked for and run there, and its custom.dxf is
  // written there.
  test::TempFolder folder_;
  std::vector<std::string> log_;
  test::ScriptedProcess process_;
  test::ScriptedMessageBox messages_;
  test::RecordingWindow window_;
  test::ScriptedScaleDialog dialog_;
  std::unique_ptr<Project> project_;
};

TEST_F(ImportDxfTest, RunsTheConverterByFullPathWithTheDrawingAsOneArgument) {
  ConverterWrites(EntitiesFile("0 LINE 10 0 20 0 11 1 21 0"));
  // Quotes, a semicolon and a shell command in the path must arrive unsplit as a single argument.
  Import("/home/user/図面/断面 \"A\"; rm -rf x.dxf");
  ASSERT_EQ(process_.runs.size(), 1u);
  const ports::ProgramRun& run = process_.runs[0];
  // The relative temporary folder is made absolute both for the program path and for the folder it
  // runs in.
  EXPECT_EQ(run.program, fs::absolute(folder_.path()) / "DXF_FIXUP");
  EXPECT_EQ(run.arguments, std::vector<std::string>{"/home/user/図面/断面 \"A\"; rm -rf x.dxf"});
  EXPECT_EQ(run.folder, fs::absolute(folder_.path()));
}

TEST_F(ImportDxfTest, OneLineFromDrawingToDialog) {
  ConverterWrites(EntitiesFile("0 LINE 8 0 10 0.00049 20 1 30 0 11 10.0004 21 1 31 0"));
  dialog_.on_show = [this] {
    // The points are in while the dialog is open; the lines count after it.
    EXPECT_EQ(project_->Counts.PointCount, 2);
    EXPECT_EQ(project_->Counts.LineCount, 0);
  };
  Import();
  // The coordinates 0.00049 and 10.0004 come back as 0 and 10.
  EXPECT_EQ(PointsText(*project_), "0 1; 10 1");
  EXPECT_EQ(LinesText(*project_), "0-1");
  EXPECT_EQ(window_.lines, std::vector<std::string>{"status 2 DXF読込み:1"});
  // The dialog is shown the extents as max x and max y, then min x and min y: here 10 1 and 0 1.
  EXPECT_EQ(log_, std::vector<std::string>{"scale dialog max 10 1 min 0 1"});
  // The old section's slots beyond the new one are empty again.
  EXPECT_EQ(project_->BoundaryPoints[2].X, 0);
  EXPECT_EQ(project_->BoundaryPoints[0].LineIdCount, 0);
  // -1 marks an unused line slot.
  EXPECT_EQ(project_->BoundaryLines[1].StartPoint, -1);
  ExpectOtherTablesKept();
}

TEST_F(ImportDxfTest, DialogOkScalesAndShiftsCancelLeavesAsImported) {
  const std::string drawing = EntitiesFile(
      "0 LWPOLYLINE 90 4 70 1 10 0 20 -5000 10 800 20 -5000 10 800 20 2500 10 0 20 2500");
  struct Case {
    const char* name;
    std::optional<DxfScaling> answer;
    const char* points;
  };
  const Case cases[] = {
      {"cancel", std::nullopt, "0 -5000; 800 -5000; 800 2500; 0 2500"},
      {"millimetres to metres, shifted", DxfScaling{0.001, 10, 2},
       "10 -3; 10.8 -3; 10.8 4.5; 10 4.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty project rather than the old section StartAfresh builds.
    project_ = std::make_unique<Project>();
    log_.clear();
    ConverterWrites(drawing);
    dialog_.answer = c.answer;
    Import();
    EXPECT_EQ(log_, std::vector<std::string>{"scale dialog max 800 2500 min 0 -5000"});
    EXPECT_EQ(PointsText(*project_), c.points);
    EXPECT_EQ(LinesText(*project_), "0-1 1-2 2-3 3-0");
  }
}

TEST_F(ImportDxfTest, LimitMessageComesBeforeTheDialogAndKeepsWhatFits) {
  // 251 separate lines need 502 points: 250 of them fit. The message says
  // what the whole drawing needs.
  std::string body;
  // Line i runs from (i, 0) to (i, -1), so no two lines share a point and each needs two new ones.
  for (int i = 0; i < 251; ++i) {
    body += " 0 LINE 10 " + std::to_string(i) + " 20 0 11 " + std::to_string(i) + " 21 -1";
  }
  ConverterWrites(EntitiesFile(body));
  Import();
  EXPECT_EQ(
      log_,
      (std::vector<std::string>{
          std::string(kLimitLine) +
              "\n変換後の図面は境界点502個、境界線251本です（線分は交点と接点で分割されます）。",
          "scale dialog max 249 0 min 0 -1"}));
  EXPECT_EQ(project_->Counts.PointCount, 500);
  EXPECT_EQ(project_->Counts.LineCount, 250);
  EXPECT_EQ(window_.panels[1], "DXF読込み:251");
}

TEST_F(ImportDxfTest, StaleOutputOfAnEarlierImportIsNotRead) {
  // Output left in upper case, as if from an earlier import.
  ASSERT_TRUE(common::WriteFileBytes(folder_.path() / "CUSTOM.DXF",
                                     EntitiesFile("0 LINE 10 0 20 0 11 1 21 0")));
  Import();  // the scripted converter writes nothing
  EXPECT_EQ(log_, std::vector<std::string>{kFailureLine});
  // The import removes the old file and, since the script writes nothing, has no output to read
  // and fails.
  EXPECT_FALSE(fs::exists(folder_.path() / "CUSTOM.DXF"));
}

TEST_F(ImportDxfTest, ReadsTheOutputWhateverItsCase) {
  process_.on_run = [](const ports::ProgramRun& run) {
    ASSERT_TRUE(common::WriteFileBytes(run.folder / "Custom.DXF",
                                       EntitiesFile("0 LINE 10 0 20 0 11 1 21 0")));
  };
  Import();
  EXPECT_EQ(LinesText(*project_), "0-1");
}

TEST_F(ImportDxfTest, FailuresShowTheMessageAndLeaveNoSection) {
  struct Case {
    const char* name;
    // {1} is an exit code of 1; kMissing and kKilled are ends where the program did not start or
    // was killed, as the case names say.
    ports::ProgramEnd end;
    std::optional<std::string> output;  // "custom.dxf" the converter leaves
  };
  const Case cases[] = {
      {"converter fails", {1}, EntitiesFile("0 LINE 10 0 20 0 11 1 21 0")},
      {"converter cannot be started", test::kMissing, std::nullopt},
      {"converter is killed", test::kKilled, std::nullopt},
      {"exit 0 without custom.dxf", {0}, std::nullopt},
      {"no segment at all",
       {0},
       EntitiesFile("0 CIRCLE 10 0 20 0 40 1 0 LWPOLYLINE 90 1 10 0 20 0")},
      {"empty file", {0}, ""},
      {"unreadable number",
       {0},
       EntitiesFile("0 LINE 10 0 20 0 11 1 21 0 0 LINE 10 1 20 x 11 2 21 0")},
      {"truncated entity",
       {0},
       test::DxfLines("0 SECTION 2 ENTITIES 0 LINE 10 0 20 0 11 1 21 0 0 LINE 10 1")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAfresh();
    // The next run reports c.end.
    process_.Script({c.end});
    if (c.output) {
      ConverterWrites(*c.output);
    } else {
      // Without on_run nothing is written; a custom.dxf left by the previous case must not be
      // read, as the stale-output test shows.
      process_.on_run = nullptr;
    }
    Import();
    // A converter that could not be started is named, with its folder.
    const std::string said =
        c.end.Started()
            ? kFailureLine
            : std::string(kFailureLine) + "\r\nプログラム：DXF_FIXUP\r\n探したフォルダ：" +
                  fs::absolute(folder_.path()).string() + "\r\nプログラムのファイルがありません。";
    EXPECT_EQ(log_, std::vector<std::string>{said});
    EXPECT_EQ(project_->Counts.PointCount, 0);
    EXPECT_EQ(project_->Counts.LineCount, 0);
    EXPECT_EQ(project_->BoundaryPoints[0].X, 0);
    EXPECT_EQ(project_->BoundaryLines[0].StartPoint, -1);
    // A failed import writes no status line.
    EXPECT_TRUE(window_.lines.empty());
    ExpectOtherTablesKept();
  }
}

}  // namespace
}  // namespace kosmcalc::model
