#include "brelpred/window/project_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <optional>

#include "brelpred/core/data_file.h"
#include "brelpred/core/snapshots.h"
#include "brelpred/window/main_texts.h"
#include "common/line_file.h"
#include "common/replace_file.h"
#include "fake_main_window.h"
#include "tests/support/failed_saves.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/temp_folder.h"

namespace brelpred::window {
namespace {

using Answer = ports::MessageAnswer;

class FakeDialog : public FileDialogPort {
 public:
  std::string name = "無題";
  std::vector<std::optional<std::string>> answers;  // taken from the front
  std::vector<std::string> shown;
  std::string FileName() const override { return name; }
  void SetFileName(const std::string& n) override { name = n; }
  std::optional<std::string> ShowOpen() override { return Answer("open"); }
  std::optional<std::string> ShowSave() override { return Answer("save"); }

 private:
  std::optional<std::string> Answer(const char* kind) {
    shown.push_back(kind);
    if (answers.empty()) return std::nullopt;
    auto a = answers.front();
    answers.erase(answers.begin());
    if (a) name = *a;
    return a;
  }
};

class NoReset : public ResetListener {
 public:
  int resets = 0;
  void ResetChartInputs() override { ++resets; }
  void ResetStationDisplay() override {}
};

class ProjectCommandsTest : public ::testing::Test {
 protected:
  ProjectCommandsTest() {
    session.AppDir = dir.path();
    session.VersionText = "1.0";
    commands.StartProject();
    window.log.clear();
  }
  void Touch(const char* name) { std::ofstream(dir.path() / name) << "x"; }
  bool Exists(const char* name) { return std::filesystem::exists(dir.path() / name); }

  test::TempFolder dir;
  Session session;
  test::FakeMainWindow window;
  FakeDialog dialog;
  test::ScriptedMessageBox messages;
  NoReset reset;
  ProjectCommands commands{session, {window, dialog, messages, reset}};
};

TEST(FileTitle, TakesTheNameUpToItsFirstDot) {
  EXPECT_EQ(FileTitle("/data/site.a.brl"), "site");
  EXPECT_EQ(FileTitle("C:\\data\\site.a.brl"), "site");
  EXPECT_EQ(FileTitle("site"), "site");
  EXPECT_EQ(FileTitle("/a.b/site"), "site");
}

TEST(ProjectPathOf, AddsTheExtensionWhenMissing) {
  EXPECT_EQ(ProjectPathOf("/d/x.brl"), "/d/x.brl");
  EXPECT_EQ(ProjectPathOf("/d/x.BRL"), "/d/x.BRL");
  EXPECT_EQ(ProjectPathOf("/d/x"), "/d/x.brl");
}

TEST_F(ProjectCommandsTest, StartWritesTheOriginalAndDeletesOldReports) {
  Touch("BR_PRD1.PDT");
  Touch("kaiki_2.pzk");
  Touch("other.txt");
  commands.StartProject();
  EXPECT_TRUE(Exists("KOSM_BRL.ORG"));
  EXPECT_FALSE(Exists("BR_PRD1.PDT"));
  EXPECT_FALSE(Exists("kaiki_2.pzk"));
  EXPECT_TRUE(Exists("other.txt"));
}

TEST_F(ProjectCommandsTest, NothingChangedAsksNothing) {
  commands.new_Click();
  EXPECT_TRUE(commands.QueryUnload());
  EXPECT_TRUE(messages.lines.empty());
}

TEST_F(ProjectCommandsTest, ChangedOptionAsksOnClosingAndCancelKeepsTheWindow) {
  session.data.LeaveDays = 100;
  messages.Script({Answer::Cancel});
  EXPECT_FALSE(commands.QueryUnload());
  ASSERT_EQ(messages.lines.size(), 1u);
  EXPECT_EQ(messages.lines[0],
            "message information yesnocancel default=1 [保存確認] "
            "検討条件が更新されています。保存しますか？");
}

TEST_F(ProjectCommandsTest, AutoSwClosesWithoutAQuestion) {
  session.data.LeaveDays = 100;
  session.AUTO_SW = -1;
  EXPECT_TRUE(commands.QueryUnload());
  EXPECT_TRUE(messages.lines.empty());
}

TEST_F(ProjectCommandsTest, NewAfterNoClearsEverything) {
  session.data.StationCount = 2;
  session.CurStation = 2;
  Touch("YOSOKU2.PZK");
  messages.Script({Answer::No});
  commands.new_Click();
  EXPECT_EQ(messages.shown.at(0).text, "現在開いているデータが保存されていません。保存しますか？");
  EXPECT_EQ(session.data.StationCount, 0);
  EXPECT_EQ(session.CurStation, 0);
  EXPECT_EQ(dialog.name, "無題");
  EXPECT_FALSE(Exists("YOSOKU2.PZK"));
  EXPECT_EQ(window.log,
            (std::vector<std::string>{"caption Brelvisto Ver1.0 - 無題", "job 無題", "init grid",
                                      "enable buttons", "deselect buttons", "updown 1 2 1",
                                      "station inputs", "redraw P1 P2"}));
}

TEST_F(ProjectCommandsTest, YesOnAnUntitledProjectShowsTheSaveDialogFirst) {
  session.data.JobName = "changed";
  messages.Script({Answer::Yes});
  const std::string saved = (dir.path() / "first.brl").string();
  const std::string opened = (dir.path() / "site.a.brl").string();
  ProjectData other;
  other.JobName = "現場";
  other.StationCount = 1;
  other.Station[1].Name = "No.1";
  ASSERT_TRUE(WriteProjectFile(other, opened));
  dialog.answers = {saved, opened};
  commands.open_Click();
  EXPECT_EQ(dialog.shown, (std::vector<std::string>{"save", "open"}));
  ProjectData back;
  ASSERT_FALSE(ReadDataFile(back, saved));
  EXPECT_EQ(back.JobName, "changed");
  EXPECT_EQ(session.data.JobName, "現場");
  EXPECT_EQ(session.DataFileBase, (dir.path() / "site.a").string());
  EXPECT_NE(std::find(window.log.begin(), window.log.end(), "caption Brelvisto Ver1.0 - site"),
            window.log.end());
  EXPECT_NE(std::find(window.log.begin(), window.log.end(), "select station 1"), window.log.end());
  EXPECT_EQ(window.log.back(), "recent " + opened);
  EXPECT_TRUE(commands.QueryUnload());  // the opened project is unchanged
  EXPECT_EQ(messages.lines.size(), 1u);
}

// A Yes whose save did not happen (Save As cancelled, or a write that
// failed) ends the command that asked: nothing is reset, opened or closed,
// and the changes are still there to be saved.
TEST_F(ProjectCommandsTest, YesWithoutASaveEndsTheCommand) {
  const std::string other = (dir.path() / "other.brl").string();
  ProjectData stored;
  stored.JobName = "他の現場";
  ASSERT_TRUE(WriteProjectFile(stored, other));
  const std::string unwritable = (dir.path() / "no-such-folder" / "p.brl").string();

  struct Case {
    const char* what;
    bool titled;  // a titled project whose file cannot be written
    int command;  // 0 New, 1 Open, 2 recent file, 3 closing
  };
  const Case cases[] = {
      {"new, save as cancelled", false, 0},    {"open, save as cancelled", false, 1},
      {"recent, save as cancelled", false, 2}, {"close, save as cancelled", false, 3},
      {"new, save failed", true, 0},           {"close, save failed", true, 3}};
  for (const Case& c : cases) {
    dialog.name = c.titled ? unwritable : "無題";
    session.DataFilePath = dialog.name;
    session.data.JobName = "changed";
    dialog.answers = {std::nullopt};
    dialog.shown.clear();
    messages.Script({Answer::Yes});
    bool closes = false;  // New, Open and recent show it by what they change
    switch (c.command) {
      case 0:
        commands.new_Click();
        break;
      case 1:
        commands.open_Click();
        break;
      case 2:
        commands.mnuRecentFile_Click(other);
        break;
      default:
        closes = commands.QueryUnload();
        break;
    }
    EXPECT_FALSE(closes) << c.what;
    EXPECT_EQ(session.data.JobName, "changed") << c.what;
    EXPECT_EQ(dialog.shown,
              c.titled ? std::vector<std::string>{} : std::vector<std::string>{"save"})
        << c.what;  // no open dialog after the save
    messages.Script({Answer::Cancel});
    EXPECT_FALSE(commands.QueryUnload()) << c.what;  // still unsaved
  }
}

TEST_F(ProjectCommandsTest, CancelledOpenKeepsTheProject) {
  session.data.JobName = "mine";
  messages.Script({Answer::No});
  commands.open_Click();
  EXPECT_EQ(session.data.JobName, "mine");
}

TEST_F(ProjectCommandsTest, SaveOnATitledProjectWritesItsFileAndTheOriginal) {
  const std::string path = (dir.path() / "p.brl").string();
  dialog.answers = {path};
  commands.add_save_Click();
  window.log.clear();
  session.data.JobName = "edited";
  commands.save_Click();
  ProjectData back;
  ASSERT_FALSE(ReadDataFile(back, path));
  EXPECT_EQ(back.JobName, "edited");
  EXPECT_TRUE(window.log.empty());  // neither caption nor recent files change
  EXPECT_TRUE(commands.QueryUnload());
  EXPECT_TRUE(messages.lines.empty());
}

// Save As "proj.brl" in a folder holding "PROJ.BRL", another project:
// exactly the chosen file is written; the other stays byte for byte.
TEST_F(ProjectCommandsTest, SaveAsByAnotherCaseWritesTheChosenFileOnly) {
  ProjectData other;
  other.JobName = "別の現場";
  ASSERT_TRUE(WriteProjectFile(other, dir.path() / "PROJ.BRL"));
  const std::string other_bytes = *common::ReadFileBytes(dir.path() / "PROJ.BRL");
  const std::string chosen = (dir.path() / "proj.brl").string();
  session.data.JobName = "この現場";
  dialog.answers = {chosen};
  commands.add_save_Click();
  EXPECT_TRUE(messages.lines.empty());
  EXPECT_EQ(*common::ReadFileBytes(dir.path() / "PROJ.BRL"), other_bytes);
  ProjectData back;
  ASSERT_FALSE(ReadDataFile(back, chosen));
  EXPECT_EQ(back.JobName, "この現場");
  EXPECT_EQ(window.log,
            (std::vector<std::string>{"caption Brelvisto Ver1.0 - proj", "recent " + chosen}));
}

// Save As onto a file that may not be written, or one the disk cannot take:
// the message names the file and the cause, the file stays as it was, and
// the caption, the dialog's name, the next Save and the recent files go on
// naming the file that holds the project ("無題" while it has none).
TEST_F(ProjectCommandsTest, AFailedSaveAsKeepsTheNameOfTheFileThatHoldsTheProject) {
  const std::string held = (dir.path() / "held.brl").string();
  const std::filesystem::path target = dir.path() / "target.brl";
  ASSERT_TRUE(common::WriteFileBytes(target, "old"));
  for (const test::FailedSave& c : test::kFailedSaves) {
    SCOPED_TRACE(c.what);
    if (c.titled) {
      dialog.answers = {held};
      commands.add_save_Click();
    }
    const std::string name = c.titled ? held : "無題";
    const std::string title = c.titled ? "held" : "無題";
    std::filesystem::permissions(target, c.mode);
    session.data.JobName = c.what;
    window.log.clear();
    messages.lines.clear();
    dialog.answers = {target.string()};
    {
      std::optional<common::ScopedWriteFault> full;
      c.FillDisk(full);
      commands.add_save_Click();
    }
    EXPECT_EQ(messages.lines,
              std::vector<std::string>{"message warning ok default=0 [] " +
                                       std::string(kWriteFailedText) + "\r\n" + target.string() +
                                       "\r\n" + c.cause + "。元のファイルはそのままです。"});
    EXPECT_EQ(*common::ReadFileBytes(target), "old");
    EXPECT_EQ(window.log, (std::vector<std::string>{"caption Brelvisto Ver1.0 - target",
                                                    "caption Brelvisto Ver1.0 - " + title}));
    EXPECT_EQ(dialog.FileName(), name);
    if (!c.titled) continue;
    EXPECT_EQ(session.DataFilePath, held);
    commands.save_Click();  // goes to the file that holds the project
    ProjectData back;
    ASSERT_FALSE(ReadDataFile(back, held));
    EXPECT_EQ(back.JobName, c.what);
  }
}

// A record without a date (a row inserted or emptied and left so) is no
// reading: Save and Save As name the first such record and write nothing,
// Save As before its dialog; the close prompt's Yes then keeps the window.
TEST_F(ProjectCommandsTest, ARecordWithoutADateIsNotSaved) {
  const std::string path = (dir.path() / "p.brl").string();
  session.data.StationCount = 2;
  session.data.Station[1].Name = "A-1";
  StationRec& s = session.data.Station[2];
  s.Name = "B-2";
  s.Count = 3;
  s.ObsDate = {kZeroDate, 43922, kZeroDate, 43952};
  s.ObsSettle = {0, 0.1, 0, 0.3};
  s.ObsNote = {"", "", "", ""};
  s.ObsSW = {0, 0, 0, 0};
  const std::string refusal = "message warning ok default=0 [] " + std::string(kUndatedRecordText) +
                              "\r\n観測所 2「B-2」 No2";

  commands.add_save_Click();
  EXPECT_TRUE(dialog.shown.empty());
  EXPECT_EQ(messages.lines, (std::vector<std::string>{refusal}));

  dialog.name = path;
  session.DataFilePath = path;
  messages.lines.clear();
  commands.save_Click();
  EXPECT_EQ(messages.lines, (std::vector<std::string>{refusal}));
  EXPECT_FALSE(std::filesystem::exists(path));

  messages.lines.clear();
  messages.Script({Answer::Yes});
  EXPECT_FALSE(commands.QueryUnload());
  ASSERT_EQ(messages.lines.size(), 2u);
  EXPECT_EQ(messages.lines[1], refusal);
  EXPECT_FALSE(std::filesystem::exists(path));

  // Dated, it is saved.
  s.ObsDate[2] = 43932;
  messages.lines.clear();
  commands.save_Click();
  EXPECT_TRUE(messages.lines.empty());
  ProjectData back;
  ASSERT_FALSE(ReadDataFile(back, path));
  EXPECT_EQ(back.Station[2].ObsDate[2], 43932);
}

// A record without a settlement (its cell emptied) is no reading either:
// Save names it with what it lacks and writes nothing; the close prompt's
// asks, as no snapshot of such a project exists, and its Yes keeps the window.
TEST_F(ProjectCommandsTest, ARecordWithoutASettlementIsNotSaved) {
  const std::string path = (dir.path() / "p.brl").string();
  ProjectData saved;
  saved.StationCount = 1;
  StationRec& s = saved.Station[1];
  s.Name = "A-1";
  s.Count = 2;
  s.ObsDate = {kZeroDate, 43922, 43932};
  s.ObsSettle = {0, 0.1, 0.2};
  s.ObsNote = {"", "", ""};
  s.ObsSW = {0, 0, 1};  // marked invalid: still a record the file holds
  ASSERT_TRUE(WriteProjectFile(saved, path));
  const std::string bytes = *common::ReadFileBytes(path);
  dialog.answers = {path};
  commands.open_Click();
  ASSERT_EQ(session.data.Station[1].Count, 2);
  session.data.Station[1].ObsSettle[2] = kNoSettlement;

  const std::string refusal = "message warning ok default=0 [] " +
                              std::string(kNoSettlementRecordText) + "\r\n観測所 1「A-1」 No2";
  messages.lines.clear();
  commands.save_Click();
  EXPECT_EQ(messages.lines, (std::vector<std::string>{refusal}));
  EXPECT_EQ(*common::ReadFileBytes(path), bytes);

  messages.lines.clear();
  messages.Script({Answer::Yes});
  EXPECT_FALSE(commands.QueryUnload());
  ASSERT_EQ(messages.lines.size(), 2u);
  EXPECT_EQ(messages.lines[1], refusal);
  EXPECT_EQ(*common::ReadFileBytes(path), bytes);
}

// Save and Save As take the table into the station it shows before they
// write, as the fit does: the file holds what the table shows. Save of an
// untitled project goes through Save As and takes the table once.
TEST_F(ProjectCommandsTest, SaveWritesWhatTheTableShows) {
  const std::string path = (dir.path() / "p.brl").string();
  session.data.StationCount = 1;
  session.CurStation = 1;
  struct Case {
    const char* what;
    const char* note;  // what the table shows in record 2
    std::function<void()> save;
  };
  const Case cases[] = {
      {"save, untitled", "a",
       [&] {
         dialog.answers = {path};
         commands.save_Click();
       }},
      {"save as", "b",
       [&] {
         dialog.answers = {path};
         commands.add_save_Click();
       }},
      {"save", "c", [&] { commands.save_Click(); }},
  };
  for (const Case& c : cases) {
    window.grid.Rows({{"2020/04/01", "0.1", "a", ""}, {"2020/04/11", "0.2", c.note, "1"}});
    window.grid.values[{1, kSettleCol}] = 0.10004;  // an untouched cell keeps its number
    session.data.Station[1] = StationRec{};
    window.commits = 0;
    c.save();
    EXPECT_EQ(window.commits, 1) << c.what;
    EXPECT_TRUE(messages.lines.empty()) << c.what;
    ProjectData back;
    ASSERT_FALSE(ReadDataFile(back, path)) << c.what;
    const StationRec& s = back.Station[1];
    ASSERT_EQ(s.Count, 2) << c.what;
    EXPECT_EQ(s.ObsDate[2], 43932) << c.what;
    EXPECT_EQ(s.ObsSettle[1], 0.10004) << c.what;
    EXPECT_EQ(s.ObsNote[2], c.note) << c.what;
    EXPECT_EQ(s.ObsSW[2], 1) << c.what;
  }
}

// A text typed into the table and refused (its message shown by the
// table): no file command goes on, and the close box keeps the window. The
// update command's snapshot is not written and counts as differing, so
// that its question is asked.
TEST_F(ProjectCommandsTest, ARefusedTypedTextStopsTheCommands) {
  const std::string path = (dir.path() / "p.brl").string();
  session.data.JobName = "changed";
  window.commit_ok = false;
  dialog.answers = {path, path, path};
  commands.new_Click();
  commands.open_Click();
  commands.save_Click();
  commands.add_save_Click();
  commands.mnuRecentFile_Click(path);
  EXPECT_FALSE(commands.QueryUnload());
  EXPECT_TRUE(dialog.shown.empty());
  EXPECT_TRUE(messages.lines.empty());
  EXPECT_TRUE(window.log.empty());
  EXPECT_EQ(session.data.JobName, "changed");
  EXPECT_FALSE(std::filesystem::exists(path));

  ASSERT_TRUE(Exists("KOSM_BRL.ORG"));
  commands.WriteSnapshot("EDT");
  EXPECT_FALSE(Exists("KOSM_BRL.EDT"));
  EXPECT_EQ(commands.SnapshotsDiffer("EDT", "ORG"), -1);
}

// Save checks Sa and Sa' as the fit does: a text the fit would refuse is
// named, with why, the box handed back, and nothing written (the file
// keeps its bytes), also for Save As, and the close prompt is not reached.
// The update command's snapshot is not written and counts as differing,
// without a word, so that its question is asked.
TEST_F(ProjectCommandsTest, AWindowBoxTheFitRefusesStopsSave) {
  const std::string path = (dir.path() / "p.brl").string();
  ProjectData saved;
  saved.StationCount = 1;
  StationRec& station = saved.Station[1];
  station.Count = 0;
  station.Sa = 3;
  station.SaEnd = 6;
  ASSERT_TRUE(WriteProjectFile(saved, path));
  const std::string bytes = *common::ReadFileBytes(path);
  dialog.answers = {path};
  commands.open_Click();
  session.CurStation = 1;
  window.ts = "3";
  window.te = "6";
  struct Case {
    const char* ts;
    const char* te;
    const char* message;
    const char* returned;
  };
  const Case cases[] = {
      {"2.5", "6", "Sa：「2.5」は整数ではありません。整数を入力してください。", "return to TS"},
      {"1,5", "6",
       "Sa：「1,5」にカンマ(,)があります。カンマは桁区切りにも小数点にも読めるため使えません。"
       "小数点はピリオド(.)で、桁区切りなしで入力してください。",
       "return to TS"},
      {"40000", "6", "Sa：「40000」は大きすぎます。0 から 500 までの整数を入力してください。",
       "return to TS"},
      {"-40000", "6", "Sa：「-40000」は小さすぎます。0 から 500 までの整数を入力してください。",
       "return to TS"},
      {"3", "1e5", "Sa'：「1e5」は大きすぎます。0 から 500 までの整数を入力してください。",
       "return to TE"},
  };
  for (const Case& c : cases) {
    window.ts = c.ts;
    window.te = c.te;
    const std::string line = "message warning ok default=0 [] " + std::string(c.message);
    for (const auto& command : {std::function<void()>([&] { commands.save_Click(); }),
                                std::function<void()>([&] { commands.add_save_Click(); })}) {
      messages.lines.clear();
      window.log.clear();
      command();
      EXPECT_EQ(messages.lines, (std::vector<std::string>{line})) << c.ts << " " << c.te;
      EXPECT_EQ(window.log, (std::vector<std::string>{c.returned})) << c.ts;
      EXPECT_EQ(*common::ReadFileBytes(path), bytes) << c.ts;
      EXPECT_TRUE(dialog.shown.size() == 1) << c.ts;  // only the open dialog
    }
    messages.lines.clear();
    session.data.JobName = "changed";
    EXPECT_FALSE(commands.QueryUnload()) << c.ts;
    EXPECT_EQ(messages.lines, (std::vector<std::string>{line})) << c.ts;
    session.data.JobName = saved.JobName;
    messages.lines.clear();
    commands.WriteSnapshot("EDT");
    EXPECT_EQ(commands.SnapshotsDiffer("EDT", "ORG"), -1) << c.ts;
    EXPECT_TRUE(messages.lines.empty()) << c.ts;
  }
  // Mended, the window is saved as the boxes show it.
  window.ts = "4";
  window.te = "6";
  messages.lines.clear();
  commands.save_Click();
  EXPECT_TRUE(messages.lines.empty());
  ProjectData back;
  ASSERT_FALSE(ReadDataFile(back, path));
  EXPECT_EQ(back.Station[1].Sa, 4);
  EXPECT_EQ(back.Station[1].SaEnd, 6);
}

// Snapshots that cannot be written, from the start on: each cause is named
// once with the file, every check until the snapshot is
// written again asks, saying that the program cannot tell whether the
// project changed, and a project unchanged since asks nothing once both are
// written. A snapshot held back because the project cannot be written is a
// change of its own, asked about as one.
TEST_F(ProjectCommandsTest, ASnapshotThatCannotBeWrittenAsksUntilItIsWritten) {
  const std::filesystem::path original = dir.path() / "KOSM_BRL.ORG";
  const std::filesystem::path edited = dir.path() / "KOSM_BRL.EDT";
  ASSERT_TRUE(common::WriteFileBytes(edited, *common::ReadFileBytes(original)));
  const auto told = [](const std::filesystem::path& file, const char* cause) {
    return "message warning ok default=0 [] " + std::string(kSnapshotWriteFailedText) + "\r\n" +
           file.string() + "\r\n" + cause + "。元のファイルはそのままです。\r\n" +
           common::kSnapshotStaleText;
  };
  const std::string question = "message information yesnocancel default=1 [保存確認] " +
                               std::string(shell::kChangeUnknownText);
  std::filesystem::permissions(original, std::filesystem::perms(0444));
  std::filesystem::permissions(edited, std::filesystem::perms(0444));
  commands.StartProject();
  EXPECT_EQ(messages.lines,
            (std::vector<std::string>{told(original, "書き込みの権限がありません")}));

  // Nothing changed, but nothing shows that either. "EDT" fails for the
  // cause already named.
  messages.lines.clear();
  messages.Script({Answer::Cancel, Answer::Cancel});
  EXPECT_FALSE(commands.QueryUnload());
  EXPECT_FALSE(commands.QueryUnload());
  EXPECT_EQ(messages.lines, (std::vector<std::string>{question, question}));

  // Another cause is named again.
  messages.lines.clear();
  std::filesystem::permissions(edited, std::filesystem::perms(0644));
  {
    const common::ScopedWriteFault full(common::WriteStep::Write, ENOSPC);
    messages.Script({Answer::Ok, Answer::Cancel});
    EXPECT_FALSE(commands.QueryUnload());
  }
  EXPECT_EQ(messages.lines,
            (std::vector<std::string>{told(edited, "ディスクに空きがありません"), question}));

  // "EDT" written, "ORG" still as an earlier project left it: asked.
  messages.lines.clear();
  messages.Script({Answer::Cancel});
  EXPECT_FALSE(commands.QueryUnload());
  EXPECT_EQ(messages.lines, (std::vector<std::string>{question}));

  // A record without a settlement: no snapshot of the project exists, and
  // the question is about the change.
  messages.lines.clear();
  session.data.StationCount = 1;
  StationRec& s = session.data.Station[1];
  s.Count = 1;
  s.ObsDate = {kZeroDate, 43922};
  s.ObsSettle = {0, kNoSettlement};
  s.ObsNote = {"", ""};
  s.ObsSW = {0, 0};
  messages.Script({Answer::Cancel});
  EXPECT_FALSE(commands.QueryUnload());
  EXPECT_EQ(messages.lines,
            (std::vector<std::string>{"message information yesnocancel default=1 [保存確認] " +
                                      std::string(kClosingText)}));

  messages.lines.clear();
  std::filesystem::permissions(original, std::filesystem::perms(0644));
  messages.Script({Answer::No});
  commands.new_Click();  // asks, then writes "ORG"
  EXPECT_TRUE(commands.QueryUnload());
  EXPECT_EQ(messages.lines.size(), 1u);
}

TEST_F(ProjectCommandsTest, UnreadableRecentFileIsReported) {
  commands.mnuRecentFile_Click((dir.path() / "gone.brl").string());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text.rfind(kReadFailedText, 0), 0u);
  EXPECT_EQ(session.data.StationCount, 0);
}

// A file that cannot be read changes nothing, by the open dialog or from the
// recent files: the project, its path and caption, the dialog's file name,
// the snapshot and the recent files stay, and a Save then writes the project
// that was open to its own file, leaving the unreadable one alone.
TEST_F(ProjectCommandsTest, FailedOpenLeavesEverythingAsItWas) {
  const std::filesystem::path first = dir.path() / "first.brl";
  ProjectData project;
  project.JobName = "最初";
  project.StationCount = 1;
  project.Station[1].Name = "No.1";
  ASSERT_TRUE(WriteProjectFile(project, first));
  const std::string first_bytes = *common::ReadFileBytes(first);
  const std::filesystem::path missing = dir.path() / "gone.brl";
  const std::filesystem::path damaged = dir.path() / "damaged.brl";
  const std::string damaged_bytes = "\"FileVer\",1\r\n\"業務名称\"";  // ends early
  ASSERT_TRUE(common::WriteFileBytes(damaged, damaged_bytes));

  struct Case {
    const char* what;
    std::filesystem::path path;
    bool recent;
  };
  const Case cases[] = {{"open, missing", missing, false},
                        {"open, damaged", damaged, false},
                        {"recent, missing", missing, true},
                        {"recent, damaged", damaged, true}};
  for (const Case& c : cases) {
    dialog.answers = {first.string()};
    commands.open_Click();
    ASSERT_EQ(session.data.JobName, "最初") << c.what;
    session.data.Station[0].Name = "typed with no station shown";
    const std::string original = *common::ReadFileBytes(dir.path() / "KOSM_BRL.ORG");
    window.log.clear();
    messages.shown.clear();

    if (c.recent) {
      commands.mnuRecentFile_Click(c.path.string());
    } else {
      dialog.answers = {c.path.string()};
      commands.open_Click();
    }
    ASSERT_EQ(messages.shown.size(), 1u) << c.what;
    EXPECT_EQ(messages.shown[0].text.rfind(kReadFailedText, 0), 0u) << c.what;
    EXPECT_TRUE(window.log.empty()) << c.what;  // caption, table, recent files untouched
    EXPECT_EQ(dialog.name, first.string()) << c.what;
    EXPECT_EQ(session.DataFilePath, first.string()) << c.what;
    EXPECT_EQ(session.data.JobName, "最初") << c.what;
    EXPECT_EQ(session.data.StationCount, 1) << c.what;
    EXPECT_EQ(session.data.Station[0].Name, "typed with no station shown") << c.what;
    EXPECT_EQ(*common::ReadFileBytes(dir.path() / "KOSM_BRL.ORG"), original) << c.what;
    EXPECT_TRUE(commands.QueryUnload()) << c.what;  // still unchanged

    commands.save_Click();
    EXPECT_EQ(*common::ReadFileBytes(first), first_bytes) << c.what;
    EXPECT_FALSE(std::filesystem::exists(missing)) << c.what;
    EXPECT_EQ(*common::ReadFileBytes(damaged), damaged_bytes) << c.what;
  }
}

// A job name that another tool cut in the middle of a kanji leaves a lone
// lead byte before the closing quote. The project opens all the same, by
// the open dialog or from the recent files, and the user is told once which
// line shows "?"; the file stays as it was.
TEST_F(ProjectCommandsTest, ProjectWithACharacterThatCannotBeReadOpensAndNamesItsLine) {
  ProjectData project;
  project.JobName = "AB";
  project.StationCount = 1;
  project.Station[1].Name = "No.1";
  std::string bytes = *ProjectFileBytes(project);
  bytes.replace(bytes.find("\"AB\""), 4, "\"AB\x82\"");
  const std::filesystem::path path = dir.path() / "cut.brl";
  ASSERT_TRUE(common::WriteFileBytes(path, bytes));

  for (const bool recent : {false, true}) {
    commands.new_Click();
    messages.lines.clear();
    window.log.clear();
    if (recent) {
      commands.mnuRecentFile_Click(path.string());
    } else {
      dialog.answers = {path.string()};
      commands.open_Click();
    }
    EXPECT_EQ(messages.lines,
              std::vector<std::string>{"message warning ok default=0 [] 「cut.brl」の 2 "
                                       "行目に読み込めない文字がありました。\n"
                                       "これらの文字は「?」と表示され、保存すると「?」として書き"
                                       "込まれます。"})
        << recent;
    EXPECT_EQ(session.data.JobName, "AB?") << recent;
    EXPECT_EQ(session.data.Station[1].Name, "No.1") << recent;
    EXPECT_EQ(session.DataFilePath, path.string()) << recent;
    for (const std::string& shown : {std::string("job AB?"), "recent " + path.string()}) {
      EXPECT_NE(std::find(window.log.begin(), window.log.end(), shown), window.log.end())
          << recent << " " << shown;
    }
    EXPECT_TRUE(commands.QueryUnload()) << recent;  // opened unchanged: closing asks nothing
    EXPECT_EQ(*common::ReadFileBytes(path), bytes) << recent;
  }
}

TEST_F(ProjectCommandsTest, FailedOpenOfAnUntitledProjectKeepsItUntitled) {
  dialog.answers = {(dir.path() / "gone.brl").string()};
  commands.open_Click();
  EXPECT_EQ(dialog.name, "無題");
  EXPECT_EQ(messages.shown.size(), 1u);
  dialog.answers = {};
  commands.save_Click();  // untitled: Save asks for a name
  EXPECT_EQ(dialog.shown, (std::vector<std::string>{"open", "save"}));
}

}  // namespace
}  // namespace brelpred::window
