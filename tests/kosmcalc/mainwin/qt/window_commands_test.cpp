// The file menu, the calculation and printing as the user reaches them on
// the real window: toolbar buttons and menu items clicked, the picture
// clicked in its modes, file dialogs answered. What is checked is what the
// user would find afterwards: the project still open, the folder, the
// recent-file list, the marks on the drawing.
#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

#include "common/app_dir.h"
#include "common/cp932.h"
#include "common/line_file.h"
#include "common/replace_file.h"
#include "kosmcalc/dialogs/qt/edit_palette_form.h"
#include "kosmcalc/mainwin/close_prompt.h"
#include "kosmcalc/mode_form_opener.h"
#include "kosmcalc/model/block_recognition.h"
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
  void LinePaletteOption(int option) { PaletteOption(2, option); }
  // A mode button that opens an edit palette, then the palette's option.
  void PaletteOption(int mode_button, int option) {
    QTest::mouseClick(form->opt_menu[mode_button], Qt::LeftButton);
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
  // The same project again, copied on the first call only.
  void OpenFixtureCopy() {
    const fs::path path = folder.path() / "project_v6.KSM";
    if (!fs::exists(path)) CopyFixture("project_v6.KSM");
    OpenFile(path);
  }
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
  // A calculation through the toolbar whose engine leaves a settlement of
  // 1 m at every point of the profile and at both positions.
  void CalculateWithSettledSurface() {
    process.on_run = [](const ports::ProgramRun& run) {
      std::string rows;
      for (int i = 0; i < 1000; ++i) rows += std::to_string(i * 0.03) + ",0.000000,1.000000\r\n";
      common::WriteFileBytes(run.folder / "tnk.csv", rows);
      common::WriteFileBytes(run.folder / "tnk1.csv", "20,0,1\r\n10.5,0,1\r\n");
      common::WriteFileBytes(run.folder / "CHK_LIST.TMP", "x\r\n");
    };
    ClickToolbarButton(5);
    ASSERT_EQ(messages.lines, Lines{});
  }
  // The DXF import through the file menu, the pre-converter leaving the
  // outline (0, 0), (30, 0), (30, -5), (0, -5) of the fixture project.
  void ImportOutline() {
    process.on_run = [](const ports::ProgramRun& run) {
      common::WriteFileBytes(
          run.folder / "custom.dxf",
          test::EntitiesFile("0 LINE 10 0 20 0 11 30 21 0 0 LINE 10 30 20 0 11 30 21 -5 "
                             "0 LINE 10 30 20 -5 11 0 21 -5 0 LINE 10 0 20 -5 11 0 21 0"));
    };
    platform::ScopedFileDialogAnswerer answer(
        [](const platform::FileDialogRequest&) { return std::string("/drawings/a.dxf"); });
    ChooseMenuItem(form->mnu_file, form->dxf_open);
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
  ASSERT_NO_FATAL_FAILURE(CalculateWithSettledSurface());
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

// A project saved as "new1.ksm" and later opened as "NEW1.KSM" (renamed,
// or copied from a folder that ignores case) is listed once.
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
  const auto saved = common::FindFileNoCase(folder.path() / "data", "new1.ksm");
  ASSERT_TRUE(saved);
  const fs::path written = folder.path() / "data" / "NEW1.KSM";
  fs::rename(*saved, written);
  {
    platform::ScopedFileDialogAnswerer answer(
        [&](const platform::FileDialogRequest&) { return written.string(); });
    ClickToolbarButton(2);
  }
  const Lines recent = RecentFiles();
  ASSERT_EQ(recent.size(), 2u);
  EXPECT_TRUE(common::EqualsNoCase(recent[0], typed));
  EXPECT_EQ(recent[1], (folder.path() / "project_v6.KSM").string());
}

// Open opens the very file chosen: "proj.bak" beside "PROJ.KSM" shows the
// project of proj.bak, the caption names proj.bak, and Save writes proj.bak,
// leaving PROJ.KSM byte for byte.
TEST_F(WindowCommandsTest, OpenShowsAndSaveWritesTheVeryFileChosen) {
  const fs::path ksm = CopyFixture("project_v6.KSM");
  const fs::path upper = folder.path() / "PROJ.KSM";
  fs::rename(ksm, upper);
  const std::string ksm_bytes = *common::ReadFileBytes(upper);
  const fs::path bak = folder.path() / "proj.bak";
  std::int16_t failed = 0;
  kosmcalc::model::WriteProjectFileAt(*test::SmallProject(), bak, failed, messages);
  ASSERT_EQ(failed, 0);

  OpenFile(bak);
  EXPECT_EQ(project.Conditions.JobName, "国道改良工事 第2工区");
  EXPECT_EQ(form->windowTitle().toStdString(), "Kosmara Ver2.0 - proj.bak");

  project.Conditions.JobName = "控え";
  ClickToolbarButton(3);  // 上書き保存
  EXPECT_EQ(messages.lines, Lines{});
  EXPECT_EQ(common::ReadFileBytes(upper), ksm_bytes);
  auto reread = std::make_unique<kosmcalc::model::Project>();
  kosmcalc::model::ProgramFiles files_read = files;
  ASSERT_TRUE(kosmcalc::model::ReadProjectFileAt(*reread, files_read, bak, messages));
  EXPECT_EQ(reread->Conditions.JobName, "控え");
  EXPECT_EQ(RecentFiles().front(), bak.string());
}

// A project file that cannot be read whole, opened after another project by
// the toolbar or from the recent files: the message, and nothing changes.
// The next Save writes the project that stayed open, not the damaged file.
TEST_F(WindowCommandsTest, DamagedProjectFileChangesNothingAndIsNeverOverwritten) {
  const std::string whole =
      *common::ReadFileBytes(fs::path(SUITE_FIXTURES) / "kosmcalc" / "project_v6.KSM");
  std::string beyond_table = whole;
  // The boundary-line count "4" of the file, now more lines than the table
  // holds.
  const std::string lines = "\r\n4\r\n0,1\r\n";
  ASSERT_NE(beyond_table.find(lines), std::string::npos);
  beyond_table.replace(beyond_table.find(lines), lines.size(), "\r\n600\r\n0,1\r\n");
  struct Case {
    const char* name;
    std::string bytes;
    bool from_recent_files;
    const char* cause;
  };
  // Half the file ends within line 50, "1,1.5", the first of the two points
  // of the e-logP curve announced on line 49.
  const char* const cut_short =
      "ファイルが 50 行目の途中で終わっています（e-LogP曲線の点の座標が続くはずです）。";
  const Case cases[] = {
      {"cut short", whole.substr(0, whole.size() / 2), false, cut_short},
      {"count beyond its table", beyond_table, false,
       "22 行目：境界線の数 600 が上限 501 を超えています。"},
      {"cut short, recent file", whole.substr(0, whole.size() / 2), true, cut_short},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // damaged.ksm is read once while whole, so that it stands on the recent
    // files below the project then opened.
    const fs::path damaged = folder.path() / "damaged.ksm";
    common::WriteFileBytes(damaged, whole);
    OpenFile(damaged);
    OpenFixtureCopy();
    ClickAt(30, -5);  // point information, and the point highlighted
    const std::string caption = form->windowTitle().toStdString();
    const std::string file_name = form->dlg1.FileName();
    const Lines recent = RecentFiles();
    const std::string original = *common::ReadFileBytes(folder.path() / "KOSM_JKN.ORG");
    const std::string info = form->PanelText(1);
    ASSERT_EQ(info, "NO: 3 X:  30.00 Y:  -5.00");
    messages.lines.clear();

    common::WriteFileBytes(damaged, c.bytes);
    if (c.from_recent_files) {
      ASSERT_EQ(recent.size(), 2u);
      ASSERT_EQ(recent[1], damaged.string());
      ChooseMenuItem(form->mnu_file, form->mnu_file->findChild<QAction*>("mnuRecentFile2"));
    } else {
      platform::ScopedFileDialogAnswerer answer(
          [&](const platform::FileDialogRequest&) { return damaged.string(); });
      ClickToolbarButton(2);
    }

    EXPECT_EQ(
        MessageLines(),
        Lines{"message warning ok default=0 [] 条件ﾌｧｲﾙ(damaged.ksm)が読み込み出来ません。\r\n" +
              damaged.string() + "\r\n" + c.cause});
    EXPECT_EQ(form->windowTitle().toStdString(), caption);
    EXPECT_EQ(form->dlg1.FileName(), file_name);
    EXPECT_EQ(files.DataFilePath, (folder.path() / "project_v6.KSM").string());
    EXPECT_EQ(RecentFiles(), recent);
    EXPECT_EQ(*common::ReadFileBytes(folder.path() / "KOSM_JKN.ORG"), original);
    EXPECT_EQ(project.Counts.PointCount, 4);
    EXPECT_EQ(project.Counts.LineCount, 4);
    EXPECT_EQ(form->PanelText(1), info);

    messages.lines.clear();
    ClickToolbarButton(3);  // 上書き保存
    EXPECT_EQ(MessageLines(), Lines{});
    EXPECT_EQ(*common::ReadFileBytes(damaged), c.bytes);
    auto saved = std::make_unique<kosmcalc::model::Project>();
    kosmcalc::model::ProgramFiles saved_files = files;
    EXPECT_TRUE(kosmcalc::model::ReadProjectFile(
        *saved, saved_files, (folder.path() / "project_v6").string(), messages));
    EXPECT_EQ(saved->Counts.PointCount, 4);
  }
}

// The close box while the window waits for the engine, the report viewer or
// the DXF pre-converter: the window stays, asks nothing, and the command
// goes on to its end.
TEST_F(WindowCommandsTest, CloseBoxDoesNothingWhileTheWindowWaitsForAProgram) {
  struct Case {
    const char* name;
    std::function<void()> start;
    const char* program;
  };
  const Case cases[] = {
      {"calculation", [&] { ClickToolbarButton(5); }, "SETLENG"},
      {"print",
       [&] {
         common::WriteFileBytes(folder.path() / "CAL_TNK.DAT", "an earlier run");
         ClickToolbarButton(6);
       },
       "VIEWQEL2007"},
      {"DXF import",
       [&] {
         platform::ScopedFileDialogAnswerer answer(
             [](const platform::FileDialogRequest&) { return std::string("/drawings/a.dxf"); });
         ChooseMenuItem(form->mnu_file, form->dxf_open);
       },
       "DXF_FIXUP"},
  };
  OpenSmallProject();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> during;
    process.on_run = [&](const ports::ProgramRun& run) {
      project.Conditions.JobName = "変更";  // a closing window would ask to save
      QCloseEvent close;
      QApplication::sendEvent(form.get(), &close);
      during.push_back(run.program.filename().string() +
                       (close.isAccepted() ? " closed" : " kept"));
      if (run.program.filename() == "DXF_FIXUP") {
        common::WriteFileBytes(run.folder / "custom.dxf",
                               test::EntitiesFile("0 LINE 10 0 20 0 11 30 21 0"));
      }
    };
    messages.lines.clear();
    c.start();  // the DXF import asks to save first: No, the default
    EXPECT_EQ(during, Lines{std::string(c.program) + " kept"});
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isEnabled());
    for (const std::string& line : messages.lines)
      EXPECT_EQ(line.find(kosmcalc::mainwin::kSavePromptText), std::string::npos) << line;
  }
}

// What the window shows after a DXF import belongs to the new drawing: no
// settled surface or position values of the calculation before it.
TEST_F(WindowCommandsTest, DxfImportDropsTheResultsOfTheOldDrawing) {
  OpenSmallProject();
  ASSERT_NO_FATAL_FAILURE(CalculateWithSettledSurface());
  ASSERT_DOUBLE_EQ(project.ProfileResult[10].Settlement, 1.0);

  ImportOutline();
  QApplication::processEvents();
  const int after_results = LitPixels();
  for (int j = 0; j < kosmcalc::model::kProfileRows; ++j) {
    ASSERT_EQ(project.ProfileResult[j].Settlement, 0) << j;
  }
  for (int j = 0; j < kosmcalc::model::kPositionResultRows; ++j) {
    ASSERT_EQ(project.PositionResult[j].Settlement, -1.0) << j;
  }
  // The same drawing imported once more shows exactly as much.
  ImportOutline();
  QApplication::processEvents();
  EXPECT_EQ(LitPixels(), after_results);
}

// Status panel 1 keeps no point information of the drawing that New, Open
// or a DXF import replaced.
TEST_F(WindowCommandsTest, CommandsThatReplaceTheDrawingClearThePointInformation) {
  struct Case {
    const char* name;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"new", [&] { ClickToolbarButton(1); }},
      {"open", [&] { OpenFixtureCopy(); }},
      {"DXF import", [&] { ImportOutline(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenFixtureCopy();
    ClickAt(30, -5);
    ASSERT_EQ(form->PanelText(1), "NO: 3 X:  30.00 Y:  -5.00");
    c.run();
    EXPECT_EQ(form->PanelText(1), "");
  }
}

// Save As with a name typed in lower case writes the file under that very
// name: the one the caption, the recent files and the check list show.
TEST_F(WindowCommandsTest, SaveAsWritesTheFileUnderTheNameShown) {
  OpenProject();
  const fs::path typed = folder.path() / "emb.ksm";
  {
    platform::ScopedFileDialogAnswerer answer(
        [&](const platform::FileDialogRequest&) { return typed.string(); });
    ChooseMenuItem(form->mnu_file, form->add_save);
  }
  EXPECT_TRUE(fs::exists(typed));
  EXPECT_FALSE(fs::exists(folder.path() / "emb.KSM"));
  EXPECT_EQ(form->windowTitle().toStdString(), "Kosmara Ver2.0 - emb");
  EXPECT_EQ(RecentFiles().front(), typed.string());

  // Saved again, the same file is replaced.
  project.Conditions.JobName = "変更";
  ClickToolbarButton(3);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.path()))
    if (common::EqualsNoCase(entry.path().filename().string(), "emb.ksm"))
      names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, Lines{"emb.ksm"});
}

// Save As "proj.KSM" in a folder holding "PROJ.KSM", another project:
// "proj.KSM" is made and "PROJ.KSM" stays byte for byte. Then Save onto the
// project made write-protected says so and leaves it as it was, still
// write-protected, and Save As through a link saves into the file it points
// to, the link staying a link.
TEST_F(WindowCommandsTest, SavesGoToTheChosenFileAndNeverOverAnother) {
  OpenProject();
  const fs::path other = folder.path() / "PROJ.KSM";
  fs::copy_file(fs::path(SUITE_FIXTURES) / "kosmcalc" / "project_v6.KSM", other);
  const auto other_bytes = common::ReadFileBytes(other);
  project.Conditions.JobName = "この現場";

  fs::path chosen = folder.path() / "proj.KSM";
  platform::ScopedFileDialogAnswerer answer(
      [&](const platform::FileDialogRequest&) { return chosen.string(); });
  ChooseMenuItem(form->mnu_file, form->add_save);
  EXPECT_EQ(MessageLines(), Lines{});
  EXPECT_EQ(common::ReadFileBytes(other), other_bytes);
  ASSERT_TRUE(fs::exists(chosen));
  EXPECT_NE(common::ReadFileBytes(chosen), other_bytes);
  EXPECT_EQ(form->windowTitle().toStdString(), "Kosmara Ver2.0 - proj");
  EXPECT_EQ(RecentFiles().front(), chosen.string());

  const auto saved = common::ReadFileBytes(chosen);
  fs::permissions(chosen, fs::perms(0444));
  project.Conditions.JobName = "変更";
  ClickToolbarButton(3);
  EXPECT_EQ(
      MessageLines(),
      Lines{"message warning ok default=0 [] 条件ﾌｧｲﾙ(proj.KSM)に書き込み出来ません。\r\n" +
            chosen.string() + "\r\n書き込みの権限がありません。元のファイルはそのままです。"});
  EXPECT_EQ(common::ReadFileBytes(chosen), saved);
  EXPECT_EQ(fs::status(chosen).permissions(), fs::perms(0444));

  fs::permissions(chosen, fs::perms(0644));
  const fs::path link = folder.path() / "link.KSM";
  fs::create_symlink(chosen, link);
  messages.lines.clear();
  chosen = link;
  ChooseMenuItem(form->mnu_file, form->add_save);
  EXPECT_EQ(MessageLines(), Lines{});
  EXPECT_TRUE(fs::is_symlink(link));
  auto back = std::make_unique<kosmcalc::model::Project>();
  EXPECT_TRUE(
      kosmcalc::model::ReadProjectFileAt(*back, files, folder.path() / "proj.KSM", messages));
  EXPECT_EQ(back->Conditions.JobName, "変更");
}

// Open of a file that is no project, or one cut short, through the toolbar
// and the file dialog: the box names the file by its name and its path and
// says what could not be read on which line; the project that was open
// stays open, under its caption and its file.
TEST_F(WindowCommandsTest, OpenOfAFileThatIsNoProjectNamesTheFileAndTheLine) {
  const std::string whole =
      *common::ReadFileBytes(fs::path(SUITE_FIXTURES) / "kosmcalc" / "project_v6.KSM");
  // Lines 1 to 23 of the fixture, and of line 24, "1,2", the start point.
  const std::size_t line_24 = whole.find("\r\n1,2\r\n") + 2;
  ASSERT_NE(line_24, std::string::npos + 2);
  struct Case {
    const char* file;
    std::string bytes;
    const char* cause;
  };
  const Case cases[] = {
      {"empty.ksm", "", "ファイルが空です。"},
      {"memo.txt", common::ToCp932("現場打合せメモ\r\n盛土は2段階で施工\r\n"),
       "1 行目：版番号（整数）が必要なところに「現場打合せメモ」があります。"},
      {"cut.KSM", whole.substr(0, line_24) + "1,",
       "ファイルが 24 行目の途中で終わっています（境界線の終点の番号が続くはずです）。"},
  };
  OpenProject();
  const std::string caption = form->windowTitle().toStdString();
  ASSERT_EQ(caption, "Kosmara Ver2.0 - project_v6");
  const std::string opened = (folder.path() / "project_v6.KSM").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path file = folder.path() / c.file;
    ASSERT_TRUE(common::WriteFileBytes(file, c.bytes));
    messages.lines.clear();
    OpenFile(file);
    EXPECT_EQ(MessageLines(),
              Lines{"message warning ok default=0 [] 条件ﾌｧｲﾙ(" + std::string(c.file) +
                    ")が読み込み出来ません。\r\n" + file.string() + "\r\n" + c.cause});
    EXPECT_EQ(form->windowTitle().toStdString(), caption);
    EXPECT_EQ(form->dlg1.FileName(), opened);
    EXPECT_EQ(files.DataFilePath, opened);
    EXPECT_EQ(project.Conditions.JobName, "盛土試験");
    EXPECT_EQ(project.Counts.LineCount, 4);
    EXPECT_EQ(RecentFiles(), Lines{opened});
  }
}

// Save As and Save into a place that takes no file (a read-only folder,
// whoever runs the program): the box names the very file that could not be
// written, the project opened from "proj.bak" no less than one saved as
// "site.ksm", and the project stays under the file that holds it.
TEST_F(WindowCommandsTest, SaveThatCannotWriteNamesTheFile) {
  const fs::path bak = folder.path() / "proj.bak";
  std::int16_t failed = 0;
  kosmcalc::model::WriteProjectFileAt(*test::SmallProject(), bak, failed, messages);
  ASSERT_EQ(failed, 0);
  const auto bak_bytes = common::ReadFileBytes(bak);
  OpenFile(bak);
  project.Conditions.JobName = "変更";

  const fs::path site = folder.path() / "site.ksm";
  {
    common::ScopedWriteFault read_only(common::WriteStep::Create, EROFS);
    platform::ScopedFileDialogAnswerer answer(
        [&](const platform::FileDialogRequest&) { return site.string(); });
    ChooseMenuItem(form->mnu_file, form->add_save);
  }
  EXPECT_EQ(MessageLines(),
            Lines{"message warning ok default=0 [] 条件ﾌｧｲﾙ(site.ksm)に書き込み出来ません。\r\n" +
                  site.string() + "\r\n読み取り専用の場所です。"});
  EXPECT_FALSE(fs::exists(site));
  EXPECT_EQ(form->windowTitle().toStdString(), "Kosmara Ver2.0 - proj.bak");
  EXPECT_EQ(files.DataFilePath, bak.string());

  messages.lines.clear();
  {
    common::ScopedWriteFault read_only(common::WriteStep::Create, EROFS);
    ClickToolbarButton(3);  // 上書き保存
  }
  EXPECT_EQ(MessageLines(),
            Lines{"message warning ok default=0 [] 条件ﾌｧｲﾙ(proj.bak)に書き込み出来ません。\r\n" +
                  bak.string() + "\r\n読み取り専用の場所です。元のファイルはそのままです。"});
  EXPECT_EQ(common::ReadFileBytes(bak), bak_bytes);
}

// A click for a new soil layer in a region that a dangling line keeps open
// adds nothing and says why in the status bar.
TEST_F(WindowCommandsTest, BlockClickWithoutAClosedRegionSaysSo) {
  // The outline (0, 0), (30, 0), (30, -5), (0, -5) and a line from the
  // corner (0, -5) ending inside at (10, -2).
  const double points[][2] = {{0, 0}, {30, 0}, {30, -5}, {0, -5}, {10, -2}};
  for (int i = 0; i < 5; ++i) {
    project.BoundaryPoints[i].X = points[i][0];
    project.BoundaryPoints[i].Y = points[i][1];
  }
  const std::int16_t lines[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {3, 4}};
  for (int i = 0; i < 5; ++i) project.BoundaryLines[i] = {lines[i][0], lines[i][1]};
  project.Counts.PointCount = 5;
  project.Counts.LineCount = 5;
  form->frame().ZoomAll();

  PaletteOption(3, 1);  // ブロック, 新規土層
  ASSERT_EQ(form->members().cmd_mode, kosmcalc::model::CMD_SOIL_NEW);
  ClickAt(25, -4.5);
  EXPECT_EQ(project.Counts.SoilBlockCount, 0);
  EXPECT_EQ(form->PanelText(1), kosmcalc::model::kNoClosedRegionText);
  EXPECT_EQ(MessageLines(), Lines{});
}

}  // namespace
