// The main window headless: it loads, shows a station, takes readings typed
// into the observation table and fits them with the button.
#include "brelpred/window/qt/main_window.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "brelpred/core/data_file.h"
#include "brelpred/core/ole_date.h"
#include "brelpred/window/main_texts.h"
#include "brelpred/window/project_commands.h"
#include "common/line_file.h"
#include "common/typed_number.h"
#include "platform/file_dialog.h"
#include "platform/qel_grid.h"
#include "platform/qt_message_box.h"
#include "tests/brelpred/window/qt/loaded_window.h"
#include "tests/support/grid_user.h"
#include "tests/support/qt_app.h"
#include "tests/support/temp_folder.h"

namespace brelpred::window::qt {
namespace {

void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

class MainWindowTest : public ::testing::Test, protected LoadedWindow {
 protected:
  MainWindowTest() {
    form.show();
    Settle();
  }

  // Types text into a cell of the observation table and commits it.
  void Type(int row, int col, const QString& text) {
    QTableWidget* view = form.QELFLG->view();
    view->setCurrentCell(row - 1, col - 1);
    const QModelIndex index = view->model()->index(row - 1, col - 1);
    view->edit(index);
    auto* edit = qobject_cast<QLineEdit*>(view->indexWidget(index));
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    Settle();
  }

  // Clicks the toolbar button with this tooltip and lets what it queued run.
  void ClickTool(const char* tip) {
    QuickClickTool(tip);
    Settle();
  }

  // Opens a menu of the menu bar with a click and chooses an item with the
  // arrow keys and Return, letting nothing queued run.
  void ChooseMenuItem(const char* menu, const char* item) {
    QMenuBar* bar = form.menuBar();
    for (QAction* m : bar->actions()) {
      if (m->text() != QString::fromUtf8(menu)) continue;
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(m).center());
      QMenu* popup = m->menu();
      ASSERT_TRUE(popup->isVisible());
      for (int i = 0; i < 20 && (!popup->activeAction() ||
                                 popup->activeAction()->text() != QString::fromUtf8(item));
           ++i)
        QTest::keyClick(popup, Qt::Key_Down);
      ASSERT_TRUE(popup->activeAction());
      QTest::keyClick(popup, Qt::Key_Return);
      return;
    }
    ADD_FAILURE() << "no menu " << menu;
  }
};

TEST_F(MainWindowTest, LoadsUntitledWithNoStation) {
  EXPECT_EQ(form.windowTitle().toStdString(), "Brelvisto Ver2.1 - 無題");
  EXPECT_EQ(form.QELFLG->TextMatrix(0, 1), " 測定年月日  (yyyy/mm/dd)");
  EXPECT_EQ(form.QELFLG->ColFormat(1), "#0");
  for (QPushButton* b : form.Opt_p) EXPECT_FALSE(b->isEnabled());
  EXPECT_EQ(form.AxisDaysText(), "500");
  EXPECT_EQ(form.AxisSettleText(), "1.2");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "KOSM_BRL.ORG"));
  EXPECT_EQ(form.ChartP1()->objectName(), "P1");
  EXPECT_EQ(form.ChartP2()->objectName(), "P2");
}

TEST_F(MainWindowTest, StationTypedAndFittedShowsItsResults) {
  session.data.StationCount = 1;
  session.data.Station[1].Name = "No.1";
  form.EnableStationButtons();
  EXPECT_TRUE(form.Opt_p[0]->isEnabled());
  EXPECT_FALSE(form.Opt_p[1]->isEnabled());
  QTest::mouseClick(form.Opt_p[0], Qt::LeftButton);
  Settle();
  EXPECT_EQ(session.CurStation, 1);
  EXPECT_EQ(form.QELFLG->ColFormat(1), "yyyy/mm/dd");

  // s = x / (10 + x) m on day x: beta 1 /m, alpha 10 days/m, Sf 1 m, R2 1.
  const char* rows[][2] = {
      {"2020/04/01", "0"}, {"2020/04/11", "0.5"}, {"2020/05/01", "0.75"}, {"2020/06/30", "0.9"}};
  for (int r = 0; r < 4; ++r) {
    Type(r + 1, 1, rows[r][0]);
    Type(r + 1, 2, rows[r][1]);
  }
  EXPECT_TRUE(answered.empty());
  EXPECT_EQ(session.data.Station[1].Count, 4);
  EXPECT_EQ(form.StatusText(), window::kHelpObservationTable);

  form.TS->setText("1");
  form.UpDown1->setValue(4);
  QTest::mouseClick(form.Command2, Qt::LeftButton);
  EXPECT_EQ(form.TE->text(), "4");
  QTest::mouseClick(form.Ccal, Qt::LeftButton);
  Settle();
  EXPECT_TRUE(answered.empty());
  EXPECT_EQ(form.ResultText(2), "       1.0000");
  EXPECT_EQ(form.ResultText(3), "      10.0000");
  EXPECT_EQ(form.ResultText(4), "       1.000 ");
  EXPECT_EQ(form.ResultText(7), "       1.0000");

  if (const char* out = std::getenv("BRELPRED_WINDOW_PNG")) form.grab().save(out);
}

TEST_F(MainWindowTest, SettlementBeforeItsDateIsRejected) {
  session.data.StationCount = 1;
  form.EnableStationButtons();
  QTest::mouseClick(form.Opt_p[0], Qt::LeftButton);
  Settle();
  Type(1, 2, "0.5");
  ASSERT_EQ(answered.size(), 1u);
  EXPECT_EQ(answered[0], std::string(window::kEnterValidDate) +
                             "。日付のない行には、ほかの値を入力できません。\n\n観測データ No.1 "
                             "沈下量(m)：「0.5」");
  EXPECT_EQ(form.QELFLG->TextMatrix(1, 2), "");
}

// A station with readings finer than the table shows them.
class ObservationTableTest : public MainWindowTest {
 protected:
  ObservationTableTest() {
    session.data.StationCount = 1;
    StationRec& s = session.data.Station[1];
    s.Count = 3;
    s.ObsDate = {0, 43922, 43932.25, 43952};  // 2020/04/01, 04/11 06:00, 05/01
    s.ObsSettle = {0, 0.0004, 0.123456, 0.2501};
    s.ObsNote = {"", "", "a", ""};
    s.ObsSW = {0, 0, 0, 0};
    form.EnableStationButtons();
    EXPECT_TRUE(test::Activate(form));
    QTest::mouseClick(form.Opt_p[0], Qt::LeftButton);
    Settle();
  }
};

// A settlement typed with a comma is refused where it is typed, naming the
// cell: the cell's editor is open again with the typing selected, the
// current cell stays, nothing reaches the station, and Escape gives the cell
// its reading back.
TEST_F(ObservationTableTest, ARefusedCellOpensAgainWithItsTyping) {
  test::TypeIntoCell(*form.QELFLG, 2, 2, "0,760");
  ASSERT_EQ(answered.size(), 1u);
  EXPECT_EQ(answered[0], common::TypedNumberProblem("0,760", common::TypedNumberFault::kComma) +
                             "\n\n観測データ No.2 沈下量(m)：「0,760」");
  QTableWidget& view = *form.QELFLG->view();
  auto* editor = qobject_cast<QLineEdit*>(view.indexWidget(view.model()->index(1, 1)));
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "0,760");
  EXPECT_EQ(editor->selectedText(), "0,760");
  EXPECT_EQ(form.QELFLG->Row(), 2);
  EXPECT_EQ(form.QELFLG->Col(), 2);
  EXPECT_EQ(session.data.Station[1].ObsSettle[2], 0.123456);
  test::PressKey(Qt::Key_Escape);
  test::SettleEvents();
  EXPECT_EQ(view.indexWidget(view.model()->index(1, 1)), nullptr);
  EXPECT_EQ(form.QELFLG->TextMatrix(2, 2), "0.123");
  // Mended: taken.
  test::TypeIntoCell(*form.QELFLG, 2, 2, "０．７６");
  EXPECT_EQ(session.data.Station[1].ObsSettle[2], 0.76);
  EXPECT_EQ(answered.size(), 1u);
}

TEST_F(ObservationTableTest, EditingOneCellKeepsEveryOtherReadingExact) {
  EXPECT_EQ(form.QELFLG->TextMatrix(2, 2), "0.123");
  test::TypeIntoCell(*form.QELFLG, 2, 3, "b");
  test::TypeIntoCell(*form.QELFLG, 3, 2, "0.3");
  EXPECT_TRUE(answered.empty());
  const StationRec& s = session.data.Station[1];
  EXPECT_EQ(s.Count, 3);
  EXPECT_EQ(s.ObsNote[2], "b");
  EXPECT_EQ(s.ObsSettle[1], 0.0004);
  EXPECT_EQ(s.ObsSettle[2], 0.123456);
  EXPECT_EQ(s.ObsSettle[3], 0.3);
  EXPECT_EQ(s.ObsDate[2], 43932.25);  // its time of day kept
}

TEST_F(ObservationTableTest, ASettlementRefusedInAnEmptyRowAddsNoRecord) {
  // Typed two rows below the readings, where no date is: refused.
  test::TypeIntoCell(*form.QELFLG, 5, 2, "0.5");
  ASSERT_EQ(answered.size(), 1u);
  EXPECT_EQ(answered[0], std::string(window::kEnterValidDate) +
                             "。日付のない行には、ほかの値を入力できません。\n\n観測データ No.5 "
                             "沈下量(m)：「0.5」");
  test::PressKey(Qt::Key_Escape);  // the refused typing, back in its editor, let go
  test::SettleEvents();
  EXPECT_EQ(form.QELFLG->TextMatrix(5, 2), "");
  EXPECT_EQ(form.QELFLG->LastDataRow(), 3);
  // The next edit copies three records, not five.
  test::TypeIntoCell(*form.QELFLG, 1, 3, "start");
  EXPECT_EQ(answered.size(), 1u);
  const StationRec& s = session.data.Station[1];
  EXPECT_EQ(s.Count, 3);
  EXPECT_EQ(s.ObsNote[1], "start");
  // A date typed there first makes it a reading.
  test::TypeIntoCell(*form.QELFLG, 4, 1, "2020/06/30");
  test::TypeIntoCell(*form.QELFLG, 4, 2, "0.4");
  EXPECT_EQ(s.Count, 4);
  EXPECT_EQ(s.ObsSettle[4], 0.4);
  EXPECT_EQ(answered.size(), 1u);
}

// An entry refused in a record gives its cell back what the record holds,
// with the exact number behind it: the table and the station stay in step,
// so the next edit copies the record as it was, and Save writes the date
// the table shows.
TEST_F(ObservationTableTest, AnEntryRefusedInARecordKeepsItsValue) {
  const std::filesystem::path saved = dir.path() / "saved.brl";
  platform::ScopedFileDialogAnswerer dialogs{
      [&](const platform::FileDialogRequest&) { return std::optional(saved.string()); }};
  const StationRec stored = session.data.Station[1];
  struct Case {
    const char* what;
    int row, col;
    const char* typed;
    std::string message;
    const char* shown;
  };
  const Case cases[] = {
      {"a date that is none", 2, 1, "abc",
       std::string(window::kEnterValidDate) +
           "\n\n観測データ No.2 測定年月日 (yyyy/mm/dd)：「abc」",
       "2020/04/11"},
      {"a day that does not exist", 3, 1, "2020/02/30",
       std::string(window::kEnterValidDate) +
           "\n\n観測データ No.3 測定年月日 (yyyy/mm/dd)：「2020/02/30」",
       "2020/05/01"},
      // Refused by the grid where it is typed: the cell open again with the
      // typing, which Escape gives up.
      {"a settlement that is no number", 2, 2, "abc",
       "「abc」は数値ではありません。数値だけを入力してください。\n\n"
       "観測データ No.2 沈下量(m)：「abc」",
       "0.123"},
  };
  for (const Case& c : cases) {
    answered.clear();
    test::TypeIntoCell(*form.QELFLG, c.row, c.col, c.typed);
    EXPECT_EQ(answered, (std::vector<std::string>{c.message})) << c.what;
    test::PressKey(Qt::Key_Escape);  // the refused typing, back in its editor, let go
    test::SettleEvents();
    EXPECT_EQ(form.QELFLG->TextMatrix(c.row, c.col), c.shown) << c.what;
  }
  answered.clear();
  test::TypeIntoCell(*form.QELFLG, 1, 3, "start");
  const StationRec& s = session.data.Station[1];
  EXPECT_EQ(s.ObsDate, stored.ObsDate);  // 04/11 with its time of day
  EXPECT_EQ(s.ObsSettle, stored.ObsSettle);
  ClickTool("上書き保存");
  EXPECT_TRUE(answered.empty());
  ProjectData read;
  ASSERT_FALSE(ReadDataFile(read, saved).has_value());
  EXPECT_EQ(read.Station[1].ObsDate[2], stored.ObsDate[2]);
  EXPECT_EQ(read.Station[1].ObsSettle[2], stored.ObsSettle[2]);
  EXPECT_EQ(read.Station[1].ObsNote[1], "start");

  // A settlement typed into a record whose date was emptied is refused
  // there, and the record keeps its settlement.
  test::EmptyCell(*form.QELFLG, 2, 1);
  ASSERT_TRUE(answered.empty());
  test::TypeIntoCell(*form.QELFLG, 2, 2, "0.7");
  EXPECT_EQ(
      answered,
      (std::vector<std::string>{std::string(window::kEnterValidDate) +
                                "。日付のない行には、ほかの値を入力できません。\n\n観測データ No.2 "
                                "沈下量(m)：「0.7」"}));
  EXPECT_EQ(form.QELFLG->TextMatrix(2, 2), "0.123");
  EXPECT_EQ(s.ObsSettle[2], stored.ObsSettle[2]);
}

// A remark the files cannot hold, typed and followed at once by a command:
// the table refuses it with its message, once, and the command stops there,
// as a dialog's OK stays open; the remark stays as it was.
TEST_F(ObservationTableTest, ARefusedRemarkStopsTheCommand) {
  const std::filesystem::path saved = dir.path() / "saved.brl";
  int dialogs_shown = 0;
  platform::ScopedFileDialogAnswerer dialogs{[&](const platform::FileDialogRequest&) {
    ++dialogs_shown;
    return std::optional(saved.string());
  }};
  session.data.StationCount = 2;
  form.EnableStationButtons();
  struct Case {
    const char* what;
    std::function<void()> command;
    std::function<void()> expect;
  };
  const Case cases[] = {
      {"station 2 button", [&] { QTest::mouseClick(form.Opt_p[1], Qt::LeftButton); },
       [&] {
         EXPECT_EQ(session.CurStation, 1);
         EXPECT_TRUE(form.Opt_p[0]->isChecked());
         EXPECT_FALSE(form.Opt_p[1]->isChecked());
         EXPECT_EQ(form.QELFLG->TextMatrix(3, 1), "2020/05/01");
       }},
      {"toolbar save", [&] { QuickClickTool("上書き保存"); },
       [&] {
         EXPECT_EQ(dialogs_shown, 0);
         EXPECT_FALSE(std::filesystem::exists(saved));
       }},
      {"menu save as", [&] { ChooseMenuItem("ファイル", "名前を付けて保存（&A）"); },
       [&] { EXPECT_EQ(dialogs_shown, 0); }},
      {"toolbar new", [&] { QuickClickTool("新規"); },
       [&] { EXPECT_EQ(session.data.StationCount, 2); }},
      {"toolbar open", [&] { QuickClickTool("開く"); }, [&] { EXPECT_EQ(dialogs_shown, 0); }},
      {"fit button", [&] { QTest::mouseClick(form.Ccal, Qt::LeftButton); }, [] {}},
      {"toolbar calculate", [&] { QuickClickTool("計算"); }, [] {}},
      {"toolbar print", [&] { QuickClickTool("印刷"); }, [] {}},
      {"arrow button", [&] { QTest::mouseClick(form.Command2, Qt::LeftButton); },
       [&] { EXPECT_EQ(form.TE->text(), "0"); }},
      {"close box", [&] { form.close(); }, [&] { EXPECT_TRUE(form.isVisible()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    answered.clear();
    form.UpDown1->setValue(3);
    test::TypeWithoutReturn(*form.QELFLG, 2, 3, "沈下😀");
    c.command();
    Settle();
    ASSERT_EQ(answered.size(), 1u) << answered.back();  // the refusal, and no other message
    EXPECT_NE(answered[0].find("(U+1F600)"), std::string::npos) << answered[0];
    EXPECT_EQ(form.QELFLG->TextMatrix(2, 3), "a");
    EXPECT_EQ(session.data.Station[1].ObsNote[2], "a");
    c.expect();
    if (qobject_cast<QMenu*>(QApplication::focusWidget()) || !form.isActiveWindow()) {
      QApplication::setActiveWindow(nullptr);
      ASSERT_TRUE(test::Activate(form));
    }
    // The refused cell is open again with the typing; Escape gives it up.
    Settle();
    if (QWidget* editor = form.QELFLG->view()->indexWidget(form.QELFLG->view()->currentIndex()))
      QTest::keyClick(editor, Qt::Key_Escape);
    Settle();
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "BR_PRD1.PDT"));
}

// Entries refused in rows 4 and 5 leave them empty; a date typed in row 6
// would have made them records on the zero date, and the fit would then
// only have said "予測計算で予期せぬエラー". It is refused, naming row 4,
// and readings typed in order are taken.
TEST_F(ObservationTableTest, RowsLeftEmptyNeverBecomeRecords) {
  // Each refused typing is let go with Escape, back in its editor.
  const auto escape = [] {
    test::PressKey(Qt::Key_Escape);
    test::SettleEvents();
  };
  test::TypeIntoCell(*form.QELFLG, 4, 2, "0.3");  // no date in its row
  escape();
  test::TypeIntoCell(*form.QELFLG, 5, 1, "2020/13/01");  // no such day
  escape();
  ASSERT_EQ(answered.size(), 2u);
  test::TypeIntoCell(*form.QELFLG, 6, 1, "2020/07/01");
  escape();
  ASSERT_EQ(answered.size(), 3u);
  EXPECT_EQ(answered[2], std::string(window::kFillRowsInOrder) +
                             "。No.4 が空いています。\n\n観測データ No.6 測定年月日 "
                             "(yyyy/mm/dd)：「2020/07/01」");
  EXPECT_EQ(form.QELFLG->TextMatrix(6, 1), "");
  EXPECT_EQ(form.QELFLG->LastDataRow(), 3);
  const StationRec& s = session.data.Station[1];
  EXPECT_EQ(s.Count, 3);

  test::TypeIntoCell(*form.QELFLG, 4, 1, "2020/06/30");
  test::TypeIntoCell(*form.QELFLG, 4, 2, "0.3");
  EXPECT_EQ(s.Count, 4);
  EXPECT_EQ(answered.size(), 3u);
}

// A record saved without a date (an older file, or a row inserted between
// readings and left empty): the fit names the station and the record.
TEST_F(MainWindowTest, AFitRefusalNamesTheStationAndTheRecord) {
  session.data.StationCount = 2;
  session.data.Station[1].Name = "A-1";
  StationRec& s = session.data.Station[2];
  s.Name = "B-2";
  s.Count = 3;
  s.ObsDate = {0, 43922, kZeroDate, 43952};
  s.ObsSettle = {0, 0.1, 0.2, 0.3};
  s.ObsNote = {"", "", "", ""};
  s.ObsSW = {0, 0, 0, 0};
  s.Sa = 1;
  s.SaEnd = 3;
  form.EnableStationButtons();
  QTest::mouseClick(form.Opt_p[1], Qt::LeftButton);
  Settle();
  QTest::mouseClick(form.Ccal, Qt::LeftButton);
  Settle();
  EXPECT_EQ(answered, (std::vector<std::string>{"観測所 2「B-2」\r\nNo2の日付が不正です"}));
  EXPECT_EQ(form.ResultText(2), "       0.0000");
}

// A project on file, opened through the toolbar: station 1 "A-1" with
// thirty readings on s = x / (10 + x) m, x = 0, 10, .. 290 days after
// 2020/04/01, and its window 1..30; station 2 with six readings and its
// window 1..6; station 3 with none, and no window chosen.
class SavedReadingsTest : public MainWindowTest {
 protected:
  static constexpr Date kFirstDay = 43922;  // 2020/04/01

  SavedReadingsTest() {
    ProjectData project;
    project.StationCount = 3;
    const int counts[] = {30, 6, 0};
    for (int i = 1; i <= 3; ++i) {
      StationRec& s = project.Station[i];
      s.Name = i == 1 ? "A-1" : i == 2 ? "B-2" : "C-3";
      s.Count = static_cast<std::int16_t>(counts[i - 1]);
      s.ObsDate = {kZeroDate};
      s.ObsSettle = {0};
      s.ObsNote = {""};
      s.ObsSW = {0};
      for (int j = 1; j <= s.Count; ++j) {
        s.ObsDate.push_back(Day(j));
        s.ObsSettle.push_back(Settlement(j));
        s.ObsNote.push_back("");
        s.ObsSW.push_back(0);
      }
      s.Sa = s.Count > 0 ? 1 : 0;
      s.SaEnd = s.Count;
    }
    EXPECT_TRUE(WriteProjectFile(project, file));
    EXPECT_TRUE(test::Activate(form));
    OpenTheFile();
    EXPECT_TRUE(answered.empty());
    EXPECT_EQ(session.CurStation, 1);
  }

  static Date Day(int record) { return kFirstDay + 10.0 * (record - 1); }
  static double Settlement(int record) {
    const double x = 10.0 * (record - 1);
    return x / (10 + x);
  }

  void OpenTheFile() {
    platform::ScopedFileDialogAnswerer dialogs{
        [&](const platform::FileDialogRequest&) { return std::optional(file.string()); }};
    ClickTool("開く");
  }

  ProjectData ReadBack() {
    ProjectData read;
    EXPECT_FALSE(ReadDataFile(read, file).has_value());
    return read;
  }

  void ClickFit() {
    QTest::mouseClick(form.Ccal, Qt::LeftButton);
    Settle();
  }

  const std::filesystem::path file = dir.path() / "site.brl";
};

// Ctrl+Insert on record 21 leaves an empty row and asks nothing. The fit
// and Save name it, once each, and the file keeps what it held; typed in,
// it is a reading, and the readings below keep theirs.
TEST_F(SavedReadingsTest, AnInsertedRowIsNoReadingUntilFilledIn) {
  const std::string bytes = *common::ReadFileBytes(file);
  test::ClickCell(*form.QELFLG, 21, 1);
  QTest::keyClick(test::KeyTarget(), Qt::Key_Insert, Qt::ControlModifier);
  Settle();
  EXPECT_TRUE(answered.empty());
  ASSERT_EQ(form.QELFLG->LastDataRow(), 31);
  EXPECT_EQ(form.QELFLG->TextMatrix(21, 1), "");
  EXPECT_EQ(form.QELFLG->TextMatrix(22, 1), "2020/10/18");

  ClickFit();
  EXPECT_EQ(answered, (std::vector<std::string>{"観測所 1「A-1」\r\nNo21の日付が不正です"}));
  EXPECT_EQ(form.ResultText(4), "       0.000 ");
  answered.clear();
  ClickTool("上書き保存");
  EXPECT_EQ(answered, (std::vector<std::string>{std::string(window::kUndatedRecordText) +
                                                "\r\n観測所 1「A-1」 No21"}));
  EXPECT_EQ(*common::ReadFileBytes(file), bytes);

  // 2020/10/13 lies between records 20 and 21, x = 195.
  answered.clear();
  test::TypeIntoCell(*form.QELFLG, 21, 1, "2020/10/13");
  test::TypeIntoCell(*form.QELFLG, 21, 2, "0.951");
  ClickFit();
  EXPECT_TRUE(answered.empty());
  EXPECT_EQ(session.data.Station[1].RegCount, 29);  // records 2..30 of the window 1..30
  ClickMenu(form, "ファイル", "上書き保存（&S）");
  EXPECT_TRUE(answered.empty());
  const ProjectData read = ReadBack();
  const StationRec& s = read.Station[1];
  ASSERT_EQ(s.Count, 31);
  EXPECT_EQ(s.ObsDate[21], kFirstDay + 195);
  EXPECT_EQ(s.ObsSettle[21], 0.951);
  for (int j = 22; j <= 31; ++j) {
    EXPECT_EQ(s.ObsDate[j], Day(j - 1)) << j;
    EXPECT_EQ(s.ObsSettle[j], Settlement(j - 1)) << j;
  }
}

// Delete over the four cells of record 21 empties them without a word; the
// emptied record is no reading for the fit nor for Save. Deleted with
// Ctrl+Delete, the records below move up with their rows.
TEST_F(SavedReadingsTest, ARecordEmptiedWithDeleteIsNoReading) {
  const std::string bytes = *common::ReadFileBytes(file);
  QTableWidget* view = form.QELFLG->view();
  test::ClickCell(*form.QELFLG, 21, 1);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                    view->visualRect(view->model()->index(20, 3)).center());
  test::PressKey(Qt::Key_Delete);
  Settle();
  EXPECT_TRUE(answered.empty());
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(form.QELFLG->TextMatrix(21, c), "") << c;
  EXPECT_EQ(session.data.Station[1].ObsDate[21], kZeroDate);

  ClickFit();
  EXPECT_EQ(answered, (std::vector<std::string>{"観測所 1「A-1」\r\nNo21の日付が不正です"}));
  answered.clear();
  ClickMenu(form, "ファイル", "上書き保存（&S）");
  EXPECT_EQ(answered, (std::vector<std::string>{std::string(window::kUndatedRecordText) +
                                                "\r\n観測所 1「A-1」 No21"}));
  EXPECT_EQ(*common::ReadFileBytes(file), bytes);

  answered.clear();
  test::ClickCell(*form.QELFLG, 21, 1);
  QTest::keyClick(test::KeyTarget(), Qt::Key_Delete, Qt::ControlModifier);
  Settle();
  ASSERT_EQ(form.QELFLG->LastDataRow(), 29);
  test::TypeIntoBox(*form.TE, "29");
  ClickFit();
  EXPECT_TRUE(answered.empty());
  EXPECT_GT(session.data.Station[1].RegCount, 0);
  ClickTool("上書き保存");
  EXPECT_TRUE(answered.empty());
  const ProjectData read = ReadBack();
  const StationRec& s = read.Station[1];
  ASSERT_EQ(s.Count, 29);
  EXPECT_EQ(s.SaEnd, 29);
  for (int j = 1; j <= 29; ++j) {
    const int was = j < 21 ? j : j + 1;
    EXPECT_EQ(s.ObsDate[j], Day(was)) << j;
    EXPECT_EQ(s.ObsSettle[j], Settlement(was)) << j;
  }
}

// Delete on record 2's settlement empties it: the record has no settlement
// now, not one of 0 m. The fit and Save name it and the file keeps what it
// held; typed in again, the reading is fitted and saved, and shows again
// when the file is opened.
TEST_F(SavedReadingsTest, AnEmptiedSettlementIsNoReading) {
  const std::string bytes = *common::ReadFileBytes(file);
  test::ClickCell(*form.QELFLG, 2, 2);
  test::PressKey(Qt::Key_Delete);
  Settle();
  EXPECT_TRUE(answered.empty());
  EXPECT_EQ(form.QELFLG->TextMatrix(2, 2), "");
  EXPECT_FALSE(HasSettlement(session.data.Station[1].ObsSettle[2]));

  ClickFit();
  EXPECT_EQ(answered,
            (std::vector<std::string>{"観測所 1「A-1」\r\nNo2の沈下量が入力されていません"}));
  EXPECT_EQ(form.ResultText(4), "       0.000 ");
  answered.clear();
  ClickTool("上書き保存");
  EXPECT_EQ(answered, (std::vector<std::string>{std::string(window::kNoSettlementRecordText) +
                                                "\r\n観測所 1「A-1」 No2"}));
  EXPECT_EQ(*common::ReadFileBytes(file), bytes);

  answered.clear();
  test::TypeIntoCell(*form.QELFLG, 2, 2, "0.51");
  ClickFit();
  EXPECT_TRUE(answered.empty());
  EXPECT_EQ(session.data.Station[1].RegCount, 29);
  ClickTool("上書き保存");
  EXPECT_TRUE(answered.empty());
  EXPECT_EQ(ReadBack().Station[1].ObsSettle[2], 0.51);
  ClickTool("新規");
  OpenTheFile();
  EXPECT_EQ(form.QELFLG->TextMatrix(2, 2), "0.510");
  EXPECT_TRUE(answered.empty());
}

// Whatever row the table was scrolled to, a station button, Open and New
// show row 1 with its date cell current; the first reading of a station
// without any goes into the row 1 the user sees.
TEST_F(SavedReadingsTest, StationsAndProjectsShowRow1) {
  QTableWidget* view = form.QELFLG->view();
  const auto row1_shown = [&] {
    const QRect cell = view->visualRect(view->model()->index(0, 0));
    return view->verticalScrollBar()->value() == 0 && form.QELFLG->Row() == 1 &&
           form.QELFLG->Col() == 1 && view->viewport()->rect().contains(cell.center());
  };
  struct Case {
    const char* what;
    std::function<void()> command;
  };
  const Case cases[] = {
      {"station 2", [&] { QTest::mouseClick(form.Opt_p[1], Qt::LeftButton); }},
      {"station 3, no readings", [&] { QTest::mouseClick(form.Opt_p[2], Qt::LeftButton); }},
      {"open", [&] { OpenTheFile(); }},
      {"new", [&] { ClickTool("新規"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTest::mouseClick(form.Opt_p[0], Qt::LeftButton);
    Settle();
    test::ClickCell(*form.QELFLG, 60, 2);
    Settle();
    ASSERT_GT(view->verticalScrollBar()->value(), 0);
    ASSERT_FALSE(row1_shown());
    c.command();
    Settle();
    EXPECT_TRUE(row1_shown());
    EXPECT_TRUE(answered.empty());
  }

  OpenTheFile();
  QTest::mouseClick(form.Opt_p[0], Qt::LeftButton);
  Settle();
  test::ClickCell(*form.QELFLG, 60, 2);
  QTest::mouseClick(form.Opt_p[2], Qt::LeftButton);
  Settle();
  // Clicked where row 1 shows, without scrolling.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                    view->visualRect(view->model()->index(0, 0)).center());
  test::TypeKeys("2020/04/01");
  test::PressKey(Qt::Key_Return);
  Settle();
  EXPECT_TRUE(answered.empty());
  EXPECT_EQ(session.data.Station[3].Count, 1);
  EXPECT_EQ(session.data.Station[3].ObsDate[1], kFirstDay);
}

// Headless there is no browser: the FAQ page and the update history said
// nothing when they could not be shown; now a message says why.
TEST_F(MainWindowTest, HelpPagesThatCannotBeShownSaySo) {
  state.FaqPageAddress = "https://faq.invalid/q";
  ASSERT_TRUE(common::WriteFileBytes(
      dir.path() / "Novabump.inf", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nhttps://history.invalid/h\r\n"));
  ClickMenu(form, "ヘルプ", "よくあるご質問(&Q)");
  ClickMenu(form, "ヘルプ", "更新履歴の確認(&R)");
  EXPECT_EQ(answered, (std::vector<std::string>{
                          std::string(shell::kNoBrowserText) + "\r\nhttps://faq.invalid/q",
                          std::string(shell::kNoBrowserText) + "\r\nhttps://history.invalid/h"}));
}

// The report viewer and the updater missing from the program folder, or
// there but not executable, really started from the toolbar and the help
// menu: the message names the program, the folder it was looked for in and
// why, and the window takes input again.
TEST_F(MainWindowTest, ProgramsThatCannotStartAreNamedWithTheirFolder) {
  const std::string folder = "\r\n探したフォルダ：" + dir.path().string() + "\r\n";
  ClickTool("印刷");
  ASSERT_TRUE(common::WriteFileBytes(dir.path() / "VIEWQEL2007", "#!/bin/sh\n"));
  ClickTool("印刷");
  ClickMenu(form, "ヘルプ", "最新バージョンの確認(&U)");
  EXPECT_EQ(answered,
            (std::vector<std::string>{"帳票ビューアを起動できません。\r\nプログラム：VIEWQEL2007" +
                                          folder + "プログラムのファイルがありません。",
                                      "帳票ビューアを起動できません。\r\nプログラム：VIEWQEL2007" +
                                          folder + "実行の権限がありません。",
                                      "更新プログラムを起動できません。\r\nプログラム：Novabump" +
                                          folder + "プログラムのファイルがありません。"}));
  EXPECT_TRUE(form.isEnabled());
}

// A settlement typed into the table, its editor still open, and then a
// command: the command takes the value as entered, as the window shows it.
TEST_F(ObservationTableTest, CommandsTakeTheValueStillBeingTyped) {
  const std::filesystem::path saved = dir.path() / "saved.brl";
  platform::ScopedFileDialogAnswerer dialogs{
      [&](const platform::FileDialogRequest&) { return std::optional(saved.string()); }};
  const auto saved_settlement = [&] {
    ProjectData read;
    EXPECT_FALSE(ReadDataFile(read, saved).has_value());
    return read.Station[1].ObsSettle[3];
  };
  struct Case {
    const char* what;
    std::function<void()> command;
    std::function<void()> expect;
  };
  session.data.StationCount = 2;
  form.EnableStationButtons();
  const Case cases[] = {
      {"station 2 button", [&] { QTest::mouseClick(form.Opt_p[1], Qt::LeftButton); },
       [&] { EXPECT_EQ(session.CurStation, 2); }},
      {"toolbar save", [&] { QuickClickTool("上書き保存"); },
       [&] { EXPECT_EQ(saved_settlement(), 0.3); }},
      {"menu save as", [&] { ChooseMenuItem("ファイル", "名前を付けて保存（&A）"); },
       [&] { EXPECT_EQ(saved_settlement(), 0.3); }},
      {"toolbar calculate", [&] { QuickClickTool("計算"); }, [] {}},
      {"toolbar print", [&] { QuickClickTool("印刷"); }, [] {}},
      {"close box asks", [&] { form.close(); },
       [&] {
         EXPECT_TRUE(form.isVisible());
         ASSERT_FALSE(answered.empty());
         EXPECT_EQ(answered.back(), window::kClosingText);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(saved);
    answered.clear();
    // Saved as it stands, so that only the typing makes the close ask.
    form.Project().WriteSnapshot("ORG");
    test::TypeWithoutReturn(*form.QELFLG, 3, 2, "0.3");
    c.command();
    // Taken into the station before the command acted, not later.
    EXPECT_EQ(session.data.Station[1].ObsSettle[3], 0.3);
    c.expect();
    Settle();
    // The offscreen platform leaves the keyboard focus on a menu closed by
    // its item; a desktop gives it back to the window.
    if (qobject_cast<QMenu*>(QApplication::focusWidget())) {
      QApplication::setActiveWindow(nullptr);
      ASSERT_TRUE(test::Activate(form));
    }
    // The next case types its value again into station 1 as it was.
    QTest::mouseClick(form.Opt_p[0], Qt::LeftButton);
    Settle();
    test::TypeIntoCell(*form.QELFLG, 3, 2, "0.2501");
    Settle();
  }
}

// A project is open; opening a file that cannot be read shows why and leaves
// the window as it was; Save then writes the open project to its own file,
// so neither file changes.
TEST_F(MainWindowTest, FailedOpenLeavesTheOpenProjectAndItsFile) {
  ProjectData project;
  project.JobName = "現場A";
  project.StationCount = 1;
  StationRec& s = project.Station[1];
  s.Name = "No.1";
  s.Count = 2;
  s.ObsDate = {0, *MakeDate({2023, 4, 1}), *MakeDate({2023, 5, 1})};
  s.ObsSettle = {0, 0, 0.25};
  s.ObsNote = {"", "", ""};
  s.ObsSW = {0, 0, 0};
  s.Sa = 1;
  s.SaEnd = 2;
  const std::filesystem::path first = dir.path() / "first.brl";
  ASSERT_TRUE(WriteProjectFile(project, first));
  const std::string first_bytes = *common::ReadFileBytes(first);
  const std::filesystem::path damaged = dir.path() / "damaged.brl";
  const std::string damaged_bytes = "\"FileVer\",1\r\n\"業務名称\",";  // ends early
  ASSERT_TRUE(common::WriteFileBytes(damaged, damaged_bytes));

  std::filesystem::path chosen = first;
  platform::ScopedFileDialogAnswerer dialogs{
      [&](const platform::FileDialogRequest&) { return std::optional(chosen.string()); }};
  ClickTool("開く");
  ASSERT_TRUE(answered.empty());
  const QString caption = form.windowTitle();
  ASSERT_EQ(caption.toStdString(), "Brelvisto Ver2.1 - first");
  ASSERT_EQ(form.QELFLG->TextMatrix(2, 1), "2023/05/01");
  const auto recent = [this] {
    return settings.GetSetting("Brel_SUB", "Recent Files", "RecentFile1", "") + "|" +
           settings.GetSetting("Brel_SUB", "Recent Files", "RecentFile2", "");
  };
  ASSERT_EQ(recent(), first.string() + "|");

  chosen = damaged;
  ClickTool("開く");
  ASSERT_EQ(answered.size(), 1u);
  EXPECT_EQ(answered[0].rfind(window::kReadFailedText, 0), 0u);
  EXPECT_EQ(form.windowTitle(), caption);
  EXPECT_EQ(form.Label2->text().toStdString(), "現場A");
  EXPECT_EQ(form.QELFLG->LastDataRow(), 2);
  EXPECT_EQ(form.QELFLG->TextMatrix(2, 1), "2023/05/01");
  EXPECT_EQ(form.QELFLG->TextMatrix(2, 2), "0.250");
  EXPECT_EQ(form.TE->text(), "2");
  EXPECT_EQ(recent(), first.string() + "|");

  ClickTool("上書き保存");
  EXPECT_EQ(answered.size(), 1u);
  EXPECT_EQ(*common::ReadFileBytes(first), first_bytes);
  EXPECT_EQ(*common::ReadFileBytes(damaged), damaged_bytes);
  form.close();  // nothing changed since the open: no question
  EXPECT_EQ(answered.size(), 1u);
}

// Save As "proj.brl" through the menu in a folder holding "PROJ.BRL",
// another project: "proj.brl" is made and "PROJ.BRL" stays byte for byte.
// Then Save onto the project made write-protected says so and leaves it as
// it was, and a project opened through a link is saved into the file the
// link points to.
TEST_F(MainWindowTest, SavesGoToTheChosenFileAndNeverOverAnother) {
  ProjectData other;
  other.JobName = "別の現場";
  const std::filesystem::path other_file = dir.path() / "PROJ.BRL";
  ASSERT_TRUE(WriteProjectFile(other, other_file));
  const std::string other_bytes = *common::ReadFileBytes(other_file);

  std::filesystem::path chosen = dir.path() / "proj.brl";
  platform::ScopedFileDialogAnswerer dialogs{
      [&](const platform::FileDialogRequest&) { return std::optional(chosen.string()); }};
  ChooseMenuItem("ファイル", "名前を付けて保存（&A）");
  Settle();
  EXPECT_TRUE(answered.empty());
  EXPECT_EQ(*common::ReadFileBytes(other_file), other_bytes);
  ASSERT_TRUE(std::filesystem::exists(chosen));
  EXPECT_EQ(form.windowTitle().toStdString(), "Brelvisto Ver2.1 - proj");
  EXPECT_EQ(settings.GetSetting("Brel_SUB", "Recent Files", "RecentFile1", ""), chosen.string());

  // Write-protected: refused with a message, the file as it was, still 0444.
  const std::string saved = *common::ReadFileBytes(chosen);
  std::filesystem::permissions(chosen, std::filesystem::perms(0444));
  session.data.LeaveDays = 100;
  ClickTool("上書き保存");
  EXPECT_EQ(answered, (std::vector<std::string>{std::string(window::kWriteFailedText) + "\r\n" +
                                                chosen.string() +
                                                "\r\n書き込みの権限がありません。"
                                                "元のファイルはそのままです。"}));
  EXPECT_EQ(*common::ReadFileBytes(chosen), saved);
  EXPECT_EQ(std::filesystem::status(chosen).permissions(), std::filesystem::perms(0444));

  // Opened through a link: saved into the file it points to.
  std::filesystem::permissions(chosen, std::filesystem::perms(0644));
  const std::filesystem::path link = dir.path() / "link.brl";
  std::filesystem::create_symlink(chosen, link);
  answered.clear();
  chosen = link;
  ChooseMenuItem("ファイル", "名前を付けて保存（&A）");
  Settle();
  EXPECT_TRUE(answered.empty());
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  ProjectData read;
  ASSERT_FALSE(ReadDataFile(read, dir.path() / "proj.brl").has_value());
  EXPECT_EQ(read.LeaveDays, 100);
}

// The help of each control shows while the mouse moves over it; the free
// surface of the window and of the result panel clears the panel; the
// labels leave it as it was.
TEST_F(MainWindowTest, StatusHelpFollowsTheMouse) {
  session.data.StationCount = 1;
  form.EnableStationButtons();
  struct Case {
    QWidget* control;
    QPoint at;  // in the control; (-1, -1): its centre
    const char* help;
  };
  const QPoint centre(-1, -1);
  const Case cases[] = {
      {form.Ccal, centre, window::kHelpCcal},
      {form.cmd_op, centre, window::kHelpCmdOp},
      {form.Command1, centre, window::kHelpCommand1},
      {form.Command2, centre, window::kHelpCommand2},
      {form.Opt_p[0], centre, window::kHelpStationButton},
      {form.UpDown1, QPoint(4, 4), window::kHelpUpDown},
      {form.UpDown1, QPoint(form.UpDown1->width() - 4, 4), window::kHelpUpDown},
      {form.ChartP1(), QPoint(form.ChartP1()->width() / 2, form.ChartP1()->height() - 20),
       window::kHelpP1},
      {form.ChartP2(), centre, window::kHelpP2},
      {form.Fra1, QPoint(form.Fra1->width() - 3, form.Fra1->height() - 3), " "},
      {form.centralWidget(), QPoint(form.centralWidget()->width() - 3, form.Label1->y() + 2), " "},
      {form.Lbl.at(0), centre, nullptr},
      {form.Label1, centre, nullptr},
  };
  for (const Case& c : cases) {
    form.stv_panel1->setText("before");
    const QPoint at = c.at == centre ? c.control->rect().center() : c.at;
    QTest::mouseMove(c.control, at);
    Settle();
    const std::string expected = c.help ? c.help : "before";
    EXPECT_EQ(form.StatusText(), expected)
        << c.control->metaObject()->className() << " " << c.control->objectName().toStdString();
  }
}

TEST_F(MainWindowTest, CalculateNamesTheStationItRefuses) {
  session.data.StationCount = 2;
  for (int i : {1, 2}) {
    StationRec& s = session.data.Station[i];
    s.Name = i == 1 ? "測点A" : "測点B";
    s.Count = 3;
    s.ObsDate = {0, *MakeDate({2023, 4, 1}), *MakeDate({2023, 5, 1}), *MakeDate({2023, 6, 1})};
    s.ObsSettle = {0, 0, 0.2, 0.3};
    s.ObsNote = {"", "", "", ""};
    s.ObsSW = {0, 0, 0, 0};
    s.Sa = 1;
    s.SaEnd = i == 1 ? 3 : 7;
  }
  form.EnableStationButtons();
  QTest::mouseClick(form.Opt_p[0], Qt::LeftButton);
  Settle();
  ClickTool("計算");
  ASSERT_EQ(answered.size(), 1u);
  EXPECT_EQ(answered[0],
            "観測所 2「測点B」\r\nSa'が不正です。Sa'（7）が大きすぎます。記録の数（3）以下にして"
            "ください。");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "BR_PRD1.PDT"));
}

TEST_F(MainWindowTest, ClosingAfterAChangeAsks) {
  session.data.JobName = "changed";
  form.close();
  ASSERT_EQ(answered.size(), 1u);
  EXPECT_EQ(answered[0], window::kClosingText);
}

}  // namespace
}  // namespace brelpred::window::qt

#include "brelpred/window/qt/options_dialog.h"
#include "brelpred/window/qt/station_list_dialog.h"
#include "brelpred/window/station_list.h"

namespace brelpred::window::qt {
namespace {

TEST(Dialog1, ShowsTheDefaultsAndStoresOnOkOnly) {
  test::QtApp();
  ProjectData data;
  {
    Dialog1 dialog(data, nullptr);
    EXPECT_EQ(dialog.T2->text().toStdString(), "95");
    EXPECT_EQ(dialog.T1[0]->text().toStdString(), "365");
    EXPECT_EQ(dialog.T1[1]->text().toStdString(), "0.200");
    EXPECT_EQ(dialog.T1[2]->text().toStdString(), "90");
    EXPECT_TRUE(dialog.O2[3]->isChecked());
    EXPECT_TRUE(dialog.O3[0]->isChecked());
    dialog.T1[0]->setText("100");
    dialog.O2[0]->setChecked(true);
    dialog.CancelButton_Click();
  }
  EXPECT_EQ(data.LeaveDays, 365);
  EXPECT_EQ(data.SettleOption, kSettleNone);
  Dialog1 dialog(data, nullptr);
  dialog.T1[1]->setText("");  // an empty box reads 0
  dialog.O2[2]->setChecked(true);
  dialog.O3[1]->setChecked(true);
  dialog.OKButton_Click();
  EXPECT_EQ(data.ResidualSettle, 0);
  EXPECT_EQ(data.SettleOption, kSettleResidual);
  EXPECT_EQ(data.TimeAxisMode, 1);
}

TEST(F1, ListsTwentyStationsAndStoresNamesOnOk) {
  test::QtApp();
  ProjectData data;
  data.JobName = "業務";
  data.StationCount = 20;
  for (int i = 1; i <= 20; ++i) data.Station[i].Name = "S" + std::to_string(i);
  F1 list(data);
  EXPECT_EQ(list.Text1->text().toStdString(), "業務");
  EXPECT_EQ(list.QELFLG->LastDataRow(), 20);
  EXPECT_EQ(list.QELFLG->TextMatrix(20, 0), "20");
  EXPECT_EQ(list.QELFLG->TextMatrix(20, 1), "S20");
  list.QELFLG->SetTextMatrix(1, 1, "A");
  list.Text1->setText("新");
  list.Command1_Click();
  EXPECT_TRUE(list.stored);
  EXPECT_EQ(list.first_name, "A");
  EXPECT_EQ(data.JobName, "新");
  EXPECT_EQ(data.Station[1].Name, "A");
  EXPECT_EQ(data.StationCount, 20);
}

// Ctrl+Insert on station 5: with 19 stations a row is inserted, with 20 the
// list has no room and says so.
TEST(F1, InsertingBeyondTwentyStationsSaysWhy) {
  test::QtApp();
  std::vector<std::string> answered;
  platform::ScopedMessageAnswerer answerer{[&](const ports::Message& m) {
    answered.push_back(m.text);
    return ports::MessageAnswer::Ok;
  }};
  for (int count : {19, 20}) {
    answered.clear();
    ProjectData data;
    data.StationCount = static_cast<std::int16_t>(count);
    for (int i = 1; i <= count; ++i) data.Station[i].Name = "S" + std::to_string(i);
    F1 list(data);
    list.show();
    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    QTableWidget* view = list.QELFLG->view();
    view->setFocus();
    view->setCurrentCell(4, 0);
    QTest::keyClick(view, Qt::Key_Insert, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(data.StationCount, 20) << count;
    EXPECT_EQ(list.QELFLG->LastDataRow(), 20) << count;
    if (count == 19) {
      EXPECT_TRUE(answered.empty());
      EXPECT_EQ(data.Station[6].Name, "S5");  // moved down by the new row
    } else {
      ASSERT_EQ(answered.size(), 1u);
      EXPECT_EQ(answered[0], window::kStationListFullText);
      EXPECT_EQ(data.Station[5].Name, "S5");
    }
  }
}

}  // namespace
}  // namespace brelpred::window::qt
