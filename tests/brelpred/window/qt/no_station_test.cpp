// While the prediction window shows no station (at start-up, after 新規,
// after opening a project without stations, after the station list deleted
// every station) no reading has a record to go to: the table and the
// window boxes are greyed with a word over the table saying what to do,
// nothing a user types there reaches the file, and the fit says why it
// does nothing. The saved file is the judge.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "brelpred/core/data_file.h"
#include "brelpred/window/no_station.h"
#include "brelpred/window/qt/station_list_dialog.h"
#include "common/cp932.h"
#include "common/line_file.h"
#include "platform/file_dialog.h"
#include "platform/qel_grid.h"
#include "tests/brelpred/window/qt/loaded_window.h"
#include "tests/support/grid_user.h"

namespace brelpred::window::qt {
namespace {

constexpr Date kFirstDay = 43922;  // 2020/04/01

// Two stations of three readings each, on 2020/04/01, 04/11 and 05/01, the
// window 1..3.
ProjectData TwoStations() {
  ProjectData project;
  project.JobName = "現場";
  project.StationCount = 2;
  for (int i = 1; i <= 2; ++i) {
    StationRec& s = project.Station[i];
    s.Name = "P-" + std::to_string(i);
    s.Count = 3;
    s.ObsDate = {kZeroDate, kFirstDay, kFirstDay + 10, kFirstDay + 30};
    s.ObsSettle = {0, 0.1, 0.5, 0.75};
    s.ObsNote = {"", "", "", ""};
    s.ObsSW = {0, 0, 0, 0};
    s.Sa = 1;
    s.SaEnd = 3;
  }
  return project;
}

// How the window came to show no station.
enum class Situation { kStartUp, kNew, kOpenedWithoutStations, kListDeletedEvery };

const char* Name(Situation s) {
  switch (s) {
    case Situation::kStartUp:
      return "StartUp";
    case Situation::kNew:
      return "New";
    case Situation::kOpenedWithoutStations:
      return "OpenedWithoutStations";
    case Situation::kListDeletedEvery:
      return "ListDeletedEveryStation";
  }
  return "";
}

class NoStationWindow : protected LoadedWindow {
 protected:
  NoStationWindow() {
    EXPECT_TRUE(WriteProjectFile(TwoStations(), stations));
    ProjectData empty;
    empty.JobName = "空";
    EXPECT_TRUE(WriteProjectFile(empty, no_stations));
    EXPECT_TRUE(test::Activate(form));
  }

  void ClickTool(const char* tip) {
    QuickClickTool(tip);
    test::SettleEvents();
  }

  void Open(const std::filesystem::path& path) {
    chosen = path;
    ClickTool("開く");
  }

  // Brings the window to show no station as the situation does, from a
  // station shown with its readings where it can.
  void Reach(Situation situation) {
    if (situation == Situation::kStartUp) return;
    Open(stations);
    ASSERT_EQ(session.CurStation, 1);
    ASSERT_EQ(form.QELFLG->LastDataRow(), 3);
    // What the user typed last went into the table.
    test::ClickCell(*form.QELFLG, 2, 3);
    switch (situation) {
      case Situation::kNew:
        ClickTool("新規");
        break;
      case Situation::kOpenedWithoutStations:
        Open(no_stations);
        break;
      case Situation::kListDeletedEvery: {
        bool driven = false;
        WhenStationListOpens([&](F1& list) {
          test::SelectRows(*list.QELFLG, 1, 2);
          QTest::keyClick(test::KeyTarget(), Qt::Key_Delete, Qt::ControlModifier);
          test::SettleEvents();
          EXPECT_EQ(list.QELFLG->LastDataRow(), 0);
          QTest::mouseClick(list.Command1, Qt::LeftButton);
          driven = true;
        });
        QTest::mouseClick(form.cmd_ks, Qt::LeftButton);
        test::SettleEvents();
        ASSERT_TRUE(driven);
        ASSERT_TRUE(test::Activate(form));  // as the desktop does when the list closes
        break;
      }
      default:
        break;
    }
    EXPECT_TRUE(answered.empty());
  }

  // A newcomer's first step: readings typed into the empty table, Sa and
  // Sa' clicked.
  void TryToType() {
    test::ClickCell(*form.QELFLG, 1, 1);
    test::TypeKeys("2020/04/01");
    test::PressKey(Qt::Key_Return);
    test::SettleEvents();
    test::ClickCell(*form.QELFLG, 1, 2);
    test::TypeKeys("0.125");
    test::PressKey(Qt::Key_Return);
    test::SettleEvents();
    for (QLineEdit* box : {form.TS, form.TE}) {
      QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
      test::TypeKeys("3");
      test::SettleEvents();
    }
  }

  static std::string Bytes(const std::filesystem::path& path) {
    return common::ReadFileBytes(path).value_or("(none)");
  }

  const std::filesystem::path stations = dir.path() / "stations.brl";
  const std::filesystem::path no_stations = dir.path() / "none.brl";
  std::filesystem::path chosen;
  platform::ScopedFileDialogAnswerer dialogs{
      [this](const platform::FileDialogRequest&) { return std::optional(chosen.string()); }};
};

class NoStationTest : public ::testing::TestWithParam<Situation>, protected NoStationWindow {};
class NoStationPanelTest : public ::testing::Test, protected NoStationWindow {};

TEST_P(NoStationTest, NothingTypedWhereNoStationIsShownIsKept) {
  Reach(GetParam());
  ASSERT_EQ(session.CurStation, 0);
  ASSERT_EQ(session.data.StationCount, 0);

  // Greyed, with the word over the table: whole, not clipped, at the
  // start size.
  ASSERT_EQ(form.size(), QSize(800, 600));
  EXPECT_FALSE(form.QELFLG->isEnabled());
  for (QWidget* input : std::initializer_list<QWidget*>{form.TS, form.TE, form.Command1,
                                                        form.Command2, form.UpDown1})
    EXPECT_FALSE(input->isEnabled()) << input->objectName().toStdString();
  const QLabel& word = *form.table_word;
  EXPECT_TRUE(word.isVisible());
  EXPECT_EQ(word.text().toStdString(), kNoStationsWord);
  const QRect viewport = form.QELFLG->view()->viewport()->rect();
  EXPECT_TRUE(viewport.contains(word.geometry())) << word.geometry().height();
  EXPECT_GE(word.height(), word.heightForWidth(word.width()));
  EXPECT_GT(word.width(), viewport.width() / 2);

  // The keyboard is at the button the word names.
  EXPECT_EQ(QApplication::focusWidget(), form.cmd_ks);
  TryToType();
  EXPECT_TRUE(answered.empty());
  EXPECT_EQ(form.QELFLG->LastDataRow(), 0);
  EXPECT_EQ(form.QELFLG->TextMatrix(1, 1), "");
  EXPECT_EQ(form.QELFLG->TextMatrix(1, 2), "");
  EXPECT_EQ(form.TS->text(), "0");
  EXPECT_EQ(form.TE->text(), "0");
  // Nor did the keys land in a box of the chart.
  EXPECT_EQ(form.AxisDaysText(), "500");
  EXPECT_EQ(form.AxisSettleText(), "1.2");
  const StationRec& none = session.data.Station[0];
  EXPECT_EQ(none.Count, 0);
  EXPECT_EQ(none.Sa, 0);
  EXPECT_EQ(none.SaEnd, 0);

  // Saved, the file holds no station and nothing typed.
  chosen = dir.path() / "saved.brl";
  ClickMenu(form, "ファイル", "名前を付けて保存（&A）");
  EXPECT_TRUE(answered.empty());
  const std::string saved = Bytes(chosen);
  EXPECT_NE(saved.find(common::ToCp932("\"測定箇所数\",0\r\n")), std::string::npos) << saved;
  EXPECT_EQ(saved.find("2020"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("0.125"), std::string::npos) << saved;
  ProjectData back;
  ASSERT_FALSE(ReadDataFile(back, chosen).has_value());
  EXPECT_EQ(back.StationCount, 0);

  // Nothing was changed, so nothing is asked.
  form.close();
  EXPECT_TRUE(answered.empty());
  EXPECT_FALSE(form.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Situations, NoStationTest,
                         ::testing::Values(Situation::kStartUp, Situation::kNew,
                                           Situation::kOpenedWithoutStations,
                                           Situation::kListDeletedEvery),
                         [](const auto& info) { return std::string(Name(info.param)); });

// A station registered with the list takes readings at once: the word goes
// and the table, the boxes, the "→" buttons and the up-down box take
// typing again.
TEST_P(NoStationTest, AStationRegisteredTakesReadings) {
  Reach(GetParam());
  WhenStationListOpens([&](F1& list) {
    test::TypeIntoCell(*list.QELFLG, 1, 1, "A-1");
    QTest::mouseClick(list.Command1, Qt::LeftButton);
  });
  QTest::mouseClick(form.cmd_ks, Qt::LeftButton);
  test::SettleEvents();
  ASSERT_TRUE(test::Activate(form));
  ASSERT_EQ(session.CurStation, 1);
  EXPECT_FALSE(form.table_word->isVisible());
  for (QWidget* input : std::initializer_list<QWidget*>{form.QELFLG, form.TS, form.TE,
                                                        form.Command1, form.Command2, form.UpDown1})
    EXPECT_TRUE(input->isEnabled()) << input->objectName().toStdString();
  test::TypeIntoCell(*form.QELFLG, 1, 1, "2020/04/01");
  test::TypeIntoCell(*form.QELFLG, 1, 2, "0.125");
  EXPECT_TRUE(answered.empty());
  ASSERT_EQ(session.data.Station[1].Count, 1);
  EXPECT_EQ(session.data.Station[1].ObsSettle[1], 0.125);
}

// The station list deleting every station empties the table and the whole
// panel: no reading, window or result of the station that was shown stays.
TEST_F(NoStationPanelTest, DeletingEveryStationEmptiesTheTableAndThePanel) {
  Open(stations);
  QTest::mouseClick(form.Ccal, Qt::LeftButton);
  test::SettleEvents();
  ASSERT_NE(form.ResultText(2), " ");
  Reach(Situation::kListDeletedEvery);
  EXPECT_EQ(form.QELFLG->LastDataRow(), 0);
  for (int col = 1; col <= 4; ++col) EXPECT_EQ(form.QELFLG->TextMatrix(1, col), "") << col;
  EXPECT_EQ(form.Label1->text(), "");
  EXPECT_EQ(form.TS->text(), "0");
  EXPECT_EQ(form.TE->text(), "0");
  for (int i : {2, 3, 4, 7}) EXPECT_EQ(form.ResultText(i), " ") << i;
  for (QAbstractButton* b : form.Opt_p) {
    EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(b->isChecked());
  }
  EXPECT_FALSE(form.QELFLG->isEnabled());
  EXPECT_TRUE(form.table_word->isVisible());
}

// 沈下予測グラフ更新 and 計算 with no station say why nothing is fitted and
// what to do.
TEST_F(NoStationPanelTest, TheFitWithNoStationSaysWhatToDo) {
  QTest::mouseClick(form.Ccal, Qt::LeftButton);
  test::SettleEvents();
  ClickTool("計算");
  EXPECT_EQ(answered, (std::vector<std::string>{kNoStationsToFitText, kNoStationsToFitText}));
  EXPECT_EQ(form.ResultText(2), " ");
}

}  // namespace
}  // namespace brelpred::window::qt
