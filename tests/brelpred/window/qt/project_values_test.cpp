// What the prediction window shows belongs to the station and the project
// it was read from: opening another project (toolbar, recent-file menu), the
// station list and a program folder that takes no snapshot lose nothing and
// write no station's window into another, and Save takes only a window the
// fit takes. The files on disk are the judge, compared byte for byte.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "brelpred/core/data_file.h"
#include "brelpred/window/main_texts.h"
#include "brelpred/window/project_commands.h"
#include "brelpred/window/qt/station_list_dialog.h"
#include "common/line_file.h"
#include "platform/file_dialog.h"
#include "platform/qel_grid.h"
#include "platform/qt_message_box.h"
#include "shell/shell_texts.h"
#include "tests/brelpred/window/qt/loaded_window.h"
#include "tests/support/grid_user.h"

namespace brelpred::window::qt {
namespace {

constexpr Date kFirstDay = 43922;  // 2020/04/01

struct Window {
  std::int16_t sa, sa_end;
};

// Three stations of ten readings each, s = x / (10 + x) m on day x = 0, 10,
// .. 90, with the windows given.
ProjectData ThreeStations(const std::string& job, const Window (&windows)[3]) {
  ProjectData project;
  project.JobName = job;
  project.StationCount = 3;
  const char* names[] = {"A-1", "B-2", "C-3"};
  for (int i = 1; i <= 3; ++i) {
    StationRec& s = project.Station[i];
    s.Name = names[i - 1];
    s.Count = 10;
    s.ObsDate = {kZeroDate};
    s.ObsSettle = {0};
    s.ObsNote = {""};
    s.ObsSW = {0};
    for (int j = 1; j <= s.Count; ++j) {
      const double x = 10.0 * (j - 1);
      s.ObsDate.push_back(kFirstDay + x);
      s.ObsSettle.push_back(x / (10 + x));
      s.ObsNote.push_back("");
      s.ObsSW.push_back(0);
    }
    s.Sa = windows[i - 1].sa;
    s.SaEnd = windows[i - 1].sa_end;
  }
  return project;
}

class ProjectValuesTest : public ::testing::Test, protected LoadedWindow {
 protected:
  ProjectValuesTest() {
    EXPECT_TRUE(WriteProjectFile(ThreeStations("現場A", {{3, 6}, {2, 9}, {1, 10}}), a));
    EXPECT_TRUE(WriteProjectFile(ThreeStations("現場B", {{3, 6}, {4, 8}, {5, 7}}), b));
    a_bytes = *common::ReadFileBytes(a);
    b_bytes = *common::ReadFileBytes(b);
    EXPECT_TRUE(test::Activate(form));
  }

  // Toolbar 開く, the open dialog answering path.
  void Open(const std::filesystem::path& path) {
    chosen = path;
    QuickClickTool("開く");
    test::SettleEvents();
  }

  void ClickTool(const char* tip) {
    QuickClickTool(tip);
    test::SettleEvents();
  }

  void ClickStation(int station) {
    QTest::mouseClick(form.Opt_p[station - 1], Qt::LeftButton);
    test::SettleEvents();
  }

  // Closes the window, answering Yes to the save question and OK to every
  // other message, each noted in answered.
  void CloseAnsweringYes() {
    platform::ScopedMessageAnswerer yes{[this](const ports::Message& m) {
      answered.push_back(m.text);
      return m.buttons == ports::MessageButtons::YesNoCancel ? ports::MessageAnswer::Yes
                                                             : ports::MessageAnswer::Ok;
    }};
    form.close();
  }

  std::string Boxes() const { return (form.TS->text() + "," + form.TE->text()).toStdString(); }

  static std::string Bytes(const std::filesystem::path& path) {
    return common::ReadFileBytes(path).value_or("(none)");
  }

  static ProjectData ReadBack(const std::filesystem::path& path) {
    ProjectData read;
    EXPECT_FALSE(ReadDataFile(read, path).has_value());
    return read;
  }

  const std::filesystem::path a = dir.path() / "a.brl";
  const std::filesystem::path b = dir.path() / "b.brl";
  std::string a_bytes, b_bytes;
  std::filesystem::path chosen;
  int dialogs_shown = 0;
  platform::ScopedFileDialogAnswerer dialogs{[this](const platform::FileDialogRequest&) {
    ++dialogs_shown;
    return std::optional(chosen.string());
  }};
};

// A project opened after another, with station 1 or station 2 shown, shows
// its own windows and is saved unchanged byte for byte; its stations fit.
TEST_F(ProjectValuesTest, AProjectOpenedAfterAnotherIsSavedAsItWasRead) {
  for (int shown : {1, 2}) {
    SCOPED_TRACE(shown);
    Open(a);
    if (shown == 2) {
      ClickStation(2);
      ASSERT_EQ(Boxes(), "2,9");
    }
    Open(b);
    EXPECT_TRUE(answered.empty());
    EXPECT_EQ(session.CurStation, 1);
    EXPECT_EQ(Boxes(), "3,6");
    const char* windows[] = {"3,6", "4,8", "5,7"};
    for (int i = 1; i <= 3; ++i) {
      const StationRec& s = session.data.Station[i];
      EXPECT_EQ(std::to_string(s.Sa) + "," + std::to_string(s.SaEnd), windows[i - 1]) << i;
    }
    ClickTool("上書き保存");
    EXPECT_TRUE(answered.empty());
    EXPECT_TRUE(Bytes(b) == b_bytes) << "b.brl changed";
    ClickStation(shown);
    QTest::mouseClick(form.Ccal, Qt::LeftButton);
    test::SettleEvents();
    EXPECT_TRUE(answered.empty());
    EXPECT_GT(session.data.Station[shown].RegCount, 0);
  }
  form.close();  // nothing changed: no question
  EXPECT_TRUE(answered.empty());
}

// A project chosen from the recent-file menu while another is open, with
// its station 2 shown, is shown and saved as it was read.
TEST_F(ProjectValuesTest, ARecentFileOpensAsItWasRead) {
  Open(a);
  Open(b);
  ClickStation(2);
  ASSERT_EQ(Boxes(), "4,8");
  ClickMenu(form, "ファイル", QString::fromStdString(a.string()));
  EXPECT_TRUE(answered.empty());
  EXPECT_EQ(form.windowTitle().toStdString(), "Brelvisto Ver2.1 - a");
  EXPECT_EQ(session.CurStation, 1);
  EXPECT_EQ(Boxes(), "3,6");
  EXPECT_EQ(session.data.Station[2].Sa, 2);
  EXPECT_EQ(session.data.Station[2].SaEnd, 9);
  ClickTool("上書き保存");
  EXPECT_TRUE(answered.empty());
  EXPECT_TRUE(Bytes(a) == a_bytes) << "a.brl changed";
  EXPECT_TRUE(Bytes(b) == b_bytes) << "b.brl changed";
}

// Station 1 deleted in the station list, opened by its button or by the
// menu: the stations left keep their own windows, and station 1 now shown
// is the former station 2 with its window; Save writes just that.
TEST_F(ProjectValuesTest, DeletingStation1LeavesEachStationItsWindow) {
  const std::function<void()> openers[] = {
      [&] { QTest::mouseClick(form.cmd_ks, Qt::LeftButton); },
      [&] { ClickMenu(form, "データ入力", "観測位置"); },
  };
  for (const auto& open_list : openers) {
    std::filesystem::copy_file(b, a, std::filesystem::copy_options::overwrite_existing);
    Open(a);
    ASSERT_EQ(Boxes(), "3,6");
    bool driven = false;
    WhenStationListOpens([&](F1& list) {
      test::ClickCell(*list.QELFLG, 1, 1);
      QTest::keyClick(test::KeyTarget(), Qt::Key_Delete, Qt::ControlModifier);
      test::SettleEvents();
      EXPECT_EQ(list.QELFLG->LastDataRow(), 2);
      QTest::mouseClick(list.Command1, Qt::LeftButton);
      driven = true;
    });
    open_list();
    test::SettleEvents();
    ASSERT_TRUE(driven);
    EXPECT_TRUE(answered.empty());
    EXPECT_EQ(session.CurStation, 1);
    EXPECT_EQ(form.Label1->text().toStdString(), "B-2");
    EXPECT_EQ(Boxes(), "4,8");
    ClickTool("上書き保存");
    EXPECT_TRUE(answered.empty());
    const ProjectData read = ReadBack(a);
    ASSERT_EQ(read.StationCount, 2);
    EXPECT_EQ(read.Station[1].Name, "B-2");
    EXPECT_EQ(read.Station[1].Sa, 4);
    EXPECT_EQ(read.Station[1].SaEnd, 8);
    EXPECT_EQ(read.Station[2].Name, "C-3");
    EXPECT_EQ(read.Station[2].Sa, 5);
    EXPECT_EQ(read.Station[2].SaEnd, 7);
  }
}

// A program folder whose snapshots cannot be written, both left equal by
// an earlier run: a change of Sa is still asked about on closing, the
// failure named once with the file and the cause, the question saying that
// the program cannot tell whether the project changed; Yes saves the
// project and the window closes.
TEST_F(ProjectValuesTest, ASnapshotThatCannotBeWrittenKeepsTheQuestion) {
  Open(a);
  const std::filesystem::path original = dir.path() / "KOSM_BRL.ORG";
  const std::filesystem::path edited = dir.path() / "KOSM_BRL.EDT";
  std::filesystem::copy_file(original, edited, std::filesystem::copy_options::overwrite_existing);
  for (const auto& snapshot : {original, edited})
    std::filesystem::permissions(snapshot, std::filesystem::perms(0444));
  const auto failure = [](const std::filesystem::path& file) {
    return std::string(kSnapshotWriteFailedText) + "\r\n" + file.string() +
           "\r\n書き込みの権限がありません。元のファイルはそのままです。\r\n" +
           common::kSnapshotStaleText;
  };

  test::TypeIntoBox(*form.TS, "4");
  form.close();  // the question's Cancel keeps the window
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(answered, (std::vector<std::string>{failure(edited), shell::kChangeUnknownText}));
  answered.clear();
  form.close();
  EXPECT_EQ(answered, (std::vector<std::string>{shell::kChangeUnknownText}));  // named once

  answered.clear();
  CloseAnsweringYes();
  // "ORG", written after the save, fails for the cause already named.
  EXPECT_EQ(answered, (std::vector<std::string>{shell::kChangeUnknownText}));
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(ReadBack(a).Station[1].Sa, 4);
  EXPECT_TRUE(Bytes(b) == b_bytes) << "b.brl changed";
}

// Sa' at or before Sa: Save and Save As name the station and the box with
// why and how to leave the window unchosen, hand the box back and write
// nothing; a window left so in a station no longer shown is named with its
// station. A Sa' past the readings is saved as typed. Mended, it is saved.
TEST_F(ProjectValuesTest, SaveRefusesOnlyAWindowNoReadingMends) {
  Open(a);
  const std::string not_after =
      "観測所 1「A-1」\r\nSa'が不正です。Sa'（2）が Sa（3）より後ではありません。Sa より大きい記"
      "録番号にしてください。まだ決めないときは、Sa と Sa' を 0 にしてください。";
  test::TypeIntoBox(*form.TE, "2");
  const int opened = dialogs_shown;
  ClickTool("上書き保存");
  EXPECT_EQ(answered, (std::vector<std::string>{not_after}));
  EXPECT_TRUE(Bytes(a) == a_bytes) << "a.brl changed";
  EXPECT_EQ(QApplication::focusWidget(), form.TE);
  EXPECT_EQ(form.TE->selectedText(), "2");

  answered.clear();
  chosen = dir.path() / "other.brl";
  ClickMenu(form, "ファイル", "名前を付けて保存（&A）");
  EXPECT_EQ(answered, (std::vector<std::string>{not_after}));
  EXPECT_EQ(dialogs_shown, opened);  // refused before the dialog
  EXPECT_FALSE(std::filesystem::exists(chosen));

  answered.clear();
  test::TypeIntoBox(*form.TE, "2");
  ClickStation(2);
  ClickTool("上書き保存");
  EXPECT_EQ(answered, (std::vector<std::string>{not_after}));
  EXPECT_TRUE(Bytes(a) == a_bytes) << "a.brl changed";
  EXPECT_EQ(Boxes(), "2,9");

  answered.clear();
  ClickStation(1);
  test::TypeIntoBox(*form.TE, "40");
  ClickTool("上書き保存");
  EXPECT_TRUE(answered.empty());
  const std::string saved = Bytes(a);
  EXPECT_NE(saved.find("\"S-Sa\",3,40\r\n"), std::string::npos);
  EXPECT_NE(saved.find("\"S-Sa\",2,9\r\n"), std::string::npos);
  // The fit still names it.
  QTest::mouseClick(form.Ccal, Qt::LeftButton);
  test::SettleEvents();
  EXPECT_EQ(answered, (std::vector<std::string>{
                          "観測所 1「A-1」\r\nSa'が不正です。Sa'（40）が大きすぎます。記録の数"
                          "（10）以下にしてください。"}));
}

// Every station is checked, the last one too: a window Sa' before Sa read
// from a file into station 3, not shown, is named with its station, and
// nothing is written; the box shown is not handed back for it.
TEST_F(ProjectValuesTest, SaveNamesAWrongWindowInTheLastStation) {
  for (const Window last : {Window{5, 2}, Window{4, 4}}) {
    SCOPED_TRACE(last.sa);
    EXPECT_TRUE(WriteProjectFile(ThreeStations("現場C", {{3, 6}, {2, 9}, last}), a));
    const std::string bytes = Bytes(a);
    Open(a);
    answered.clear();
    ClickTool("上書き保存");
    EXPECT_EQ(answered, (std::vector<std::string>{
                            "観測所 3「C-3」\r\nSa'が不正です。Sa'（" +
                            std::to_string(last.sa_end) + "）が Sa（" + std::to_string(last.sa) +
                            "）より後ではありません。Sa より大きい記録番号にしてください。まだ決め"
                            "ないときは、Sa と Sa' を 0 にしてください。"}));
    EXPECT_TRUE(Bytes(a) == bytes) << "a.brl changed";
    EXPECT_NE(QApplication::focusWidget(), form.TE);
    EXPECT_EQ(Boxes(), "3,6");
    // Mended in station 3, it is saved.
    ClickStation(3);
    test::TypeIntoBox(*form.TE, "0");
    test::TypeIntoBox(*form.TS, "0");
    answered.clear();
    ClickTool("上書き保存");
    EXPECT_TRUE(answered.empty());
    EXPECT_EQ(ReadBack(a).Station[3].SaEnd, 0);
  }
}

// An older file whose station 1 holds Sa 2 and Sa' 12 with 9 readings:
// saved unchanged it keeps its bytes; another station edited and saved, the
// file is written with station 1's window as it was; the fit names it.
TEST_F(ProjectValuesTest, AWindowBeyondTheReadingsIsKept) {
  ProjectData older = ThreeStations("旧現場", {{2, 12}, {2, 9}, {1, 10}});
  StationRec& s1 = older.Station[1];
  s1.Count = 9;
  s1.ObsDate.resize(10);
  s1.ObsSettle.resize(10);
  s1.ObsNote.resize(10);
  s1.ObsSW.resize(10);
  ASSERT_TRUE(WriteProjectFile(older, a));
  const std::string older_bytes = Bytes(a);
  Open(a);
  ASSERT_EQ(Boxes(), "2,12");
  ClickTool("上書き保存");
  EXPECT_TRUE(answered.empty());
  EXPECT_TRUE(Bytes(a) == older_bytes) << "a.brl changed";

  ClickStation(2);
  test::TypeIntoCell(*form.QELFLG, 3, 2, "0.3");
  ClickTool("上書き保存");
  EXPECT_TRUE(answered.empty());
  const std::string saved = Bytes(a);
  EXPECT_NE(saved.find("\"S-Sa\",2,12\r\n"), std::string::npos);
  const ProjectData read = ReadBack(a);
  EXPECT_EQ(read.Station[1].Count, 9);
  EXPECT_EQ(read.Station[1].Sa, 2);
  EXPECT_EQ(read.Station[1].SaEnd, 12);
  EXPECT_EQ(read.Station[2].ObsSettle[3], 0.3);

  ClickStation(1);
  QTest::mouseClick(form.Ccal, Qt::LeftButton);
  test::SettleEvents();
  EXPECT_EQ(answered, (std::vector<std::string>{
                          "観測所 1「A-1」\r\nSa'が不正です。Sa'（12）が大きすぎます。記録の数"
                          "（9）以下にしてください。"}));
  form.close();  // saved: nothing asked
  EXPECT_FALSE(form.isVisible());
}

// A station inserted with the list inherits the window of the record it was
// copied from (Sa 3, Sa' 6); with one reading typed it is saved with that
// window.
TEST_F(ProjectValuesTest, AnInheritedWindowIsSavedWithOneReading) {
  Open(a);
  WhenStationListOpens([&](F1& list) {
    test::ClickCell(*list.QELFLG, 1, 1);
    QTest::keyClick(test::KeyTarget(), Qt::Key_Insert, Qt::ControlModifier);
    test::SettleEvents();
    EXPECT_EQ(list.QELFLG->LastDataRow(), 4);
    test::TypeIntoCell(*list.QELFLG, 1, 1, "N-0");
    QTest::mouseClick(list.Command1, Qt::LeftButton);
  });
  QTest::mouseClick(form.cmd_ks, Qt::LeftButton);
  test::SettleEvents();
  ASSERT_TRUE(test::Activate(form));  // as the desktop does when the list closes
  ASSERT_EQ(session.data.StationCount, 4);
  ASSERT_EQ(session.CurStation, 1);
  EXPECT_EQ(Boxes(), "3,6");
  test::TypeIntoCell(*form.QELFLG, 1, 1, "2020/04/01");
  test::TypeIntoCell(*form.QELFLG, 1, 2, "0.05");
  answered.clear();
  ClickTool("上書き保存");
  EXPECT_TRUE(answered.empty());
  const ProjectData read = ReadBack(a);
  ASSERT_EQ(read.StationCount, 4);
  EXPECT_EQ(read.Station[1].Name, "N-0");
  EXPECT_EQ(read.Station[1].Count, 1);
  EXPECT_EQ(read.Station[1].Sa, 3);
  EXPECT_EQ(read.Station[1].SaEnd, 6);
  EXPECT_EQ(read.Station[2].Name, "A-1");
  EXPECT_EQ(read.Station[2].Count, 10);
}

// A Save refused after an earlier one went through: Yes to the closing
// question runs Save, which refuses again, and the window stays open with
// what was typed; the file keeps the earlier save.
TEST_F(ProjectValuesTest, YesToClosingWithAWindowSaveRefusesKeepsTheWindow) {
  Open(a);
  test::TypeIntoBox(*form.TE, "7");
  ClickTool("上書き保存");
  EXPECT_TRUE(answered.empty());
  const std::string good = Bytes(a);
  test::TypeIntoBox(*form.TE, "3");
  ClickTool("上書き保存");
  ASSERT_EQ(answered.size(), 1u);
  const std::string refusal = answered[0];
  EXPECT_NE(refusal.find("Sa'（3）が Sa（3）より後ではありません"), std::string::npos);

  answered.clear();
  CloseAnsweringYes();
  EXPECT_EQ(answered, (std::vector<std::string>{kClosingText, refusal}));
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(Boxes(), "3,3");
  EXPECT_EQ(session.data.Station[1].SaEnd, 3);
  EXPECT_TRUE(Bytes(a) == good) << "a.brl changed";
}

// A program folder whose snapshots cannot be written from the start: the
// save question is asked on closing, 新規 and 開く, right after the start and
// after a Save that went through, and says that the program cannot tell
// whether the project changed, not that it did.
class UnwritableSnapshotsTest : public ::testing::Test, protected LoadedWindow {
 protected:
  UnwritableSnapshotsTest() : LoadedWindow(ReadOnlySnapshots) { EXPECT_TRUE(test::Activate(form)); }

  static void ReadOnlySnapshots(const std::filesystem::path& folder) {
    for (const char* name : {"KOSM_BRL.ORG", "KOSM_BRL.EDT"}) {
      ASSERT_TRUE(common::WriteFileBytes(folder / name, "older\r\n"));
      std::filesystem::permissions(folder / name, std::filesystem::perms(0444));
    }
  }

  std::filesystem::path chosen;
  platform::ScopedFileDialogAnswerer dialogs{
      [this](const platform::FileDialogRequest&) { return std::optional(chosen.string()); }};
};

TEST_F(UnwritableSnapshotsTest, TheQuestionSaysTheChangeCannotBeTold) {
  ASSERT_EQ(answered.size(), 1u);  // the start's "ORG" named once
  EXPECT_NE(answered[0].find("KOSM_BRL.ORG"), std::string::npos);
  const std::string unknown = shell::kChangeUnknownText;
  EXPECT_NE(unknown, kClosingText);
  EXPECT_NE(unknown, kNotSavedText);

  std::vector<ports::Message> questions;
  platform::ScopedMessageAnswerer cancel{[&](const ports::Message& m) {
    if (m.buttons == ports::MessageButtons::YesNoCancel) questions.push_back(m);
    return m.buttons == ports::MessageButtons::YesNoCancel ? ports::MessageAnswer::Cancel
                                                           : ports::MessageAnswer::Ok;
  }};
  const auto asked = [&](const std::function<void()>& command) {
    questions.clear();
    command();
    test::SettleEvents();
    EXPECT_EQ(questions.size(), 1u);
    for (const ports::Message& q : questions) {
      EXPECT_EQ(q.text, unknown);
      EXPECT_EQ(q.caption, kSaveConfirmCaption);
      EXPECT_EQ(q.icon, ports::MessageIcon::Information);
      EXPECT_EQ(q.default_button, 1);  // No
    }
  };
  asked([&] { form.close(); });
  EXPECT_TRUE(form.isVisible());
  asked([&] { QuickClickTool("新規"); });
  asked([&] { QuickClickTool("開く"); });

  chosen = dir.path() / "saved.brl";
  ClickMenu(form, "ファイル", "名前を付けて保存（&A）");
  ASSERT_TRUE(std::filesystem::exists(chosen));
  asked([&] { form.close(); });
  EXPECT_TRUE(form.isVisible());
}
}  // namespace
}  // namespace brelpred::window::qt
