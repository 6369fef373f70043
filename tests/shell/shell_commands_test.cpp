/*
 * Tests ShellCommands, the handlers for the help menu, exit and update commands, against
 * ShellFixture's recording ports. Every port appends a line to log, so each test states the whole
 * sequence of opens, messages, saves and program runs that a command causes. Ports can be scripted
 * in advance: documents with whether an open works, messages with the user's answers and process
 * with the updater's outcomes. The main form's unload handler calls back into Form_Unload, so exit
 * and updater paths reach the settings save through the form.
 */
#include "shell/shell_commands.h"

#include <gtest/gtest.h>

#include "shell/shell_texts.h"
#include "tests/support/shell_fixture.h"

namespace {

namespace fs = std::filesystem;
using Answer = ports::MessageAnswer;
using Lines = std::vector<std::string>;
using shell::CommandEnd;

// The question asked before updating when the snapshot differs from the original; the default
// button is index 1.
const char* const kSavePrompt =
    "message information yesnocancel default=1 [保存確認] "
    "検討条件が更新されています。保存しますか？";

class ShellCommandsTest : public test::ShellFixture {
 protected:
  ShellCommandsTest() {
    state.AppDir = AppDir();
    // The real main form's unload handler calls the shell's.
    main_form.on_unload = [this] { commands.Form_Unload(); };
  }

  shell::ShellState state;
  shell::ShellCommands commands{
      shell::kKosmcalcProfile, state,
      shell::CommandPorts{settings, messages, process, documents, about_box, main_form, project}};
};

TEST_F(ShellCommandsTest, HelpOpensTheManualOfTheProgramFolder) {
  // The manual is looked up in the program folder and opened by its full path.
  PutFile("操作説明.pdf", "%PDF");
  commands.help_Click();
  EXPECT_EQ(log, Lines{"open " + (AppDir() / "操作説明.pdf").string()});
}

TEST_F(ShellCommandsTest, HelpWarnsWhenTheManualCannotBeOpened) {
  const Lines warning{
      "message warning ok default=0 [Kosmara] "
      "pdfファイルに関連づけられたアプリケーションが見つかりません"};
  // No manual in the program folder: no PDF program would help.
  commands.help_Click();
  EXPECT_EQ(log, Lines{"message warning ok default=0 [Kosmara] "
                       "操作説明書（操作説明.pdf）がインストールされていません。"});

  log.clear();
  PutFile("操作説明.pdf", "%PDF");
  // The open is logged before the warning, so the document port is always asked before the failure
  // is reported.
  documents.Script({false});  // no program for PDF files
  commands.help_Click();
  EXPECT_EQ(log, (Lines{"open " + (AppDir() / "操作説明.pdf").string(), warning[0]}));
}

TEST_F(ShellCommandsTest, FaqOpensTheAddress) {
  state.FaqPageAddress = "https://faq.invalid/q";
  commands.faq_Click();
  EXPECT_EQ(log, Lines{"open https://faq.invalid/q"});
}

// Without a browser or launcher the help commands said nothing; now each
// says what is missing and gives the address or file to open by hand.
TEST_F(ShellCommandsTest, FaqAndUpdateHistoryTellWhyNothingOpened) {
  // A bare name on line seven is taken relative to the program folder.
  const std::string history = (AppDir() / "history.txt").string();
  struct Case {
    const char* command;
    const char* line7;  // of Novabump.inf, for the update history
    bool file_there;
    std::string opened;
    std::string message;
  };
  const Case cases[] = {
      {"faq", "", false, "https://faq.invalid/q",
       "ページを表示するブラウザが見つかりません。\r\nhttps://faq.invalid/q"},
      {"revrec", "https://example.invalid/history.html", false,
       "https://example.invalid/history.html",
       "ページを表示するブラウザが見つかりません。\r\nhttps://example.invalid/history.html"},
      {"revrec", "history.txt", true, history,
       "ファイルに関連づけられたアプリケーションが見つかりません。\r\n" + history},
      {"revrec", "history.txt", false, history,
       "更新履歴のファイルが見つかりません。\r\n" + history},
  };
  state.FaqPageAddress = "https://faq.invalid/q";
  for (const Case& c : cases) {
    fs::remove(AppDir() / "history.txt");
    // Seven CRLF-ended lines; only the seventh, which names the history, varies, and it is empty
    // for the faq case.
    PutFile("Novabump.inf", std::string("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n") + c.line7 + "\r\n");
    if (c.file_there) PutFile("history.txt", "");
    log.clear();
    // Every open fails, so each case ends with the warning for its kind of target: an address, a
    // file that exists or a file that is missing.
    documents.Script({false});  // nothing could be started
    if (std::string(c.command) == "faq")
      commands.faq_Click();
    else
      commands.revrec_Click();
    EXPECT_EQ(log,
              (Lines{"open " + c.opened, "message warning ok default=0 [Kosmara] " + c.message}))
        << c.command << " " << c.line7;
  }
}

TEST_F(ShellCommandsTest, UpdateHistoryOpensWhatLineSevenNames) {
  // CP932 bytes of 更新履歴.txt.
  PutFile("Novabump.inf",
          "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n\x8d\x58\x90\x56\x97\x9a\x97\xf0.txt\r\n8\r\n");
  PutFile("更新履歴.txt", "");
  commands.revrec_Click();
  EXPECT_EQ(log, Lines{"open " + (AppDir() / "更新履歴.txt").string()});
}

// Line seven may be an address, a bare name, a path relative to the program folder or an absolute
// path, and LF endings or a missing last newline still work; a six-line file, an empty seventh
// line or no file at all ends in the warning.
TEST_F(ShellCommandsTest, UpdateHistoryCases) {
  struct Case {
    const char* inf;     // nullptr: no file
    std::string opened;  // empty: nothing opened
  };
  const Case cases[] = {
      {"a\r\nb\r\nc\r\nd\r\ne\r\nf\r\nhttps://example.invalid/history.html\r\n",
       "https://example.invalid/history.html"},
      {"a\nb\nc\nd\ne\nf\nhistory.txt", (AppDir() / "history.txt").string()},
      {"a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ndocs/history.txt\r\n",
       (AppDir() / "docs/history.txt").string()},
      {"a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n/srv/history.txt\r\n", "/srv/history.txt"},
      {"a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n", ""},
      {"a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n\r\nx\r\n", ""},
      {nullptr, ""},
  };
  for (const Case& c : cases) {
    fs::remove(AppDir() / "Novabump.inf");
    if (c.inf) PutFile("Novabump.inf", c.inf);
    log.clear();
    commands.revrec_Click();
    // Nothing to open is said, not passed over in silence.
    EXPECT_EQ(log, c.opened.empty() ? Lines{"message warning ok default=0 [Kosmara] " +
                                            std::string(shell::kNoUpdateHistoryEntryText)}
                                    : Lines{"open " + c.opened})
        << (c.inf ? c.inf : "none");
  }
}

TEST_F(ShellCommandsTest, UpdateHistoryFileNameIgnoresCase) {
  // Both the information file and the history file it names are found without regard to case, and
  // the name actually in the folder is opened.
  PutFile("NOVABUMP.INF", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nHistory.TXT\r\n");
  PutFile("history.txt", "");
  commands.revrec_Click();
  EXPECT_EQ(log, Lines{"open " + (AppDir() / "history.txt").string()});
}

TEST_F(ShellCommandsTest, VersionCommandShowsTheAboutBox) {
  commands.ver_Click();
  EXPECT_EQ(log, Lines{"about box"});
}

TEST_F(ShellCommandsTest, NewverTwiceRestoresTheFlagAndExitSavesEitherWay) {
  // Each click toggles VerCheckFlag and the menu's check mark.
  commands.newver_Click();
  EXPECT_TRUE(state.VerCheckFlag);
  EXPECT_TRUE(main_form.newver_checked);
  commands.newver_Click();
  EXPECT_FALSE(state.VerCheckFlag);
  EXPECT_EQ(log, (Lines{"newver checked", "newver unchecked"}));

  log.clear();
  // Form_Unload saves the current flag whether or not it changed.
  commands.Form_Unload();
  commands.newver_Click();
  commands.Form_Unload();
  EXPECT_EQ(log, (Lines{"save Kosm_SUB [Settings] VerCheckFlag=False", "newver checked",
                        "save Kosm_SUB [Settings] VerCheckFlag=True"}));
}

TEST_F(ShellCommandsTest, ExitUnloadsTheMainForm) {
  state.VerCheckFlag = true;
  // Exit unloads the main form with auto_sw 0, and the form's unload handler then saves the flag.
  commands.end_Click();
  EXPECT_EQ(log,
            (Lines{"main form unload auto_sw=0", "save Kosm_SUB [Settings] VerCheckFlag=True"}));
}

TEST_F(ShellCommandsTest, FormUnloadMakesTheProgramFolderCurrent) {
  const test::TempFolder elsewhere;
  // The current folder is moved away first, so the test sees Form_Unload change it back.
  fs::current_path(elsewhere.path());
  commands.Form_Unload();
  EXPECT_EQ(fs::current_path(), AppDir());
}

TEST_F(ShellCommandsTest, UpdateOnUnchangedProjectRunsTheUpdaterWithoutArguments) {
  // A snapshot is written and compared with the original first; with no difference nothing is
  // asked.
  EXPECT_EQ(commands.update_Click(), CommandEnd::Done);
  EXPECT_EQ(log, (Lines{"write snapshot EDT", "compare EDT ORG", "run Novabump"}));
  ASSERT_EQ(process.runs.size(), 1u);
  // The updater gets no arguments and runs from the program folder.
  EXPECT_TRUE(process.runs[0].arguments.empty());
  EXPECT_EQ(process.runs[0].folder, AppDir());
  EXPECT_EQ(fs::current_path(), AppDir());
}

TEST_F(ShellCommandsTest, UpdateOnChangedProjectAsksFirst) {
  struct Case {
    Answer answer;
    const char* file_name;
    bool save_goes_through;
    Lines then;  // after the prompt
  };
  const Lines saved{"write snapshot EDT", "compare EDT ORG", "run Novabump"};
  // Cancel stops before the updater and No runs it unsaved. Yes saves, through save as for the
  // untitled name and a plain save otherwise, then writes and compares the snapshot again.
  const Case cases[] = {
      {Answer::Cancel, "無題", true, {}},
      {Answer::No, "無題", true, {"run Novabump"}},
      {Answer::Yes,
       "無題",
       true,
       {"save as", "write snapshot EDT", "compare EDT ORG", "run Novabump"}},
      {Answer::Yes,
       "/p/a.ksm",
       true,
       {"save", "write snapshot EDT", "compare EDT ORG", "run Novabump"}},
      // A save that did not go through: the updater, which may end the
      // program, is not started over the changes.
      {Answer::Yes, "無題", false, {"save as", "write snapshot EDT", "compare EDT ORG"}},
      {Answer::Yes, "/p/a.ksm", false, {"save", "write snapshot EDT", "compare EDT ORG"}},
  };
  for (const Case& c : cases) {
    log.clear();
    project.differs = true;
    project.save_goes_through = c.save_goes_through;
    project.file_name = c.file_name;
    messages.Script({c.answer});
    // update_Click returns Done in every one of these cases, Cancel included.
    EXPECT_EQ(commands.update_Click(), CommandEnd::Done);
    Lines expected{"write snapshot EDT", "compare EDT ORG", kSavePrompt};
    expected.insert(expected.end(), c.then.begin(), c.then.end());
    EXPECT_EQ(log, expected) << static_cast<int>(c.answer) << " " << c.file_name;
  }
}

// Where only a snapshot that could not be written makes them differ, the
// question says that no change can be told.
TEST_F(ShellCommandsTest, UpdateAsksAChangeThatCannotBeToldAsSuch) {
  // unknown makes the snapshot count as unwritable, which changes the question's text.
  project.differs = true;
  project.unknown = true;
  messages.Script({Answer::Cancel});
  EXPECT_EQ(commands.update_Click(), CommandEnd::Done);
  EXPECT_EQ(log, (Lines{"write snapshot EDT", "compare EDT ORG",
                        "message information yesnocancel default=1 [保存確認] "
                        "変更確認用のデータファイルが保存できないため、データが変更されたかど"
                        "うかを確かめられません。保存しますか？"}));
}

TEST_F(ShellCommandsTest, UpdaterExitCodeThreeClosesWithoutPromptAndSavesTheFlag) {
  state.VerCheckFlag = true;
  // Exit code 3 sets auto_sw to -1, unloads the main form and returns ProgramEnds without asking
  // to save.
  process.Script({3});
  EXPECT_EQ(commands.update_Click(), CommandEnd::ProgramEnds);
  EXPECT_EQ(log,
            (Lines{"write snapshot EDT", "compare EDT ORG", "run Novabump", "auto_sw -1",
                   "main form unload auto_sw=-1", "save Kosm_SUB [Settings] VerCheckFlag=True"}));
}

TEST_F(ShellCommandsTest, OtherUpdaterOutcomesEndOnlyTheCommand) {
  // Exit codes 0, 1, 2 and 259 and a killed updater each return Done and leave auto_sw at 0.
  const ports::ProgramEnd outcomes[] = {{0}, {1}, {2}, {259}, test::kKilled};
  for (const auto& outcome : outcomes) {
    log.clear();
    process.Script({outcome});
    EXPECT_EQ(commands.update_Click(), CommandEnd::Done);
    EXPECT_EQ(log.back(), "run Novabump");
    EXPECT_EQ(main_form.auto_sw, 0);
  }
}

// An updater that could not be started is named, with the folder it was
// looked for in and why; the program goes on.
TEST_F(ShellCommandsTest, UpdaterThatCannotStartIsSaid) {
  // The missing program is reported with the folder it was searched in, and the command still ends
  // normally.
  process.Script({test::kMissing});
  EXPECT_EQ(commands.update_Click(), CommandEnd::Done);
  EXPECT_EQ(log.back(),
            "message warning ok default=0 [Kosmara] 更新プログラムを起動できません。\r\n"
            "プログラム：Novabump\r\n探したフォルダ：" +
                state.AppDir.string() + "\r\nプログラムのファイルがありません。");
  EXPECT_EQ(main_form.auto_sw, 0);
}

TEST_F(ShellCommandsTest, PredictionProgramUsesItsTitleAndSettingsName) {
  // The same ports under the prediction profile change the message title and the settings name.
  shell::ShellCommands prediction{
      shell::kBrelpredProfile, state,
      shell::CommandPorts{settings, messages, process, documents, about_box, main_form, project}};
  prediction.help_Click();
  prediction.Form_Unload();
  EXPECT_EQ(log, (Lines{"message warning ok default=0 [Brelvista] "
                        "操作説明書（操作説明.pdf）がインストールされていません。",
                        "save Brel_SUB [Settings] VerCheckFlag=False"}));
}

}  // namespace
