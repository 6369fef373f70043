// A whole calculation built in the running window as a user builds it: the
// boundary points typed, the lines drawn with the mouse, the soil layer
// recognised and named, its curves typed into the soil-constants dialog,
// a strip load and a calculation position entered, and the real engine run.
// The result tables must equal those of the same section opened from a
// project file, and the settlement the hand calculation below.
//
// One clay layer from x -100 to 100 m and y 0 to -10 m, effective unit
// weight 8 kN/m3 (P0 = 40 kN/m2 at its middle), under a strip load of
// 50 kN/m2 from x -1000 to 1000 m. Its e-LogP curve is the straight line
// e = 2.0 - 0.8 log10(P / 10): e0 = e(40) = 1.518, e1 = e(90) = 1.237 (the
// engine works to 0.001), S = 10 (e0 - e1) / (1 + e0) = 10 * 0.281 / 2.518
// = 1.116 m at every x.
#include <gtest/gtest.h>

#include <QTableWidget>
#include <filesystem>

#include "common/line_file.h"
#include "kosmcalc/model/project_file.h"
#include "kosmcalc/model/sand_curve_file.h"
#include "platform/file_dialog.h"
#include "tests/kosmcalc/model/small_project.h"
#include "tests/kosmcalc/window_fixture.h"

namespace {

namespace fs = std::filesystem;
using Answer = test::ScriptedMessageBox::Answer;

struct Results {
  std::string profile;    // tnk.csv
  std::string positions;  // tnk1.csv
  std::array<kosmcalc::model::ResultRow, kosmcalc::model::kProfileSlots> profile_rows;
  std::array<kosmcalc::model::ResultRow, kosmcalc::model::kPositionSlots> position_rows;
};

class SectionToResults : public test::WindowFixture {
 protected:
  SectionToResults() : WindowFixture(true) {}

  // The toolbar's calculation: "計算" in the options dialog, then the
  // engine; nothing is saved.
  Results Calculate() {
    messages.Script({Answer::No});
    test::WhenModal([](QWidget* dialog) {
      EXPECT_EQ(dialog->objectName().toStdString(), "Dialog13");
      QTest::mouseClick(test::Button(dialog, "OKButton"), Qt::LeftButton);
    });
    ClickToolbar(5);
    Results r;
    r.profile = common::ReadFileBytes(folder.path() / "tnk.csv").value_or("");
    r.positions = common::ReadFileBytes(folder.path() / "tnk1.csv").value_or("");
    r.profile_rows = project.ProfileResult;
    r.position_rows = project.PositionResult;
    return r;
  }

  // The same section as a project would hold it, written as a project file.
  fs::path WriteSameSection() {
    using namespace kosmcalc::model;
    auto same = std::make_unique<Project>();
    Project& p = *same;
    EXPECT_TRUE(LoadSandCurves(folder.path(), p.SandCurves, messages));
    const double corners[4][2] = {{-100, 0}, {100, 0}, {100, -10}, {-100, -10}};
    for (int i = 0; i < 4; ++i) {
      p.BoundaryPoints[i].X = corners[i][0];
      p.BoundaryPoints[i].Y = corners[i][1];
      p.BoundaryLines[i] = {static_cast<std::int16_t>(i), static_cast<std::int16_t>((i + 1) % 4)};
    }
    p.Counts.PointCount = 4;
    p.Counts.LineCount = 4;
    p.Counts.SoilBlockCount = 1;
    test::SetBlock(p.SoilBlocks[0], {{-100, 0}, {100, 0}, {100, -10}, {-100, -10}}, 0, -5, "粘土層",
                   8, 1);
    // Stored in units of 10 kN/m2.
    test::SetCurve(p.ELogPCurves[0], {{1, 2.0}, {100, 0.4}});
    test::SetCurve(p.LogCvCurves[0], {{4, 100}});
    p.StripLoads[0] = {-1000, 0, 1000, 0, 50, 1};
    p.Counts.StripLoadCount = 1;
    p.Conditions.PositionName[0] = "中央";
    p.Conditions.PositionX[0] = 0;
    p.Counts.PositionCount = 1;
    const fs::path base = folder.path() / "clay_under_strip";
    std::int16_t failed = 0;
    WriteProjectFile(p, folder.path(), base.string(), 0, failed, messages);
    EXPECT_EQ(failed, 0);
    return base.string() + ".KSM";
  }
};

TEST_F(SectionToResults, BuiltInTheWindowItCalculatesAsItsProjectFile) {
  // The four corners in the point table of the point palette.
  ClickModeButton(1);
  test::WhenModal([](QWidget* dialog) {
    test::TypeRows(test::Grid(dialog, "Qflg_NB"),
                   {{"-100", "0"}, {"100", "0"}, {"100", "-10"}, {"-100", "-10"}});
    QTest::mouseClick(test::Button(dialog, "OKButton"), Qt::LeftButton);
  });
  ClickPaletteButton(Palette("境界点編集"), 0);
  ASSERT_EQ(project.Counts.PointCount, 4);
  ClickToolbar(kosmcalc::model::kFitAllButton);

  // The outline, corner to corner with the mouse; a right click ends it.
  ClickModeButton(2);
  ClickPaletteButton(Palette("境界線編集"), 0);  // 追加
  for (auto [x, y] : {std::pair{-100, 0}, {100, 0}, {100, -10}, {-100, -10}, {-100, 0}})
    ClickSection(x, y);
  ClickSection(-100, 0, Qt::RightButton);
  ASSERT_EQ(project.Counts.LineCount, 4);

  // The soil layer recognised inside it, named and weighted in the
  // soil-layer table (clay, e-LogP and both faces are its defaults).
  ClickModeButton(3);
  QWidget* blocks = Palette("ブロック編集");
  ASSERT_NE(blocks, nullptr);
  ClickPaletteButton(blocks, 1);  // 新規土層
  ClickSection(0, -5);
  ASSERT_EQ(project.Counts.SoilBlockCount, 1);
  test::WhenModal([](QWidget* dialog) {
    platform::QelGrid* layers = test::Grid(dialog, "Qflg_DB");
    test::TypeIntoCell(*layers, 1, 1, "粘土層");
    test::TypeIntoCell(*layers, 1, 5, "8");
    QTest::mouseClick(test::Button(dialog, "OKButton"), Qt::LeftButton);
  });
  ClickPaletteButton(blocks, 5);  // 土層編集

  // Its e-LogP and LogCv-LogP curves, typed in kN/m2.
  test::WhenModal([](QWidget* dialog) {
    auto* selector = dialog->findChild<QTableWidget*>("Qflg_YD");
    ASSERT_NE(selector, nullptr);
    platform::QelGrid* points = test::Grid(dialog, "Qflg_GD");
    test::ClickCell(*selector, 0, 2);
    test::TypeRows(points, {{"10", "2.0"}, {"1000", "0.4"}});
    test::ClickCell(*selector, 0, 4);
    test::TypeRows(points, {{"40", "100"}});
    QTest::mouseClick(test::Button(dialog, "OKButton"), Qt::LeftButton);
  });
  ClickPaletteButton(blocks, 6);  // 土質定数編集

  // The strip load and the calculation position.
  test::WhenModal([](QWidget* dialog) {
    test::TypeRows(test::Grid(dialog, "Qflg_OK"), {{"-1000", "0", "1000", "0", "50", "1"}});
    QTest::mouseClick(test::Button(dialog, "OKButton"), Qt::LeftButton);
  });
  ClickModeButton(4);
  test::WhenModal([](QWidget* dialog) {
    test::TypeRows(test::Grid(dialog, "Qflg_KP"), {{"中央", "0"}});
    QTest::mouseClick(test::Button(dialog, "OKButton"), Qt::LeftButton);
  });
  ClickModeButton(0);

  const Results typed = Calculate();
  ASSERT_FALSE(typed.positions.empty());
  EXPECT_EQ(typed.positions, "0.000000,0.000000,1.116000\r\n");
  EXPECT_EQ(typed.position_rows[0].Settlement, 1.116);
  EXPECT_EQ(typed.profile_rows[0].X, -99.999);
  EXPECT_EQ(typed.profile_rows[999].Settlement, 1.116);

  // The same section from its project file, opened with the toolbar.
  const fs::path file = WriteSameSection();
  platform::ScopedFileDialogAnswerer answer(
      [file](const platform::FileDialogRequest&) { return std::optional(file.string()); });
  messages.Script({Answer::No});  // the typed project is not saved
  ClickToolbar(2);
  ASSERT_EQ(files.DataFilePath, file.string());
  ASSERT_EQ(project.Counts.SoilBlockCount, 1);
  const Results opened = Calculate();
  EXPECT_EQ(opened.profile, typed.profile);
  EXPECT_EQ(opened.positions, typed.positions);
  for (int i = 0; i < kosmcalc::model::kProfileRows; ++i) {
    ASSERT_EQ(opened.profile_rows[i].X, typed.profile_rows[i].X) << i;
    ASSERT_EQ(opened.profile_rows[i].Settlement, typed.profile_rows[i].Settlement) << i;
  }
}

}  // namespace
