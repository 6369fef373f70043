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
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "brelpred/core/ole_date.h"
#include "brelpred/window/main_texts.h"
#include "brelpred/window/qt/options_dialog.h"
#include "common/line_file.h"
#include "common/typed_number.h"
#include "platform/file_dialog.h"
#include "tests/brelpred/window/qt/loaded_window.h"
#include "tests/support/grid_user.h"

namespace brelpred::window::qt {
namespace {

constexpr Date kApril1 = 43922;  // 2020/04/01

// Two stations; station 1 has three readings from 2020/04/01.
class TypedNumbersTest : public ::testing::Test, protected LoadedWindow {
 protected:
  TypedNumbersTest() {
    ShowStation1({0, kApril1, kApril1 + 10, kApril1 + 30}, {0, 0.1, 0.5, 0.75}, 2);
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
      // The texts every box kind is tried with.
      {2, "40000", false, [](const StationRec& s) { EXPECT_EQ(s.ObsSettle[2], 40000); }},
      {2, "1e5", false, [](const StationRec& s) { EXPECT_EQ(s.ObsSettle[2], 100000); }},
      {2, "2.5", false, [](const StationRec& s) { EXPECT_EQ(s.ObsSettle[2], 2.5); }},
      {2, "92.5", false, [](const StationRec& s) { EXPECT_EQ(s.ObsSettle[2], 92.5); }},
      {2, "0.1234", false, [](const StationRec& s) { EXPECT_EQ(s.ObsSettle[2], 0.1234); }},
      {2, "１５", false, [](const StationRec& s) { EXPECT_EQ(s.ObsSettle[2], 15); }},
      {4, "40000", true, {}},
      {4, "1e5", true, {}},
      {4, "2.5", true, {}},
      {4, "99.5", true, {}},
      {4, "0.1234", true, {}},
      {4, "１５", true, {}},  // reopened as typed, not as "15"
      {1, "40000", true, {}},
      {1, "１５", true, {}},
      // Full-width digits read in a date as in a number.
      {1, "２０２０／４／１３", false,
       [](const StationRec& s) { EXPECT_EQ(s.ObsDate[2], kApril1 + 12); }},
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
    // Named as every refused cell is: the table, the row, the column and
    // the text as typed.
    const std::string named = std::string("観測データ No.2 ") +
                              (c.col == 1   ? "測定年月日 (yyyy/mm/dd)"
                               : c.col == 2 ? "沈下量(m)"
                                            : "SW") +
                              "：「" + c.typed + "」";
    EXPECT_NE(answered[0].find(named), std::string::npos) << answered[0];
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

// A key that types text on a selected cell opens its editor with that text
// at once: a full-width digit, as the platform gives it, and Return at once
// store that digit.
TEST_F(TypedNumbersTest, AFullWidthDigitTypedOnASelectedCellIsStored) {
  test::ClickCell(*form.QELFLG, 2, 2);
  test::PressTextKey(form, "２");
  test::PressWindowKey(form, Qt::Key_Return, "\r");
  test::SettleEvents();
  EXPECT_TRUE(answered.empty());
  EXPECT_EQ(session.data.Station[1].ObsSettle[2], 2);
  EXPECT_EQ(form.QELFLG->Row(), 3);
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

// The texts every box kind is tried with, typed through the keyboard.
const char* const kTypedTexts[] = {"40000", "1e5", "2.5", "92.5", "99.5", "0.1234", "１５"};

// Types text over what the box holds; an empty text empties it.
void TypeOver(QLineEdit& box, const char* text) {
  test::TypeIntoBox(box, QString::fromUtf8(text));
  if (!*text) test::PressKey(Qt::Key_Backspace);
}

// Sa typed and then the project saved: Save checks the box as the fit
// does. A text the fit refuses is named with why, the box handed back
// with the typing selected, and the file keeps its bytes; "２" is saved
// as 2.
TEST_F(TypedNumbersTest, SaveTakesSaOnlyAsARecordNumber) {
  const std::filesystem::path saved = dir.path() / "saved.brl";
  platform::ScopedFileDialogAnswerer dialogs{
      [&](const platform::FileDialogRequest&) { return std::optional(saved.string()); }};
  test::TypeIntoBox(*form.TS, "1");
  test::TypeIntoBox(*form.TE, "3");
  QuickClickTool("上書き保存");
  test::SettleEvents();
  ASSERT_TRUE(answered.empty());
  const std::string bytes = *common::ReadFileBytes(saved);
  ASSERT_NE(bytes.find("\"S-Sa\",1,3\r\n"), std::string::npos);
  const struct {
    const char* typed;
    const char* why;  // nullptr: saved
  } cases[] = {
      {"40000", "」は大きすぎます。0 から 500 までの整数を入力してください。"},
      {"1e5", "」は大きすぎます。0 から 500 までの整数を入力してください。"},
      {"-40000", "」は小さすぎます。0 から 500 までの整数を入力してください。"},
      {"2.5", "」は整数ではありません。整数を入力してください。"},
      {"92.5", "」は整数ではありません。整数を入力してください。"},
      {"99.5", "」は整数ではありません。整数を入力してください。"},
      {"0.1234", "」は整数ではありません。整数を入力してください。"},
      {"1,5", "」にカンマ(,)があります。"},
      {"２", nullptr},
  };
  for (const auto& c : cases) {
    answered.clear();
    test::TypeIntoBox(*form.TS, QString::fromUtf8(c.typed));
    QuickClickTool("上書き保存");
    test::SettleEvents();
    if (!c.why) {
      EXPECT_TRUE(answered.empty()) << c.typed;
      EXPECT_NE(common::ReadFileBytes(saved)->find("\"S-Sa\",2,3\r\n"), std::string::npos);
      continue;
    }
    ASSERT_EQ(answered.size(), 1u) << c.typed;
    EXPECT_EQ(answered[0].rfind(std::string("Sa：「") + c.typed + c.why, 0), 0u) << answered[0];
    EXPECT_EQ(*common::ReadFileBytes(saved), bytes) << c.typed;
    EXPECT_EQ(QApplication::focusWidget(), form.TS) << c.typed;
    EXPECT_EQ(form.TS->selectedText().toStdString(), c.typed);
  }
}

// A station switch leaves TS and TE to the station they belong to: a text
// the fit would refuse is named there and the station stays.
TEST_F(TypedNumbersTest, AStationSwitchTakesSaFirst) {
  test::TypeIntoBox(*form.TS, "2.5");
  QTest::mouseClick(form.Opt_p[1], Qt::LeftButton);
  test::SettleEvents();
  ASSERT_EQ(answered.size(), 1u);
  EXPECT_EQ(answered[0].rfind("Sa：「2.5」は整数ではありません。", 0), 0u) << answered[0];
  EXPECT_EQ(session.CurStation, 1);
  EXPECT_TRUE(form.Opt_p[0]->isChecked());
  EXPECT_EQ(QApplication::focusWidget(), form.TS);
  test::TypeIntoBox(*form.TS, "2");
  QTest::mouseClick(form.Opt_p[1], Qt::LeftButton);
  test::SettleEvents();
  EXPECT_EQ(answered.size(), 1u);
  EXPECT_EQ(session.CurStation, 2);
  EXPECT_EQ(session.data.Station[1].Sa, 2);
}

// A Sa' at or below Sa is named as Sa' by the fit, saying why.
TEST_F(TypedNumbersTest, TheFitNamesASaEndNotAfterSa) {
  test::TypeIntoBox(*form.TS, "3");
  test::TypeIntoBox(*form.TE, "2");
  QTest::mouseClick(form.Ccal, Qt::LeftButton);
  test::SettleEvents();
  ASSERT_EQ(answered.size(), 1u);
  EXPECT_NE(answered[0].find("Sa'が不正です。Sa'（2）が Sa（3）より後ではありません。"),
            std::string::npos)
      << answered[0];
}

// The up-down box beside Sa keeps every key typed (no prefix that fits its
// range of 1 to 3 stands in for the text), and "→" copies only a value it
// holds: any other text is refused by name, the typing handed back.
TEST_F(TypedNumbersTest, UpDownCopiesOnlyAValueItHolds) {
  auto* typing = form.UpDown1->findChild<QLineEdit*>();
  ASSERT_NE(typing, nullptr);
  ASSERT_EQ(form.UpDown1->maximum(), 3);
  test::TypeIntoBox(*form.TS, "1");
  std::vector<const char*> texts(std::begin(kTypedTexts), std::end(kTypedTexts));
  for (const char* more : {".5", "-0", "", "２"}) texts.push_back(more);
  for (const char* typed : texts) {
    answered.clear();
    TypeOver(*typing, typed);
    EXPECT_EQ(typing->text().toStdString(), typed);  // no key dropped
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    test::SettleEvents();
    if (std::string(typed) == "２") {
      EXPECT_TRUE(answered.empty());
      EXPECT_EQ(form.TS->text(), "2");
      EXPECT_EQ(session.data.Station[1].Sa, 2);
      continue;
    }
    ASSERT_EQ(answered.size(), 1u) << typed;
    EXPECT_EQ(answered[0].rfind(std::string("観測データ番号：") + (*typed ? "「" : ""), 0), 0u)
        << answered[0];
    if (*typed) EXPECT_NE(answered[0].find(std::string("「") + typed + "」"), std::string::npos);
    EXPECT_EQ(form.TS->text(), "1") << typed;
    EXPECT_EQ(session.data.Station[1].Sa, 1) << typed;
    EXPECT_EQ(form.UpDown1->value(), 1) << typed;  // its value before the typing
    EXPECT_EQ(QApplication::focusWidget(), form.UpDown1) << typed;
    EXPECT_EQ(typing->text().toStdString(), typed);
    EXPECT_EQ(typing->selectedText().toStdString(), typed);
  }
  // Left for another control, the box returns to its last value and says
  // so in the status bar; Return refuses by name.
  answered.clear();
  test::TypeIntoBox(*typing, "40000");
  QTest::mouseClick(form.TE, Qt::LeftButton, Qt::NoModifier, form.TE->rect().center());
  test::SettleEvents();
  EXPECT_TRUE(answered.empty());
  EXPECT_EQ(typing->text(), "2");
  EXPECT_EQ(form.StatusText(),
            "観測データ番号：「40000」は大きすぎます。1 から 3 までの整数を入力してください。2 "
            "に戻しました。");
  test::TypeIntoBox(*typing, "2.5");
  test::PressKey(Qt::Key_Return);
  test::SettleEvents();
  ASSERT_EQ(answered.size(), 1u);
  EXPECT_EQ(typing->text(), "2.5");
  EXPECT_EQ(form.UpDown1->value(), 2);
  // A value typed is taken when the typing ends, and "→" copies it.
  test::TypeIntoBox(*typing, "3");
  QTest::mouseClick(form.Command2, Qt::LeftButton);
  test::SettleEvents();
  EXPECT_EQ(form.TE->text(), "3");
  EXPECT_EQ(form.UpDown1->value(), 3);
}

// The option boxes, each kind with the same texts: leaving a box never
// changes the number typed, and OK stores it as typed or refuses it by
// name quoting what the box shows.
TEST_F(TypedNumbersTest, OptionBoxesStoreWhatIsTyped) {
  struct Kind {
    int box;  // 0..2 T1, 3 T2
    // What each of kTypedTexts comes to: the value stored, or nothing
    // (refused); and the text the box shows after it is left.
    std::vector<std::optional<double>> stored;
    std::vector<const char*> shown;
  };
  const std::optional<double> no;
  const Kind kinds[] = {
      {0,
       {40000, 100000, no, no, no, no, 15},
       {"40000", "100000", "2.5", "92.5", "99.5", "0.1234", "15"}},
      {1,
       {40000, 100000, 2.5, 92.5, 99.5, 0.1234, 15},
       {"40000.000", "100000.000", "2.500", "92.500", "99.500", "0.1234", "15.000"}},
      {2,
       {no, no, 2.5, 92.5, 99.5, 0.1234, 15},
       {"40000", "100000", "2.5", "92.5", "99.5", "0.1234", "15"}},
      {3,
       {no, no, 2.5, 92.5, 99.5, 0.1234, 15},
       {"40000", "100000", "2.5", "92.5", "99.5", "0.1234", "15"}},
  };
  for (const Kind& k : kinds) {
    for (std::size_t i = 0; i < std::size(kTypedTexts); ++i) {
      const char* typed = kTypedTexts[i];
      answered.clear();
      const ProjectData before = session.data;
      Dialog1 dialog(session.data, &form);
      ASSERT_TRUE(test::Activate(dialog));
      QLineEdit* box = k.box == 3 ? dialog.T2 : dialog.T1[k.box];
      test::TypeIntoBox(*box, QString::fromUtf8(typed));
      test::PressKey(Qt::Key_Tab);  // left
      test::SettleEvents();
      EXPECT_EQ(box->text().toStdString(), k.shown[i]) << k.box << " " << typed;
      QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
      test::SettleEvents();
      const double values[4] = {static_cast<double>(session.data.LeaveDays),
                                session.data.ResidualSettle, session.data.ConsolPercent,
                                session.data.EndConsolPercent};
      if (k.stored[i]) {
        EXPECT_TRUE(answered.empty()) << k.box << " " << typed;
        EXPECT_EQ(values[k.box], *k.stored[i]) << k.box << " " << typed;
        session.data = before;
        continue;
      }
      ASSERT_EQ(answered.size(), 1u) << k.box << " " << typed;
      EXPECT_NE(answered[0].find(std::string("「") + k.shown[i] + "」"), std::string::npos)
          << answered[0];
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_EQ(QApplication::focusWidget(), box);
      dialog.reject();
      session.data = before;
    }
  }
  // ".5" % is stored as 0.5, never as 1; "0.0004" m never as 0.
  for (const auto& [box, typed, value] :
       {std::tuple{2, ".5", 0.5}, std::tuple{3, ".5", 0.5}, std::tuple{1, "0.0004", 0.0004}}) {
    answered.clear();
    Dialog1 dialog(session.data, &form);
    ASSERT_TRUE(test::Activate(dialog));
    QLineEdit* edit = box == 3 ? dialog.T2 : dialog.T1[box];
    test::TypeIntoBox(*edit, typed);
    test::PressKey(Qt::Key_Tab);
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    test::SettleEvents();
    EXPECT_TRUE(answered.empty()) << typed;
    const double stored = box == 1   ? session.data.ResidualSettle
                          : box == 2 ? session.data.ConsolPercent
                                     : session.data.EndConsolPercent;
    EXPECT_EQ(stored, value) << typed;
    // Opened again, the box shows what is stored.
    Dialog1 again(session.data, &form);
    EXPECT_EQ(
        common::ReadTypedNumber((box == 3 ? again.T2 : again.T1[box])->text().toStdString()).value,
        value);
  }
}

// An axis box of the time chart holding a text the chart cannot use is
// named in the status bar, with why, in place of drawing nothing silently.
TEST_F(TypedNumbersTest, AnAxisBoxTheChartCannotUseIsNamed) {
  const struct {
    bool days;
    const char* typed;
    const char* status;  // nullptr: the box's help (txt_n) or nothing said (txt_t)
  } cases[] = {
      {true, "40000",
       "時間軸最大値：「40000」は範囲外です。0 より大きく 30000 以下の値を入力して"
       "ください。"},
      {true, "1e5", "時間軸最大値：「1e5」は範囲外です。"},
      {true, "0", "時間軸最大値：「0」は範囲外です。"},
      {true, "abc", "時間軸最大値：「abc」は数値ではありません。"},
      {true, "2.5", nullptr},
      {true, "１５", nullptr},
      {false, "40000", "沈下軸最大値：「40000」は範囲外です。"},
      {false, "", "沈下軸最大値：数値が入力されていません。"},
      {false, "0.1234", nullptr},
      {false, "１５", nullptr},
  };
  for (const auto& c : cases) {
    QLineEdit* box = c.days ? form.txt_n : form.txt_t;
    TypeOver(*box, c.typed);
    const std::string status = form.StatusText();
    if (c.status) {
      EXPECT_EQ(status.rfind(c.status, 0), 0u) << c.typed << ": " << status;
    } else {
      EXPECT_EQ(status, c.days ? window::kHelpTxtN : " ") << c.typed;
    }
    test::TypeIntoBox(*box, c.days ? "500" : "1.2");
  }
}

// Two readings typed out of date order (each warned about, and kept): the
// fit names both, No3 and No5.
TEST_F(TypedNumbersTest, TheFitNamesEveryReadingOutOfOrder) {
  test::TypeIntoCell(*form.QELFLG, 3, 1, "2020/04/05");  // before No.2 2020/04/11
  test::TypeIntoCell(*form.QELFLG, 3, 4, "1");
  test::TypeIntoCell(*form.QELFLG, 4, 1, "2020/05/21");
  test::TypeIntoCell(*form.QELFLG, 4, 2, "0.8");
  test::TypeIntoCell(*form.QELFLG, 5, 1, "2020/05/11");  // before No.4
  test::TypeIntoCell(*form.QELFLG, 5, 2, "0.82");
  test::TypeIntoCell(*form.QELFLG, 5, 4, "1");
  test::TypeIntoBox(*form.TS, "1");
  test::TypeIntoBox(*form.TE, "5");
  answered.clear();
  QTest::mouseClick(form.Ccal, Qt::LeftButton);
  test::SettleEvents();
  ASSERT_EQ(answered.size(), 1u);
  EXPECT_NE(answered[0].find("No3 の日付 2020/04/05 が、上の No2 の日付 2020/04/11 より後では"
                             "ありません。\r\nNo5 の日付 2020/05/11 が、上の No4 の日付 "
                             "2020/05/21 より後ではありません。"),
            std::string::npos)
      << answered[0];
  EXPECT_GT(session.data.Station[1].RegCount, 0);
}

}  // namespace
}  // namespace brelpred::window::qt
