// A project whose values carry more decimals than the tables show goes
// through every table dialog of the section editor: in each, one cell is
// typed through the real widgets and OK clicked. Saved, read back and
// calculated, the project differs from the one opened only where the user
// typed, and the engine still finds every block on its points.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "common/app_dir.h"
#include "kosmcalc/dialogs/qt/block_tables_form.h"
#include "kosmcalc/dialogs/qt/calc_options_form.h"
#include "kosmcalc/dialogs/qt/consolidation_curves_form.h"
#include "kosmcalc/dialogs/qt/drain_table_form.h"
#include "kosmcalc/dialogs/qt/job_positions_form.h"
#include "kosmcalc/dialogs/qt/pile_table_form.h"
#include "kosmcalc/dialogs/qt/point_table_form.h"
#include "kosmcalc/dialogs/qt/sand_curve_table_form.h"
#include "kosmcalc/dialogs/qt/soil_layer_table_form.h"
#include "kosmcalc/dialogs/qt/stage_table_form.h"
#include "kosmcalc/dialogs/qt/surface_loads_form.h"
#include "kosmcalc/model/calc_condition_file.h"
#include "kosmcalc/model/pick_state.h"
#include "kosmcalc/model/program_files.h"
#include "kosmcalc/model/project_file.h"
#include "platform/qt_message_box.h"
#include "tests/kosmcalc/dialogs/mode_buttons_log.h"
#include "tests/kosmcalc/dialogs/qt/precise_project.h"
#include "tests/kosmcalc/model/saved_fields.h"
#include "tests/kosmcalc/support/recording_window.h"
#include "tests/support/grid_user.h"
#include "tests/support/qt_app.h"
#include "tests/support/run_program.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace kosmcalc;
using namespace kosmcalc::dialogs::forms;
using FieldMap = std::map<std::string, std::string>;

FieldMap Fields(const model::Project& project) {
  const test::SavedFields fields(project);
  return FieldMap(fields.rows().begin(), fields.rows().end());
}

// The names whose values differ, or that only one side has.
std::set<std::string> Changed(const FieldMap& before, const FieldMap& after) {
  std::set<std::string> names;
  for (const auto& [name, value] : after) {
    auto it = before.find(name);
    if (it == before.end() || it->second != value) names.insert(name);
  }
  for (const auto& [name, value] : before)
    if (!after.count(name)) names.insert(name);
  return names;
}

class TableDialogsRoundTrip : public testing::Test {
 protected:
  void SetUp() override {
    test::QtApp();
    files.AppDir = dir.path();
    fs::copy_file(fs::path(SUITE_PROGRAM_DIR) / "BKHough1.CSV", dir.path() / "BKHough1.CSV");
    std::int16_t failed = 0;
    model::WriteProjectFile(*test::PreciseProject(), dir.path(), Base("before"), 0, failed, box);
    ASSERT_EQ(failed, 0);
    ASSERT_TRUE(Open("before", *project));
  }

  std::string Base(const char* name) const { return (dir.path() / name).string(); }
  bool Open(const char* name, model::Project& into) {
    return model::ReadProjectFile(into, files, Base(name), box);
  }

  // Shows the dialog as the active window, lets edit type into it, saves a
  // picture of it when asked to (KOSMCALC_DIALOG_PICTURES names a folder),
  // then clicks its OK button and expects it closed.
  void Through(QDialog& dialog, QPushButton* ok, const std::function<void()>& edit) {
    ASSERT_TRUE(test::Activate(dialog));
    // Every column in view: nothing hides behind a sideways scroll bar.
    for (const platform::QelGrid* grid : dialog.findChildren<platform::QelGrid*>())
      EXPECT_EQ(grid->view()->horizontalScrollBar()->maximum(), 0)
          << dialog.objectName().toStdString();
    edit();
    if (const char* pictures = std::getenv("KOSMCALC_DIALOG_PICTURES"))
      dialog.grab().save(QString::fromStdString(
          (fs::path(pictures) / (dialog.objectName().toStdString() + ".png")).string()));
    QTest::mouseClick(ok, Qt::LeftButton);
    test::SettleEvents();
    EXPECT_FALSE(dialog.isVisible()) << dialog.objectName().toStdString();
  }

  test::TempFolder dir;
  model::ProgramFiles files;
  test::ScriptedMessageBox box;
  std::unique_ptr<model::Project> project = std::make_unique<model::Project>();
  test::RecordingWindow window;
  test::ModeButtonsLog modes;
  model::PickState picks;
  std::vector<std::string> shown;
  platform::ScopedMessageAnswerer answerer{[this](const ports::Message& m) {
    shown.push_back(m.text);
    return ports::MessageAnswer::Ok;
  }};
};

TEST_F(TableDialogsRoundTrip, EveryTableStoresOnlyWhatWasTyped) {
  const FieldMap opened = Fields(*project);
  model::Project& p = *project;
  {
    Dialog0 points(p, window, nullptr);
    Through(points, points.OKButton, [&] {
      test::TypeIntoCell(*points.Qflg_NB, 14, 1, "50");
      test::TypeIntoCell(*points.Qflg_NB, 14, 2, "3");
    });
  }
  {
    Dialog1 embankments(p, box, nullptr);
    Through(embankments, embankments.OKButton,
            [&] { test::TypeIntoCell(*embankments.Qflg_MB, 2, 1, "盛土2段目B"); });
  }
  {
    Dialog4 soils(p, nullptr);
    Through(soils, soils.OKButton, [&] {
      test::TypeIntoCell(*soils.Qflg_DB, 1, 7, "0.5");
      EXPECT_TRUE(test::ChooseItem(*soils.Qflg_DB, 2, 4, "片面排水"));
    });
  }
  {
    // The e-LogP curve of the clay: its second point typed, the first and
    // third left as they were; then its LogMv curve shown and left alone.
    Dialog5 curves(p, dir.path(), box, nullptr);
    Through(curves, curves.OKButton, [&] {
      test::ClickCell(*curves.Qflg_YD, 0, 2);
      test::TypeIntoCell(*curves.Qflg_GD, 2, 2, "1.9");
      test::ClickCell(*curves.Qflg_YD, 0, 3);
    });
  }
  {
    Dialog6 stages(p, modes, nullptr);
    Through(stages, stages.OKButton, [&] {
      // The sketch is there and all ten stages show without scrolling.
      EXPECT_FALSE(stages.Picture1->pixmap().isNull());
      EXPECT_EQ(stages.Qflg_KK->view()->verticalScrollBar()->maximum(), 0);
      test::TypeIntoCell(*stages.Qflg_KK, 2, 2, "45");
    });
  }
  {
    Dialog7 positions(p, window, modes, nullptr);
    Through(positions, positions.OKButton,
            [&] { test::TypeIntoCell(*positions.Qflg_KP, 2, 1, "法尻B"); });
  }
  {
    Dialog8 sands(p, dir.path(), box, nullptr);
    Through(sands, sands.OKButton, [&] { test::TypeIntoCell(*sands.Qflg_BK, 3, 2, "0.93"); });
  }
  {
    Dialog10 cuts(p, window, picks, box, nullptr);
    Through(cuts, cuts.OKButton, [&] { test::TypeIntoCell(*cuts.Qflg_KB, 1, 1, "切土A"); });
  }
  {
    Dialog11 drains(p, box, nullptr);
    Through(drains, drains.OKButton, [&] { test::TypeIntoCell(*drains.Qflg_SB, 1, 3, "1.6"); });
  }
  {
    Dialog12 loads(p, modes, box, nullptr);
    Through(loads, loads.OKButton, [&] { test::TypeIntoCell(*loads.Qflg_LK, 1, 3, "12"); });
  }
  {
    Dialog13 options(p.Conditions, window, nullptr);
    options.setObjectName("Dialog13");
    Through(options, options.OKButton, [&] {
      QTest::mouseClick(options.txt_dg12[0], Qt::LeftButton);
      test::PressKey(Qt::Key_A, Qt::ControlModifier);
      test::TypeKeys("800");
    });
  }
  {
    Dialog15 piles(p, modes, nullptr);
    Through(piles, piles.OKButton, [&] { test::TypeIntoCell(*piles.Qflg_YT, 1, 2, "3"); });
  }
  EXPECT_TRUE(shown.empty()) << shown.front();
  EXPECT_TRUE(box.lines.empty()) << box.lines.front();

  std::int16_t failed = 0;
  model::WriteProjectFile(p, dir.path(), Base("after"), 0, failed, box);
  ASSERT_EQ(failed, 0);
  auto reopened = std::make_unique<model::Project>();
  ASSERT_TRUE(Open("after", *reopened));

  const FieldMap saved = Fields(*reopened);
  EXPECT_EQ(Changed(opened, saved),
            (std::set<std::string>{
                "PointCount", "Point[13].X", "Point[13].Y", "EmbBlock[1].Name", "ELogP[0].V1",
                "LineLoad[0].Value", "SoilProp[0].Cc", "SoilProp[1].Drainage",
                "Stage[1].ConstructionDays", "Position[1].Name", "Sand[0].V2", "CutBlock[0].Name",
                "Improvement[0].Spacing", "LeavePeriodDays", "SheetPile[0].TopLevel"}));
  EXPECT_EQ(saved.at("Point[13].X"), "50");
  EXPECT_EQ(saved.at("Point[13].Y"), "3");
  EXPECT_EQ(saved.at("SoilProp[0].Cc"), "0.5");
  EXPECT_EQ(saved.at("SoilProp[1].Drainage"), "1");
  EXPECT_EQ(saved.at("Stage[1].ConstructionDays"), "45");
  EXPECT_EQ(saved.at("Sand[0].V2"), "0.93000000000000005");
  EXPECT_EQ(saved.at("Improvement[0].Spacing"), "1.6000000000000001");
  EXPECT_EQ(saved.at("LeavePeriodDays"), "800");
  EXPECT_EQ(saved.at("SheetPile[0].TopLevel"), "3");
  // Untouched values as they were, to the last digit.
  EXPECT_EQ(saved.at("Point[2].X"), "30.000399999999999");
  EXPECT_EQ(saved.at("Point[0].Y"), "-0.000125");
  EXPECT_EQ(saved.at("SoilProp[1].NValue"), "15.25");
  EXPECT_EQ(saved.at("ResidualSettlement"), "0.012345");
  EXPECT_EQ(saved.at("ELogP[0].P1"), "5.0000125000000004");
  EXPECT_EQ(saved.at("LogMv[0].V2"), "0.020000400000000002");
  EXPECT_EQ(saved.at("StripLoad[0].X1"), "32.000399999999999");
  EXPECT_EQ(saved.at("PointLoad[0].Value"), "50.000124999999997");

  // Calculated: every block vertex is still a boundary point, and the
  // engine runs to its results.
  ASSERT_EQ(model::WriteCalcCondition(*reopened, dir.path(), box), 0);
  EXPECT_TRUE(box.lines.empty()) << box.lines.front();
  const auto engine = common::FindFileNoCase(SUITE_PROGRAM_DIR, "SETLENG");
  ASSERT_TRUE(engine);
  EXPECT_EQ(test::RunProgram(*engine, {}, dir.path()), 0);
  EXPECT_TRUE(fs::exists(dir.path() / "tnk1.csv"));
}

}  // namespace
