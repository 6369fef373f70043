// The file menu, the calculation and printing as the user reaches them on
// the real window: toolbar buttons and menu items clicked, the picture
// clicked in its modes, file dialogs answered. What is checked is what the
// user would find afterwards: the project still open, the folder, the
// recent-file list, the marks on the drawing.
#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

#include "common/app_dir.h"
#include "common/line_file.h"
#include "kosmcalc/dialogs/qt/edit_palette_form.h"
#include "kosmcalc/mode_form_opener.h"
#include "platform/file_dialog.h"
#include "tests/kosmcalc/mainwin/qt/form1_fixture.h"
#include "tests/kosmcalc/model/custom_dxf_text.h"
#include "tests/kosmcalc/model/small_project.h"

namespace {

namespace fs = std::filesystem;
using Answer = ports::MessageAnswer;
using Lines = std::vector<std::string>;

class WindowCommandsTest : public test::Form1Test {
 protected:
  WindowCommandsTest() {
    dialogs = kosmcalc::ConnectDialogs(*form, project, picks);
    // The modal options and scale dialogs stay out of these tests: the run
    // keeps the stored options and the import the coordinates as read.
    form->calc_options.dialog = nullptr;
    form->dxf_scale.dialog = nullptr;
    form->Show();
    QApplication::processEvents();
  }

  void ChooseMenuItem(QMenu* menu, QAction* item) {
    menu->popup(form->mapToGlobal(QPoint(0, 0)));
    QApplication::processEvents();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QApplication::processEvents();
  }
  // Mode button 境界線 and the palette's option (0 追加, 1 削除).
  void LinePaletteOption(int option) {
    QTest::mouseClick(form->opt_menu[2], Qt::LeftButton);
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* palette = dynamic_cast<kosmcalc::dialogs::forms::EditPaletteForm*>(w);
          palette && palette->isVisible()) {
        QTest::mouseClick(palette->Option1[option], Qt::LeftButton);
      }
    }
  }
  // A project file opened through the toolbar: the fixture with four
  // points and lines (0, 0), (30, 0), (30, -5), (0, -5), or the small
  // complete section the engine can calculate.
  void OpenProject() { OpenFile(CopyFixture("project_v6.KSM")); }
  void OpenSmallProject() {
    std::int16_t failed = 0;
    kosmcalc::model::WriteProjectFile(*test::SmallProject(), folder.path(),
                                      (folder.path() / "small").string(), 0, failed, messages);
    ASSERT_EQ(failed, 0);
    OpenFile(folder.path() / "small.KSM");
  }
  void OpenFile(const fs::path& path) {
    platform::ScopedFileDialogAnswerer answer(
        [&](const platform::FileDialogRequest&) { return path.string(); });
    ClickToolbarButton(2);
    ASSERT_GT(project.Counts.PointCount, 0);
  }
  Lines RecentFiles() const { return settings.Values("Kosm_SUB", "Recent Files"); }
  Lines MessageLines() const { return messages.lines; }

  std::unique_ptr<kosmcalc::DialogConnections> dialogs;
};

// "はい" in a save prompt, then Cancel in the Save As dialog: the command
// that asked does not go on, and the project stays open and changed.
TEST_F(WindowCommandsTest, CancelledSaveAsKeepsTheProjectOpen) {
  OpenProject();
  form->dlg1.SetFileName("無題");  // as after a DXF import: untitled
  project.Conditions.JobName = "変更";
  platform::ScopedFileDialogAnswerer cancel(
      [](const platform::FileDialogRequest&) { return std::nullopt; });

  messages.Script({Answer::Yes});
  ClickToolbarButton(1);  // 新規
  EXPECT_EQ(project.Counts.PointCount, 4);
  EXPECT_EQ(project.Conditions.JobName, "変更");

  messages.Script({Answer::Yes});
  EXPECT_FALSE(form->close());  // the close box
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(project.Conditions.JobName, "変更");
  EXPECT_EQ(messages.lines.size(), 2u);
}

// A print after a calculation that stopped at an incomplete condition file
// has nothing to print, whatever an earlier run left in the folder.
TEST_F(WindowCommandsTest, IncompleteConditionFileLeavesNothingToPrint) {
  OpenSmallProject();
  for (const char* name : {"CHK00000.PDT", "C_LIST00.PFM", "TNK_MAX.PZK"}) {
    common::WriteFileBytes(folder.path() / name, "an earlier project");
  }
  // A block vertex that is no boundary point any more.
  project.SoilBlocks[0].VertexX[1] += 0.5;
  messages.Script({Answer::No});  // the save prompt

  ClickToolbarButton(5);  // 計算
  ASSERT_EQ(messages.lines.size(), 2u);
  EXPECT_NE(messages.lines[1].find("【S1】土層ブロックを構成する境界点がありません"),
            std::string::npos);
  EXPECT_TRUE(process.lines.empty());
  EXPECT_FALSE(common::FindFileNoCase(folder.path(), "CAL_TNK.DAT"));

  ClickToolbarButton(6);  // 印刷
  EXPECT_EQ(messages.lines.back(),
            "message information ok default=0 [帳票印刷] 未計算の為、印刷する帳票はありません。");
  EXPECT_TRUE(process.lines.empty());
  EXPECT_TRUE(form->isEnabled());
}

// The engine ends with 0 but writes no "TNK.CSV": a failure, and the settled
// surface of the previous run is no longer drawn.
TEST_F(WindowCommandsTest, EngineWithoutResultTableIsAFailureAndTheOldSurfaceGoes) {
  OpenSmallProject();
  process.on_run = [](const ports::ProgramRun& run) {
    std::string rows;
    for (int i = 0; i < 1000; ++i) rows += std::to_string(i * 0.03) + ",0.000000,1.000000\r\n";
    common::WriteFileBytes(run.folder / "tnk.csv", rows);
    common::WriteFileBytes(run.folder / "tnk1.csv", "20,0,1\r\n10.5,0,1\r\n");
    common::WriteFileBytes(run.folder / "CHK_LIST.TMP", "x\r\n");
  };
  ClickToolbarButton(5);
  ASSERT_EQ(messages.lines, Lines{});
  const int with_surface = LitPixels();
  EXPECT_DOUBLE_EQ(project.ProfileResult[10].Settlement, 1.0);

  process.on_run = [](const ports::ProgramRun& run) {
    common::WriteFileBytes(run.folder / "tnk1.csv", "20,0,1\r\n10.5,0,1\r\n");
  };
  ClickToolbarButton(5);
  EXPECT_EQ(messages.lines,
            Lines{"message warning ok default=0 [] 計算過程でエラーが発生しました。"});
  EXPECT_DOUBLE_EQ(project.ProfileResult[10].Settlement, 0);
  EXPECT_EQ(project.PositionResult[0].Settlement, -1.0);
  QApplication::processEvents();
  EXPECT_LT(LitPixels(), with_surface);  // the surface, 1 m below the ground, is gone
  EXPECT_TRUE(form->isEnabled());
}

// Lines marked for deletion in the old drawing are not deleted by the next
// right click after a DXF import.
TEST_F(WindowCommandsTest, DxfImportDropsTheMarksOfTheOldDrawing) {
  OpenProject();
  LinePaletteOption(1);  // 削除
  ASSERT_EQ(form->members().cmd_mode, kosmcalc::model::CMD_LINE_DELETE);
  ClickAt(15, 0);  // marks line 1 (0, 0)-(30, 0)
  ASSERT_EQ(picks.MarkCount, 1);

  process.on_run = [](const ports::ProgramRun& run) {
    common::WriteFileBytes(
        run.folder / "custom.dxf",
        test::EntitiesFile("0 LINE 10 0 20 0 11 30 21 0 0 LINE 10 30 20 0 11 30 21 -5 "
                           "0 LINE 10 30 20 -5 11 0 21 -5"));
  };
  messages.lines.clear();
  {
    platform::ScopedFileDialogAnswerer answer(
        [](const platform::FileDialogRequest&) { return std::string("/drawings/a.dxf"); });
    ChooseMenuItem(form->mnu_file, form->dxf_open);
  }
  ASSERT_EQ(project.Counts.LineCount, 3);
  EXPECT_EQ(form->members().cmd_mode, kosmcalc::model::CMD_IDLE);
  EXPECT_EQ(picks.MarkCount, 0);
  EXPECT_EQ(picks.MarkedLines[0], kosmcalc::model::kNotMarked);

  // Back to deleting: a right click asks nothing and deletes nothing.
  LinePaletteOption(1);
  ClickAt(15, -2, Qt::RightButton);
  EXPECT_EQ(project.Counts.LineCount, 3);
  EXPECT_TRUE(messages.lines.empty());
}

// "new1.ksm" is written as "new1.KSM"; opening that file again must not
// list the one project twice.
TEST_F(WindowCommandsTest, RecentFilesListAProjectOnceWhateverTheCaseOfItsName) {
  OpenProject();
  fs::create_directories(folder.path() / "data");
  const std::string typed = (folder.path() / "data" / "new1.ksm").string();
  form->dlg1.SetFileName("無題");
  {
    platform::ScopedFileDialogAnswerer answer(
        [&](const platform::FileDialogRequest&) { return typed; });
    ClickToolbarButton(3);  // 上書き保存 of an untitled project: Save As
  }
  const auto written = common::FindFileNoCase(folder.path() / "data", "new1.ksm");
  ASSERT_TRUE(written);
  {
    platform::ScopedFileDialogAnswerer answer(
        [&](const platform::FileDialogRequest&) { return written->string(); });
    ClickToolbarButton(2);
  }
  const Lines recent = RecentFiles();
  ASSERT_EQ(recent.size(), 2u);
  EXPECT_TRUE(common::EqualsNoCase(recent[0], typed));
  EXPECT_EQ(recent[1], (folder.path() / "project_v6.KSM").string());
}

}  // namespace
