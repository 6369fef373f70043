#include "kosmcalc/mainwin/file_commands.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "common/cp932.h"
#include "common/line_file.h"
#include "common/replace_file.h"
#include "common/snapshot_writes.h"
#include "kosmcalc/mainwin/close_prompt.h"
#include "kosmcalc/model/project_file.h"
#include "shell/shell_texts.h"
#include "tests/kosmcalc/mainwin/command_fixture.h"
#include "tests/support/failed_saves.h"

namespace kosmcalc::mainwin {
namespace {

using Lines = std::vector<std::string>;

const char* const kNotSavedPrompt =
    "message information yesnocancel default=1 [保存確認] "
    "現在開いているデータが保存されていません。保存しますか？";
// Where only a snapshot that could not be written makes "EDT" and "ORG"
// differ.
const std::string kChangeUnknownPrompt =
    std::string("message information yesnocancel default=1 [保存確認] ") +
    shell::kChangeUnknownText;
const char* const kProjectDialog = "[ﾃﾞｰﾀ ﾌｧｲﾙ (*.ksm)|*.ksm] 4108";
const Lines kFreshView{"pan h 0", "pan v 0", "cmd_mode 0", "old_mode 0", "zoom all"};

Lines Join(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class FileCommandsTest : public test::CommandFixture {
 protected:
  // A project file "<dir>/data/<name>.KSM" holding the job name job.
  std::string SaveProjectAs(const std::string& name, const std::string& job) {
    std::filesystem::create_directories(dir.path() / "data");
    auto other = std::make_unique<model::Project>();
    other->Conditions.JobName = job;
    std::int16_t failed = 0;
    model::WriteProjectFile(*other, dir.path(), (dir.path() / "data" / name).string(), 0, failed,
                            messages);
    EXPECT_EQ(failed, 0);
    return (dir.path() / "data" / (name + ".KSM")).string();
  }
  bool Unchanged() {
    commands.WriteSnapshot(model::kSnapshotEdited);
    return commands.SnapshotsDiffer(model::kSnapshotEdited, model::kSnapshotOriginal) == 0;
  }
};

TEST_F(FileCommandsTest, NewOnAnUnchangedProjectAsksNothing) {
  project->Conditions.LeavePeriodDays = 5;
  commands.WriteSnapshot(model::kSnapshotOriginal);
  common::WriteFileBytes(dir.path() / "TNK.CSV", "x");
  common::WriteFileBytes(dir.path() / "TNK1.CSV", "x");
  window.StartIn(model::CMD_LINE_ADD, 3);
  picks.MarkedLines[4] = model::kMarked;

  commands.new_Click();

  EXPECT_EQ(log, Join({"caption Kosmara Ver2.10 - 無題", "neutral mode", "status 1 "}, kFreshView));
  EXPECT_EQ(project->Conditions.LeavePeriodDays, 1000);
  EXPECT_EQ(picks.MarkedLines[4], model::kNotMarked);
  EXPECT_FALSE(Exists("TNK.CSV"));
  EXPECT_TRUE(Exists("TNK1.CSV"));
  EXPECT_TRUE(Unchanged());
}

// Yes asks to keep the changes: a Save As cancelled in its file dialog, or
// a save that fails, ends the command with the project open and changed.
TEST_F(FileCommandsTest, YesWithASaveThatDoesNotGoThroughEndsTheCommand) {
  const std::string other = SaveProjectAs("other", "別");
  struct Case {
    const char* name;
    void (FileCommands::*command)();
  };
  const Case cases[] = {{"new", &FileCommands::new_Click},
                        {"open", &FileCommands::open_Click},
                        {"dxf", &FileCommands::dxf_open_Click}};
  for (const Case& c : cases) {
    // Untitled: the Save As dialog is cancelled.
    Edit();
    log.clear();
    messages.Script({test::ScriptedMessageBox::Answer::Yes});
    file_dialog.Script({std::nullopt});
    (commands.*c.command)();
    EXPECT_EQ(log, (Lines{kNotSavedPrompt, std::string("save dialog ") + kProjectDialog + " 無題"}))
        << c.name;
    EXPECT_EQ(project->Conditions.JobName, "変更") << c.name;
    EXPECT_EQ(file_dialog.FileName(), model::kUntitled) << c.name;
    EXPECT_FALSE(Unchanged()) << c.name;
    EXPECT_TRUE(process.lines.empty()) << c.name;
  }

  // Titled: the project file cannot be written.
  file_dialog.file_name = (dir.path() / "missing" / "abc.ksm").string();
  files.DataFilePath = file_dialog.file_name;
  files.DataFileBase = (dir.path() / "missing" / "abc").string();
  log.clear();
  messages.Script({test::ScriptedMessageBox::Answer::Yes});
  commands.mnuRecentFile_Click(other);
  EXPECT_EQ(MessageLines().back(),
            "message warning ok default=0 [] 条件ﾌｧｲﾙ(abc.ksm)に書き込み出来ません。\r\n" +
                (dir.path() / "missing" / "abc.ksm").string() +
                "\r\n保存先のフォルダがありません。");
  EXPECT_EQ(project->Conditions.JobName, "変更");
  EXPECT_EQ(file_dialog.FileName(), (dir.path() / "missing" / "abc.ksm").string());
  EXPECT_FALSE(Unchanged());
}

TEST_F(FileCommandsTest, YesWithASaveThatGoesThroughGoesOn) {
  std::filesystem::create_directories(dir.path() / "data");
  const std::string path = (dir.path() / "data" / "kept.ksm").string();
  Edit();
  messages.Script({test::ScriptedMessageBox::Answer::Yes});
  file_dialog.Script({path});
  commands.new_Click();
  EXPECT_TRUE(Exists("data/kept.ksm"));
  EXPECT_EQ(project->Conditions.JobName, "");
  EXPECT_EQ(main_window.caption, "Kosmara Ver2.10 - 無題");
  EXPECT_TRUE(Unchanged());
}

TEST_F(FileCommandsTest, CancelInThePromptEndsTheCommand) {
  Edit();
  messages.Script({test::ScriptedMessageBox::Answer::Cancel});
  for (auto command :
       {&FileCommands::new_Click, &FileCommands::open_Click, &FileCommands::dxf_open_Click}) {
    log.clear();
    (commands.*command)();
    EXPECT_EQ(log, Lines{kNotSavedPrompt});
    EXPECT_EQ(project->Conditions.JobName, "変更");
    messages.Script({test::ScriptedMessageBox::Answer::Cancel});
  }
}

TEST_F(FileCommandsTest, OpenCancelledLeavesEverything) {
  project->Conditions.JobName = "元";
  commands.WriteSnapshot(model::kSnapshotOriginal);
  file_dialog.Script({std::nullopt});
  commands.open_Click();
  EXPECT_EQ(log, Lines{std::string("open dialog ") + kProjectDialog + " 無題"});
  EXPECT_EQ(project->Conditions.JobName, "元");
  EXPECT_EQ(files.DataFilePath, model::kUntitled);
  EXPECT_EQ(file_dialog.FileName(), model::kUntitled);
}

TEST_F(FileCommandsTest, OpenReadsTheFileAndTitlesTheWindow) {
  const std::string path = SaveProjectAs("abc", "既存");
  common::WriteFileBytes(dir.path() / "TK_DT_01.PDT", "x");
  file_dialog.Script({path});

  commands.open_Click();

  EXPECT_EQ(log, Join({std::string("open dialog ") + kProjectDialog + " 無題", "neutral mode",
                       "status 1 ", "caption Kosmara Ver2.10 - abc"},
                      kFreshView));
  EXPECT_EQ(project->Conditions.JobName, "既存");
  EXPECT_EQ(files.DataFilePath, path);
  EXPECT_EQ(files.DataFileBase, (dir.path() / "data" / "abc").string());
  EXPECT_EQ(files.FileVersion, 6);
  EXPECT_EQ(recent_menu.Shown(), Lines{path});
  EXPECT_FALSE(Exists("TK_DT_01.PDT"));
  EXPECT_TRUE(Unchanged());
}

TEST_F(FileCommandsTest, CaptionOfAPathWithTwoDots) {
  file_dialog.Script({SaveProjectAs("x.y", "")});
  commands.open_Click();
  EXPECT_EQ(main_window.caption, "Kosmara Ver2.10 - x.y");
}

// A job name that another tool cut in the middle of a kanji leaves a lone
// lead byte before the closing quote. The project opens all the same, and
// the user is told once which line shows "?"; the file stays as it was.
TEST_F(FileCommandsTest, ProjectWithACharacterThatCannotBeReadOpensAndNamesItsLine) {
  auto saved = std::make_unique<model::Project>();
  saved->Conditions.JobName = "AB";
  std::string bytes = common::ToCp932(*model::ProjectFileText(*saved));
  bytes.replace(bytes.find("\"AB\""), 4, "\"AB\x82\"");
  const std::string path = (dir.path() / "cut.ksm").string();
  common::WriteFileBytes(path, bytes);
  file_dialog.Script({path});

  commands.open_Click();

  EXPECT_EQ(MessageLines(), Lines{"message warning ok default=0 [] 「cut.ksm」の 2 "
                                  "行目に読み込めない文字がありました。\n"
                                  "これらの文字は「?」と表示され、保存すると「?」として書き"
                                  "込まれます。"});
  EXPECT_EQ(main_window.caption, "Kosmara Ver2.10 - cut");
  EXPECT_EQ(project->Conditions.JobName, "AB?");
  EXPECT_EQ(files.DataFilePath, path);
  EXPECT_EQ(recent_menu.Shown(), Lines{path});
  EXPECT_TRUE(Unchanged());
  EXPECT_EQ(common::ReadFileBytes(path), bytes);
}

// A file that cannot be read changes nothing: the project that was open
// stays open under its name, so that no Save writes over the unread file.
TEST_F(FileCommandsTest, RecentFileThatIsGoneShowsTheReadMessageAndChangesNothing) {
  const std::string kept = SaveProjectAs("kept", "残す");
  file_dialog.Script({kept});
  commands.open_Click();
  const std::string gone = (dir.path() / "data" / "gone.ksm").string();
  recent_files.UpdateFileMenu(gone);
  log.clear();

  commands.mnuRecentFile_Click(gone);

  EXPECT_EQ(log,
            Lines{"message warning ok default=0 [] 条件ﾌｧｲﾙ(gone.ksm)が読み込み出来ません。\r\n" +
                  gone + "\r\nファイルがありません。"});
  EXPECT_EQ(main_window.caption, "Kosmara Ver2.10 - kept");
  EXPECT_EQ(file_dialog.FileName(), kept);
  EXPECT_EQ(files.DataFilePath, kept);
  EXPECT_EQ(project->Conditions.JobName, "残す");
  EXPECT_EQ(recent_menu.Shown(), (Lines{gone, kept}));
  EXPECT_TRUE(Unchanged());
}

TEST_F(FileCommandsTest, SaveWhileTitledWritesTheFileAndQuietsThePrompt) {
  const std::string path = SaveProjectAs("abc", "");
  file_dialog.Script({path});
  commands.open_Click();
  Edit();
  log.clear();

  commands.save_Click();

  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(Unchanged());
  auto reread = std::make_unique<model::Project>();
  EXPECT_TRUE(model::ReadProjectFile(*reread, files, files.DataFileBase, messages));
  EXPECT_EQ(reread->Conditions.JobName, "変更");
}

TEST_F(FileCommandsTest, FailedSaveKeepsTheProjectMarkedAsChanged) {
  file_dialog.file_name = (dir.path() / "missing" / "abc.ksm").string();
  files.DataFilePath = file_dialog.file_name;
  files.DataFileBase = (dir.path() / "missing" / "abc").string();
  Edit();
  commands.save_Click();
  EXPECT_EQ(
      MessageLines(),
      Lines{"message warning ok default=0 [] 条件ﾌｧｲﾙ(abc.ksm)に書き込み出来ません。\r\n" +
            (dir.path() / "missing" / "abc.ksm").string() + "\r\n保存先のフォルダがありません。"});
  EXPECT_FALSE(Unchanged());
}

TEST_F(FileCommandsTest, SaveWhileUntitledAsksForAName) {
  std::filesystem::create_directories(dir.path() / "data");
  const std::string path = (dir.path() / "data" / "new.ksm").string();
  file_dialog.Script({path});
  Edit();

  commands.save_Click();

  EXPECT_EQ(log, (Lines{std::string("save dialog ") + kProjectDialog + " 無題",
                        "caption Kosmara Ver2.10 - new"}));
  EXPECT_TRUE(Exists("data/new.ksm"));
  EXPECT_EQ(files.DataFileBase, (dir.path() / "data" / "new").string());
  EXPECT_EQ(recent_menu.Shown(), Lines{path});
  EXPECT_TRUE(Unchanged());
}

TEST_F(FileCommandsTest, SaveAsANameWithoutExtensionKeepsTheWholeName) {
  std::filesystem::create_directories(dir.path() / "data");
  const std::string chosen = (dir.path() / "data" / "project").string();
  file_dialog.Script({chosen});
  commands.add_save_Click();
  EXPECT_TRUE(Exists("data/project.KSM"));
  EXPECT_EQ(files.DataFilePath, chosen + ".KSM");
  EXPECT_EQ(file_dialog.FileName(), chosen + ".KSM");
  EXPECT_EQ(main_window.caption, "Kosmara Ver2.10 - project");
}

// Save As "proj.ksm" in a folder holding "PROJ.KSM", another project:
// exactly the chosen file is written; the other stays byte for byte.
TEST_F(FileCommandsTest, SaveAsByAnotherCaseWritesTheChosenFileOnly) {
  const std::string other = SaveProjectAs("PROJ", "別");
  const auto other_bytes = common::ReadFileBytes(other);
  const std::string chosen = (dir.path() / "data" / "proj.ksm").string();
  Edit();
  file_dialog.Script({chosen});
  commands.add_save_Click();
  EXPECT_TRUE(MessageLines().empty());
  EXPECT_EQ(common::ReadFileBytes(other), other_bytes);
  auto back = std::make_unique<model::Project>();
  EXPECT_TRUE(model::ReadProjectFileAt(*back, files, chosen, messages));
  EXPECT_EQ(back->Conditions.JobName, "変更");
  EXPECT_EQ(main_window.caption, "Kosmara Ver2.10 - proj");
  EXPECT_EQ(recent_menu.Shown(), Lines{chosen});
  EXPECT_TRUE(Unchanged());

  // Opened again by that name, it is that file that is read.
  file_dialog.Script({other, chosen});
  commands.open_Click();
  EXPECT_EQ(project->Conditions.JobName, "別");
  commands.open_Click();
  EXPECT_EQ(project->Conditions.JobName, "変更");
}

// Save As onto a file that may not be written, or one the disk cannot take:
// the message names the file and the cause, the file stays as it was, and
// the caption, the dialog's name, the next Save and the recent files go on
// naming the file that holds the project ("無題" while it has none).
TEST_F(FileCommandsTest, AFailedSaveAsKeepsTheNameOfTheFileThatHoldsTheProject) {
  const std::string held = SaveProjectAs("held", "");
  const std::filesystem::path target = dir.path() / "data" / "target.KSM";
  ASSERT_TRUE(common::WriteFileBytes(target, "old"));
  for (const test::FailedSave& c : test::kFailedSaves) {
    SCOPED_TRACE(c.what);
    if (c.titled) {
      file_dialog.Script({held});
      commands.open_Click();
    }
    const std::string name = c.titled ? held : "無題";
    std::filesystem::permissions(target, c.mode);
    const Lines recent = recent_menu.Shown();
    project->Conditions.JobName = c.what;
    log.clear();
    file_dialog.Script({target.string()});
    {
      std::optional<common::ScopedWriteFault> full;
      c.FillDisk(full);
      commands.add_save_Click();
    }
    EXPECT_EQ(
        log,
        (Lines{"save dialog " + std::string(kProjectDialog) + " " + name,
               "caption Kosmara Ver2.10 - target",
               "message warning ok default=0 [] 条件ﾌｧｲﾙ(target.KSM)に書き込み出来ません。\r\n" +
                   target.string() + "\r\n" + c.cause + "。元のファイルはそのままです。",
               std::string("caption Kosmara Ver2.10 - ") + (c.titled ? "held" : "無題")}));
    EXPECT_EQ(common::ReadFileBytes(target), "old");
    EXPECT_EQ(file_dialog.FileName(), name);
    EXPECT_EQ(recent_menu.Shown(), recent);
    EXPECT_FALSE(Unchanged());
    if (!c.titled) continue;
    EXPECT_EQ(files.DataFilePath, held);
    commands.save_Click();  // goes to the file that holds the project
    auto back = std::make_unique<model::Project>();
    EXPECT_TRUE(model::ReadProjectFileAt(*back, files, held, messages));
    EXPECT_EQ(back->Conditions.JobName, c.what);
  }
}

// A write-protected "EDT" left from an earlier run holds an older project:
// its write is refused with the snapshot's message, said once, and the
// changes are still asked about, never dropped because the old "EDT"
// matches "ORG"; the question says that no change can be told.
TEST_F(FileCommandsTest, ASnapshotThatCannotBeWrittenStillLeadsToThePrompt) {
  commands.WriteSnapshot(model::kSnapshotEdited);  // equal to "ORG"
  const auto edited = dir.path() / "KOSM_JKN.EDT";
  std::filesystem::permissions(edited, std::filesystem::perms(0444));
  Edit();
  messages.Script({test::ScriptedMessageBox::Answer::Ok, test::ScriptedMessageBox::Answer::Cancel,
                   test::ScriptedMessageBox::Answer::Cancel});
  commands.new_Click();
  EXPECT_EQ(
      MessageLines(),
      (Lines{"message warning ok default=0 [] 計算用条件ﾌｧｲﾙ(KOSM_JKN)に書き込み出来ません。\r\n" +
                 edited.string() +
                 "\r\n書き込みの権限がありません。元のファイルはそのままです。\r\n" +
                 common::kSnapshotStaleText,
             kChangeUnknownPrompt}));
  EXPECT_EQ(project->Conditions.JobName, "変更");
  // The same failure again is not told again; the question still comes.
  messages.shown.clear();
  commands.new_Click();
  EXPECT_EQ(MessageLines(), Lines{kChangeUnknownPrompt});
  EXPECT_EQ(project->Conditions.JobName, "変更");

  // Writable again, the comparison is the files' own.
  std::filesystem::permissions(edited, std::filesystem::perms(0644));
  project->Conditions.JobName = "";
  EXPECT_TRUE(Unchanged());
}

// Where "ORG" cannot be written after a save, the project still counts as
// changed; yet a Yes to the closing question whose save wrote the project
// file lets the window close, instead of keeping it open without a word.
TEST_F(FileCommandsTest, YesOnClosingWithAnOriginalThatCannotBeWrittenCloses) {
  const std::string file = SaveProjectAs("site", "元");
  file_dialog.Script({file});
  commands.open_Click();
  const auto original = dir.path() / "KOSM_JKN.ORG";
  std::filesystem::permissions(original, std::filesystem::perms(0444));
  Edit();
  messages.Script({test::ScriptedMessageBox::Answer::Yes, test::ScriptedMessageBox::Answer::Ok});
  messages.shown.clear();

  EXPECT_FALSE(Form_QueryUnload({}, commands, messages));

  const Lines shown = MessageLines();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NE(shown[0].find("検討条件が更新されています。保存しますか？"), std::string::npos);
  EXPECT_NE(shown[1].find(original.string()), std::string::npos);
  auto back = std::make_unique<model::Project>();
  EXPECT_TRUE(model::ReadProjectFileAt(*back, files, file, messages));
  EXPECT_EQ(back->Conditions.JobName, "変更");
}

TEST_F(FileCommandsTest, DxfCancelledUntitlesTheProject) {
  file_dialog.Script({SaveProjectAs("abc", "")});
  commands.open_Click();
  log.clear();
  file_dialog.Script({std::nullopt});

  commands.dxf_open_Click();

  EXPECT_EQ(log, (Lines{"caption Kosmara Ver2.10 - 無題",
                        "open dialog [DXF ﾃﾞｰﾀ ﾌｧｲﾙ (*.dxf)|*.dxf] 4108 無題", "zoom all"}));
  EXPECT_EQ(file_dialog.FileName(), model::kUntitled);
  log.clear();
  commands.save_Click();
  EXPECT_EQ(log, Lines{std::string("save dialog ") + kProjectDialog + " 無題"});
}

TEST_F(FileCommandsTest, DxfImportReplacesThePointsAndCountsAsUnchanged) {
  files.DataFilePath = "/data/abc.ksm";
  common::WriteFileBytes(dir.path() / "CAL_TNK.DAT", "x");
  Lines during;
  process.on_run = [&](const ports::ProgramRun& run) {
    during = {main_window.enabled ? "enabled" : "disabled",
              "pointer " + std::to_string(window.pointer), window.panels[0]};
    common::WriteFileBytes(run.folder / "custom.dxf",
                           "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n10\r\n0\r\n20\r\n1\r\n"
                           "11\r\n10\r\n21\r\n1\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n");
  };
  scale_dialog.answer = model::DxfScaling{};
  file_dialog.Script({"/drawings/section.dxf"});

  commands.dxf_open_Click();

  EXPECT_EQ(process.lines, Lines{"run DXF_FIXUP /drawings/section.dxf"});
  // No other command can start while the converter runs.
  EXPECT_EQ(during, (Lines{"disabled", "pointer 11", kDxfWaitText}));
  EXPECT_TRUE(main_window.enabled);
  EXPECT_EQ(window.pointer, model::kDefaultPointer);
  EXPECT_EQ(window.panels[0], "");
  EXPECT_EQ(project->Counts.PointCount, 2);
  EXPECT_EQ(project->Counts.LineCount, 1);
  EXPECT_EQ(log.back(), "zoom all");
  EXPECT_EQ(file_dialog.FileName(), model::kUntitled);
  EXPECT_EQ(files.DataFilePath, "/data/abc.ksm");
  EXPECT_FALSE(Exists("CAL_TNK.DAT"));
  EXPECT_TRUE(Unchanged());
}

// Marks, chain points, picked items and the point information in the status
// bar belong to the drawing they were made on: every command that replaces
// the drawing drops them and ends the mode.
TEST_F(FileCommandsTest, CommandsThatReplaceTheDrawingDropThePicks) {
  const std::string path = SaveProjectAs("abc", "");
  process.on_run = [&](const ports::ProgramRun& run) {
    common::WriteFileBytes(run.folder / "custom.dxf",
                           "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n10\r\n0\r\n20\r\n1\r\n"
                           "11\r\n10\r\n21\r\n1\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n");
  };
  scale_dialog.answer = model::DxfScaling{};
  // What the neutral mode button does to the modes.
  main_window.on_neutral_mode = [&] {
    window.set_cmd_mode(model::CMD_IDLE);
    window.set_old_mode(0);
  };
  struct Case {
    const char* name;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"new", [&] { commands.new_Click(); }},
      {"open",
       [&] {
         file_dialog.Script({path});
         commands.open_Click();
       }},
      {"recent", [&] { commands.mnuRecentFile_Click(path); }},
      {"dxf",
       [&] {
         file_dialog.Script({"/drawings/section.dxf"});
         commands.dxf_open_Click();
       }},
  };
  for (const Case& c : cases) {
    window.StartIn(model::CMD_LINE_DELETE, 3);
    picks.PickedIndex = 2;
    picks.PrevPickedIndex = 1;
    picks.MarkedLines[0] = model::kMarked;
    picks.MarkCount = 1;
    picks.PickList = {0, 1, 2};
    window.SetPanelText(model::kPromptPanel, "NO: 6 X:   0.00 Y:  -5.00");
    log.clear();
    c.run();
    EXPECT_NE(std::find(log.begin(), log.end(), "neutral mode"), log.end()) << c.name;
    EXPECT_EQ(window.cmd_mode(), model::CMD_IDLE) << c.name;
    EXPECT_EQ(window.old_mode(), 0) << c.name;
    EXPECT_EQ(picks.PickedIndex, -1) << c.name;
    EXPECT_EQ(picks.PrevPickedIndex, -1) << c.name;
    EXPECT_EQ(picks.MarkedLines[0], model::kNotMarked) << c.name;
    EXPECT_EQ(picks.MarkCount, 0) << c.name;
    EXPECT_EQ(picks.PickList, (std::array<std::int16_t, 3>{-1, -1, -1})) << c.name;
    EXPECT_EQ(window.panels[0], "") << c.name;
  }
}

TEST_F(FileCommandsTest, ShellSeesTheDialogFileName) {
  file_dialog.file_name = "/data/abc.ksm";
  EXPECT_EQ(commands.DialogFileName(), "/data/abc.ksm");
}

}  // namespace
}  // namespace kosmcalc::mainwin
