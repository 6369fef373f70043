// Numbers typed into the prediction window through real keys: each box and
// cell takes a text that is wholly a number it has a meaning for, and
// refuses anything else by name where it is typed, keeping the typing
// (the box focused, the cell's editor open again, the text selected) and
// storing nothing. A station switch hands the keys to the table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <string>

#include "brelpred/core/ole_date.h"
#include "brelpred/window/qt/options_dialog.h"
#include "tests/brelpred/window/qt/loaded_window.h"
#include "tests/support/grid_user.h"

namespace brelpred::window::qt {
namespace {

constexpr Date kApril1 = 43922;  // 2020/04/01

// Two stations; station 1 has three readings from 2020/04/01.
class TypedNumbersTest : public ::testing::Test, protected LoadedWindow {
 protected:
  TypedNumbersTest() {
    session.data.StationCount = 2;
    StationRec& s = session.data.Station[1];
    s.Count = 3;
    s.ObsDate = {0, kApril1, kApril1 + 10, kApril1 + 30};
    s.ObsSettle = {0, 0.1, 0.5, 0.75};
    s.ObsNote = {"", "", "", ""};
    s.ObsSW = {0, 0, 0, 0};
    form.EnableStationButtons();
    EXPECT_TRUE(test::Activate(form));
    QTest::mouseClick(form.Opt_p[0], Qt::LeftButton);
    test::SettleEvents();
  }

  // The open cell editor of the table, if any.
  QLineEdit* CellEditor() const { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
};

// One row per kind of cell: the text typed, and whether it is refused.
TEST_F(TypedNumbersTest, ObservationCellsTakeOnlyWhatTheyMean) {
  struct Case {
    int col;
    const char* typed;
    bool refused;
    std::function<void(const StationRec&)> stored;  // for an accepted text
  };
  const Case cases[] = {
      {2, "0,760", true, {}},
      {2, "12abc", true, {}},
      {2, "1 2 3", true, {}},
      {2, "1.5m", true, {}},
      {2, "-", true, {}},
      {2, "０．７６", false, [](const StationRec& s) { EXPECT_EQ(s.ObsSettle[2], 0.76); }},
      {2, " 0.55 ", false, [](const StationRec& s) { EXPECT_EQ(s.ObsSettle[2], 0.55); }},
      {4, "1,5", true, {}},
      {4, "12abc", true, {}},
      {4, "2", true, {}},
      {4, "１", false, [](const StationRec& s) { EXPECT_EQ(s.ObsSW[2], 1); }},
      {4, "0", false, [](const StationRec& s) { EXPECT_EQ(s.ObsSW[2], 0); }},
      {1, "224/5/16", true, {}},
      {1, "2020/4/12", false, [](const StationRec& s) { EXPECT_EQ(s.ObsDate[2], kApril1 + 11); }},
  };
  const StationRec& s = session.data.Station[1];
  for (const Case& c : cases) {
    answered.clear();
    const StationRec before = s;
    const std::string shown = form.QELFLG->TextMatrix(2, c.col);
    test::TypeIntoCell(*form.QELFLG, 2, c.col, QString::fromUtf8(c.typed));
    if (!c.refused) {
      EXPECT_TRUE(answered.empty()) << c.typed;
      c.stored(s);
      continue;
    }
    ASSERT_EQ(answered.size(), 1u) << c.typed;
    EXPECT_NE(answered[0].find(std::string("「") + c.typed + "」"), std::string::npos)
        << answered[0];
    EXPECT_NE(answered[0].find("No.2"), std::string::npos) << answered[0];
    // Nothing stored; the cell's editor is open again on the cell with the
    // typing selected.
    EXPECT_EQ(s.ObsSettle, before.ObsSettle) << c.typed;
    EXPECT_EQ(s.ObsSW, before.ObsSW) << c.typed;
    EXPECT_EQ(s.ObsDate, before.ObsDate) << c.typed;
    EXPECT_EQ(form.QELFLG->Row(), 2) << c.typed;
    EXPECT_EQ(form.QELFLG->Col(), c.col) << c.typed;
    QLineEdit* editor = CellEditor();
    ASSERT_NE(editor, nullptr) << c.typed;
    EXPECT_EQ(editor->text().toStdString(), c.typed);
    EXPECT_EQ(editor->selectedText().toStdString(), c.typed);
    // Escape leaves the cell as the station holds it.
    test::PressKey(Qt::Key_Escape);
    test::SettleEvents();
    EXPECT_EQ(form.QELFLG->TextMatrix(2, c.col), shown) << c.typed;
  }
}

// A refused settlement mended in its reopened editor is stored.
TEST_F(TypedNumbersTest, ARefusedCellIsMendedWhereItWasTyped) {
  test::TypeIntoCell(*form.QELFLG, 2, 2, "0,760");
  ASSERT_EQ(answered.size(), 1u);
  test::TypeKeys("0.760");
  test::PressKey(Qt::Key_Return);
  test::SettleEvents();
  EXPECT_EQ(answered.size(), 1u);
  EXPECT_EQ(session.data.Station[1].ObsSettle[2], 0.76);
  EXPECT_EQ(form.QELFLG->TextMatrix(2, 2), "0.760");
}

// A date not after the one above is asked about: Cancel takes it back into
// its editor, OK keeps it.
TEST_F(TypedNumbersTest, ADateOutOfOrderIsAWarningTheUserMayAccept) {
  const StationRec& s = session.data.Station[1];
  std::vector<std::string> asked;
  ports::MessageAnswer answer = ports::MessageAnswer::Cancel;
  platform::ScopedMessageAnswerer ask{[&](const ports::Message& m) {
    asked.push_back(m.text);
    return answer;
  }};
  test::TypeIntoCell(*form.QELFLG, 3, 1, "2019/5/1");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].find("No.3 の日付 2019/05/01 は、上の No.2 の日付 2020/04/11 より後ではあり"
                          "ません。"),
            std::string::npos)
      << asked[0];
  EXPECT_EQ(s.ObsDate[3], kApril1 + 30);
  ASSERT_NE(CellEditor(), nullptr);
  EXPECT_EQ(CellEditor()->text(), "2019/5/1");
  answer = ports::MessageAnswer::Ok;
  test::PressKey(Qt::Key_Return);
  test::SettleEvents();
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(s.ObsDate[3], kApril1 - 336);  // 2019/05/01
}

// After a station switch, by a click or by the keyboard, the keys typed
// go to row 1's date cell.
TEST_F(TypedNumbersTest, TypingAfterAStationSwitchReachesTheDateCell) {
  const struct {
    const char* how;
    std::function<void()> to_station_2;
  } cases[] = {
      {"click", [&] { QTest::mouseClick(form.Opt_p[1], Qt::LeftButton); }},
      {"keyboard",
       [&] {
         form.Opt_p[1]->setFocus(Qt::TabFocusReason);
         test::PressKey(Qt::Key_Space);
       }},
  };
  for (const auto& c : cases) {
    QTest::mouseClick(form.Opt_p[0], Qt::LeftButton);
    test::SettleEvents();
    c.to_station_2();
    test::SettleEvents();
    ASSERT_EQ(session.CurStation, 2) << c.how;
    test::TypeKeys("2024/5/16");
    test::PressKey(Qt::Key_Return);
    test::SettleEvents();
    EXPECT_EQ(form.QELFLG->TextMatrix(1, 1), "2024/5/16") << c.how;
    EXPECT_EQ(session.data.Station[2].Count, 1) << c.how;
    session.data.Station[2] = StationRec{};
  }
}

// The option boxes: a text refused stays in its box, selected, the dialog
// open and nothing stored; an accepted one is stored on OK.
TEST_F(TypedNumbersTest, OptionBoxesRefuseByName) {
  struct Case {
    int box;  // 0..2 T1, 3 T2
    const char* typed;
    bool refused;
  };
  const Case cases[] = {
      {0, "1,000", true}, {0, ".5", true},    {0, "１２０", false}, {1, "0,2", true},
      {1, "0.15", false}, {2, "0", true},     {2, "1000", true},    {2, "85", false},
      {3, "100", true},   {3, "95abc", true}, {3, "９８", false},
  };
  for (const Case& c : cases) {
    answered.clear();
    const ProjectData before = session.data;
    Dialog1 dialog(session.data, &form);
    ASSERT_TRUE(test::Activate(dialog));
    QLineEdit* box = c.box == 3 ? dialog.T2 : dialog.T1[c.box];
    test::TypeIntoBox(*box, QString::fromUtf8(c.typed));
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    test::SettleEvents();
    if (!c.refused) {
      EXPECT_TRUE(answered.empty()) << c.typed;
      EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.typed;
      session.data = before;
      continue;
    }
    ASSERT_EQ(answered.size(), 1u) << c.typed;
    EXPECT_NE(answered[0].find(std::string("「") + c.typed + "」"), std::string::npos)
        << answered[0];
    EXPECT_TRUE(dialog.isVisible()) << c.typed;
    EXPECT_EQ(QApplication::focusWidget(), box) << c.typed;
    EXPECT_EQ(box->selectedText().toStdString(), c.typed);
    EXPECT_EQ(session.data.LeaveDays, before.LeaveDays);
    EXPECT_EQ(session.data.ResidualSettle, before.ResidualSettle);
    EXPECT_EQ(session.data.ConsolPercent, before.ConsolPercent);
    EXPECT_EQ(session.data.EndConsolPercent, before.EndConsolPercent);
    dialog.reject();
  }
}

// Sa and Sa' typed: only a whole number is stored as it is typed; the fit
// refuses any other text by name and hands the box back.
TEST_F(TypedNumbersTest, WindowBoxesStoreOnlyWholeNumbers) {
  StationRec& s = session.data.Station[1];
  test::TypeIntoBox(*form.TS, "１");
  EXPECT_EQ(s.Sa, 1);
  test::TypeIntoBox(*form.TE, "2.5");
  EXPECT_EQ(s.SaEnd, 0);
  test::TypeIntoBox(*form.TE, "3abc");
  EXPECT_EQ(s.SaEnd, 0);
  QTest::mouseClick(form.Ccal, Qt::LeftButton);
  test::SettleEvents();
  ASSERT_EQ(answered.size(), 1u);
  EXPECT_NE(answered[0].find("Sa'：「3abc」"), std::string::npos) << answered[0];
  EXPECT_EQ(QApplication::focusWidget(), form.TE);
  EXPECT_EQ(form.TE->selectedText(), "3abc");
  EXPECT_EQ(s.RegCount, 0);
}

}  // namespace
}  // namespace brelpred::window::qt
