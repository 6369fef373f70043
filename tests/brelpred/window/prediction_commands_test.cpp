#include "brelpred/window/prediction_commands.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>

#include "brelpred/core/snapshots.h"
#include "brelpred/window/grid_date.h"
#include "brelpred/window/no_station.h"
#include "fake_main_window.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/scripted_process.h"
#include "tests/support/temp_folder.h"

namespace brelpred::window {
namespace {

constexpr Date kApril11 = 43932;  // 2020/04/11

class FixedClock : public ReportClock {
 public:
  reportdata::StampTime Now() const override { return {}; }
};

// Readings on s = x / (10 + x) from 2020/04/01: y = x / s = 10 + x, so the
// fit gives beta 1 /m, alpha 10 days/m, R2 1 and Sf = 0 + 1/beta = 1 m.
const std::vector<std::vector<std::string>> kHyperbola = {
    {"2020/04/01", "0", "", ""},
    {"2020/04/11", "0.5", "", ""},
    {"2020/05/01", "0.75", "", ""},
    {"2020/06/30", "0.9", "", ""},
};

class PredictionCommandsTest : public ::testing::Test {
 protected:
  PredictionCommandsTest() {
    session.AppDir = dir.path();
    session.data.StationCount = 1;
    session.CurStation = 1;
  }
  test::TempFolder dir;
  Session session;
  test::FakeMainWindow window;
  test::ScriptedMessageBox messages;
  test::ScriptedProcess process;
  FixedClock clock;
  PredictionCommands commands{session, {window, messages, process, clock}};
};

TEST_F(PredictionCommandsTest, FitButtonFitsTheTableAndShowsTheResults) {
  window.grid.Rows(kHyperbola);
  window.ts = "1";
  window.te = "4";
  commands.Ccal_Click();
  const StationRec& s = session.data.Station[1];
  EXPECT_EQ(s.Count, 4);
  EXPECT_EQ(s.Sa, 1);
  EXPECT_EQ(s.SaEnd, 4);
  EXPECT_DOUBLE_EQ(s.Beta, 1.0);
  EXPECT_DOUBLE_EQ(s.Alpha, 10.0);
  EXPECT_DOUBLE_EQ(s.FinalSettle, 1.0);
  EXPECT_TRUE(messages.lines.empty());
  EXPECT_EQ(window.log, (std::vector<std::string>{
                            "results [       1.0000][      10.0000][       1.000 ][       1.0000]",
                            "redraw P1 P2"}));
}

TEST_F(PredictionCommandsTest, RefusedFitShowsItsMessageAndZeros) {
  window.grid.Rows(kHyperbola);
  window.ts = "0";
  window.te = "4";
  commands.Ccal_Click();
  // The refusal names the station, as the calculate command's do.
  EXPECT_EQ(messages.lines,
            (std::vector<std::string>{
                "message warning ok default=0 [データエラー] 観測所 1\r\nSaが不正です。Sa（0）が"
                "小さすぎます。1 以上の記録番号にしてください。"}));
  EXPECT_EQ(window.log.at(0),
            "results [       0.0000][       0.0000][       0.000 ][       0.0000]");
}

// Without a station to fit, the fit and the calculate command say why and
// what to do, and take nothing from the table or the boxes.
TEST_F(PredictionCommandsTest, NoStationToFitIsSaid) {
  const std::string none = "message warning ok default=0 [] " + std::string(kNoStationsToFitText);
  const std::string unshown =
      "message warning ok default=0 [] " + std::string(kNoStationShownToFitText);
  window.grid.Rows(kHyperbola);
  window.ts = "1";
  window.te = "4";
  session.data.StationCount = 0;
  session.CurStation = 0;
  commands.Ccal_Click();
  commands.cal_tnk_Click();
  EXPECT_EQ(messages.lines, (std::vector<std::string>{none, none}));
  EXPECT_TRUE(window.log.empty());

  // Stations, none shown: the fit has no station; the calculate command
  // fits them all.
  messages.lines.clear();
  session.data.StationCount = 1;
  commands.Ccal_Click();
  EXPECT_EQ(messages.lines, (std::vector<std::string>{unshown}));
  EXPECT_TRUE(window.log.empty());
  messages.lines.clear();
  commands.cal_tnk_Click();
  EXPECT_EQ(window.log, (std::vector<std::string>{"redraw P1 P2"}));
  EXPECT_EQ(session.data.Station[0].Count, 0);
  EXPECT_EQ(session.data.Station[0].Sa, 0);
  EXPECT_EQ(session.data.Station[0].SaEnd, 0);
}

// While no station is shown nothing typed reaches a record: an entry in the
// table is refused with what to do, once, and copied nowhere; the boxes'
// numbers (the "0" the program puts there included) are stored nowhere.
TEST_F(PredictionCommandsTest, NothingTypedWhereNoStationIsShownIsStored) {
  struct Case {
    int stations;
    const char* word;
  };
  for (const Case& c : {Case{0, kNoStationsWord}, Case{2, kNoStationShownWord}}) {
    session = Session{};
    session.data.StationCount = static_cast<std::int16_t>(c.stations);
    messages.lines.clear();
    window.log.clear();
    window.grid.Rows({{"2020/04/01", "", "", ""}});
    const TableEdit edit = commands.ObservationAfterEdit(1, 1);
    EXPECT_TRUE(edit.refused);
    EXPECT_EQ(edit.restore.text, "");
    EXPECT_EQ(edit.typed, "");  // nothing to open the cell with again
    EXPECT_EQ(messages.lines,
              (std::vector<std::string>{"message warning ok default=0 [] " + std::string(c.word)}));
    // Rows inserted or a cell emptied: nothing to say, nothing copied.
    messages.lines.clear();
    window.grid.Rows({{"", "", "", ""}});
    EXPECT_FALSE(commands.ObservationAfterEdit(1, 1).refused);
    EXPECT_TRUE(messages.lines.empty());
    commands.WindowBoxEntered();
    commands.TS_Change("3");
    commands.TE_Change("0");
    commands.TE_Change("6");
    EXPECT_TRUE(commands.TakeWindowBoxes());
    for (int i = 0; i <= c.stations; ++i) {
      const StationRec& s = session.data.Station[i];
      EXPECT_EQ(s.Count, 0) << i;
      EXPECT_EQ(s.Sa, 0) << i;
      EXPECT_EQ(s.SaEnd, 0) << i;
    }
    EXPECT_TRUE(window.log.empty());
  }
}

TEST_F(PredictionCommandsTest, RowWithoutADateIsRejected) {
  window.grid.Rows({{"2020/04/01", "0", "", ""}, {"", "0.5", "", ""}});
  EXPECT_TRUE(commands.ObservationAfterEdit(2, 2).refused);
  EXPECT_EQ(messages.lines, (std::vector<std::string>{
                                "message warning ok default=0 [] 有効な日付を入力してください。"
                                "日付のない行には、ほかの値を入力できません。\n\n観測データ "
                                "No.2 沈下量(m)：「0.5」"}));
  EXPECT_EQ(session.data.Station[1].Count, 0);
}

// Two readings stored; what was typed in rows 3 and 4 was refused, so they
// stand empty. A date typed in row 5 would make them records without a date
// (and the fit then fail with no hint where): it is refused, naming row 3.
TEST_F(PredictionCommandsTest, ANewRowBelowRowsLeftEmptyIsRefused) {
  window.grid.Rows({{"2020/04/01", "0", "", ""}, {"2020/04/11", "0.5", "", ""}});
  ASSERT_FALSE(commands.ObservationAfterEdit(2, 2).refused);
  window.grid.Rows({{"2020/04/01", "0", "", ""},
                    {"2020/04/11", "0.5", "", ""},
                    {"", "", "", ""},
                    {"", "", "", ""},
                    {"2020/05/01", "", "", ""}});
  messages.lines.clear();
  EXPECT_TRUE(commands.ObservationAfterEdit(5, 1).refused);
  EXPECT_EQ(messages.lines, (std::vector<std::string>{
                                "message warning ok default=0 [] 観測データは上の行から順に入力"
                                "してください。No.3 が空いています。\n\n観測データ No.5 測定年月日 "
                                "(yyyy/mm/dd)：「2020/05/01」"}));
  EXPECT_EQ(session.data.Station[1].Count, 2);

  // Typed in order, the same date is taken.
  window.grid.Rows(
      {{"2020/04/01", "0", "", ""}, {"2020/04/11", "0.5", "", ""}, {"2020/05/01", "", "", ""}});
  EXPECT_FALSE(commands.ObservationAfterEdit(3, 1).refused);
  EXPECT_EQ(session.data.Station[1].Count, 3);
}

// A record without a date (from a file saved so, or a row inserted and left
// empty between readings) stops the fit with a message that names the
// station and the record, not the fit's unexpected-error message.
TEST_F(PredictionCommandsTest, AFitRefusalNamesTheStationAndTheRecord) {
  session.data.Station[1].Name = "B-2";
  window.grid.Rows({{"2020/04/01", "0", "", ""},
                    {"2020/04/11", "0.5", "", ""},
                    {"", "", "", ""},
                    {"2020/06/30", "0.9", "", ""}});
  window.ts = "1";
  window.te = "4";
  commands.Ccal_Click();
  EXPECT_EQ(messages.lines, (std::vector<std::string>{"message warning ok default=0 [データエラー] "
                                                      "観測所 1「B-2」\r\nNo3の日付が不正です"}));
  EXPECT_EQ(session.data.Station[1].RegCount, 0);
}

// Two records stored. An entry refused in a row that is a record leaves the
// station as it was and gives the cell back its stored text and the exact
// number behind it; one refused below the records leaves its cell empty.
TEST_F(PredictionCommandsTest, ARefusedEntryKeepsTheStoredValue) {
  StationRec& s = session.data.Station[1];
  window.grid.Rows({{"2020/04/01", "0", "", ""}, {"2020/04/11", "0.5", "", ""}});
  ASSERT_FALSE(commands.ObservationAfterEdit(2, 2).refused);
  s.ObsDate[2] = kApril11 + 0.25;  // a time of day, and a reading the table rounds
  s.ObsSettle[2] = 0.50049;
  const StationRec stored = s;
  struct Case {
    const char* what;
    std::vector<std::vector<std::string>> rows;
    int row, col;
    const char* message;
    RecordCell restore;
  };
  const Case cases[] = {
      {"a date that is none",
       {{"2020/04/01", "0", "", ""}, {"abc", "0.500", "", ""}},
       2,
       1,
       "有効な日付を入力してください\n\n観測データ No.2 測定年月日 (yyyy/mm/dd)：「abc」",
       {"2020/04/11", kApril11 + 0.25}},
      {"a settlement that is no number",
       {{"2020/04/01", "0", "", ""}, {"2020/04/11", "abc", "", ""}},
       2,
       2,
       "「abc」は数値ではありません。数値だけを入力してください。\n\n観測データ No.2 "
       "沈下量(m)：「abc」",
       {"0.500", 0.50049}},
      {"a settlement in a record whose date was typed wrong",
       {{"2020/04/01", "0", "", ""}, {"2020/13/11", "0.7", "", ""}},
       2,
       2,
       "有効な日付を入力してください。日付のない行には、ほかの値を入力できません。\n\n観測データ "
       "No.2 沈下量(m)：「0.7」",
       {"0.500", 0.50049}},
      {"a settlement with a decimal comma",
       {{"2020/04/01", "0", "", ""}, {"2020/04/11", "0,760", "", ""}},
       2,
       2,
       "「0,760」にカンマ(,)があります。カンマは桁区切りにも小数点にも読めるため使えません。"
       "小数点はピリオド(.)で、桁区切りなしで入力してください。\n\n観測データ No.2 沈下量(m)："
       "「0,760」",
       {"0.500", 0.50049}},
      {"an SW that is neither 0 nor 1",
       {{"2020/04/01", "0", "", ""}, {"2020/04/11", "0.500", "", "1,5"}},
       2,
       4,
       "SW に入力できない値です。SW は、予測に使わない記録に 1 を、使う記録に 0 を入力するか、"
       "空欄にしてください。\n\n観測データ No.2 SW：「1,5」",
       {"", 0.0}},
      {"a year of three digits",
       {{"2020/04/01", "0", "", ""}, {"224/5/16", "0.500", "", ""}},
       2,
       1,
       "年が 1900 年より前です。年は 4 桁で入力してください。\n\n観測データ No.2 測定年月日 "
       "(yyyy/mm/dd)：「224/5/16」",
       {"2020/04/11", kApril11 + 0.25}},
      {"a settlement that is no number in a new row",
       {{"2020/04/01", "0", "", ""}, {"2020/04/11", "0.500", "", ""}, {"2020/04/21", "x", "", ""}},
       3,
       2,
       "「x」は数値ではありません。数値だけを入力してください。\n\n観測データ No.3 沈下量(m)："
       "「x」",
       {}},
  };
  for (const Case& c : cases) {
    messages.lines.clear();
    window.grid.Rows(c.rows);
    const TableEdit edit = commands.ObservationAfterEdit(c.row, c.col);
    EXPECT_TRUE(edit.refused) << c.what;
    EXPECT_EQ(edit.typed, window.grid.TextMatrix(c.row, c.col)) << c.what;
    EXPECT_EQ(edit.restore.text, c.restore.text) << c.what;
    EXPECT_EQ(edit.restore.value, c.restore.value) << c.what;
    // Named as every refused cell is, with the warning icon.
    EXPECT_EQ(messages.lines, (std::vector<std::string>{"message warning ok default=0 [] " +
                                                        std::string(c.message)}))
        << c.what;
    EXPECT_EQ(s.Count, 2) << c.what;
    EXPECT_EQ(s.ObsDate, stored.ObsDate) << c.what;
    EXPECT_EQ(s.ObsSettle, stored.ObsSettle) << c.what;
  }
}

// Emptied, a settlement is no reading: not 0 m. The fit names the record.
TEST_F(PredictionCommandsTest, AnEmptiedSettlementIsNoReading) {
  session.data.Station[1].Name = "B-2";
  std::vector<std::vector<std::string>> rows = kHyperbola;
  rows[1][1] = "";
  window.grid.Rows(rows);
  EXPECT_FALSE(commands.ObservationAfterEdit(2, 2).refused);
  EXPECT_TRUE(messages.lines.empty());
  EXPECT_FALSE(HasSettlement(session.data.Station[1].ObsSettle[2]));
  window.ts = "1";
  window.te = "4";
  commands.Ccal_Click();
  EXPECT_EQ(messages.lines,
            (std::vector<std::string>{"message warning ok default=0 [データエラー] "
                                      "観測所 1「B-2」\r\nNo2の沈下量が入力されていません"}));
  EXPECT_EQ(session.data.Station[1].RegCount, 0);
}

// A text typed into the table and refused (its message shown by the
// table): the fit, the calculate command and printing do nothing.
TEST_F(PredictionCommandsTest, ARefusedTypedTextStopsTheCommands) {
  window.grid.Rows(kHyperbola);
  window.ts = "1";
  window.te = "4";
  window.commit_ok = false;
  commands.Ccal_Click();
  commands.cal_tnk_Click();
  commands.printout_Click();
  EXPECT_EQ(window.commits, 3);
  EXPECT_TRUE(window.log.empty());
  EXPECT_TRUE(messages.lines.empty());
  EXPECT_TRUE(process.runs.empty());
  EXPECT_EQ(session.data.Station[1].Count, 0);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "BR_PRD1.PDT"));
}

TEST_F(PredictionCommandsTest, EditCopiesTheTable) {
  window.grid.Rows({{"2020/04/01", "0.1", "", ""}});
  EXPECT_FALSE(commands.ObservationAfterEdit(1, 2).refused);
  EXPECT_EQ(session.data.Station[1].Count, 1);
  EXPECT_DOUBLE_EQ(session.data.Station[1].ObsSettle[1], 0.1);
  EXPECT_EQ(window.log, (std::vector<std::string>{"redraw P1", "updown 1 1"}));
}

// Nothing entered, nothing refused: a row inserted between readings, or a
// record whose cells were emptied, is copied as the row stands, a record
// without a date (which the fit and Save name); the records below follow
// their rows.
TEST_F(PredictionCommandsTest, InsertedAndEmptiedRowsAreCopiedAsTheyStand) {
  const std::vector<std::string> first = {"2020/04/01", "0", "", ""};
  const std::vector<std::string> second = {"2020/04/11", "0.5", "b", "1"};
  const std::vector<std::string> empty = {"", "", "", ""};
  window.grid.Rows({first, second});
  ASSERT_FALSE(commands.ObservationAfterEdit(2, 2).refused);
  const StationRec& s = session.data.Station[1];
  struct Case {
    const char* what;
    std::vector<std::vector<std::string>> rows;
    int row, col;  // the cell the grid reports
  };
  const Case cases[] = {
      {"row inserted at 2", {first, empty, second}, 2, 1},
      {"record 2 emptied, its settlement cell reported", {first, empty, second}, 2, 2},
      {"inserted row deleted again", {first, second}, 2, 1},
  };
  for (const Case& c : cases) {
    window.grid.Rows(c.rows);
    EXPECT_FALSE(commands.ObservationAfterEdit(c.row, c.col).refused) << c.what;
    EXPECT_TRUE(messages.lines.empty()) << c.what;
    ASSERT_EQ(s.Count, static_cast<int>(c.rows.size())) << c.what;
    for (int j = 1; j <= s.Count; ++j) {
      const auto& row = c.rows[static_cast<std::size_t>(j - 1)];
      EXPECT_EQ(s.ObsDate[j], ParseGridDate(row[0]).value_or(kZeroDate)) << c.what << j;
      EXPECT_EQ(s.ObsNote[j], row[2]) << c.what << j;
      EXPECT_EQ(s.ObsSW[j], row[3] == "1" ? 1 : 0) << c.what << j;
    }
  }
}

// A date typed that is not after the date above it is asked about: kept
// on OK (and named again by the fit), taken back on Cancel.
TEST_F(PredictionCommandsTest, ADateOutOfOrderIsAskedAbout) {
  StationRec& s = session.data.Station[1];
  window.grid.Rows(kHyperbola);
  ASSERT_FALSE(commands.ObservationAfterEdit(4, 2).refused);
  const StationRec stored = s;
  window.grid.cells[{3, kDateCol}] = "2020/04/11";  // the same day as No.2
  messages.Script({ports::MessageAnswer::Cancel});
  const TableEdit taken_back = commands.ObservationAfterEdit(3, kDateCol);
  EXPECT_TRUE(taken_back.refused);
  EXPECT_EQ(taken_back.typed, "2020/04/11");
  EXPECT_EQ(taken_back.restore.text, "2020/05/01");
  EXPECT_EQ(s.ObsDate, stored.ObsDate);
  ASSERT_EQ(messages.lines.size(), 1u);
  EXPECT_EQ(messages.lines[0].rfind("message warning okcancel default=0 [] No.3 の日付 2020/04/11 "
                                    "は、上の No.2 の日付 2020/04/11 より後ではありません。",
                                    0),
            0u)
      << messages.lines[0];

  messages.lines.clear();
  messages.Script({ports::MessageAnswer::Ok});
  EXPECT_FALSE(commands.ObservationAfterEdit(3, kDateCol).refused);
  EXPECT_EQ(s.ObsDate[3], kApril11);
  EXPECT_EQ(messages.lines.size(), 1u);
  // A date after the one above and before the one below is not asked
  // about.
  window.grid.cells[{3, kDateCol}] = "2020/04/12";
  messages.lines.clear();
  EXPECT_FALSE(commands.ObservationAfterEdit(3, kDateCol).refused);
  EXPECT_TRUE(messages.lines.empty());
  // One that leaves the row below not after it is asked about too.
  window.grid.cells[{1, kDateCol}] = "2020/04/20";
  messages.Script({ports::MessageAnswer::Cancel});
  EXPECT_TRUE(commands.ObservationAfterEdit(1, kDateCol).refused);
  ASSERT_EQ(messages.lines.size(), 1u);
  EXPECT_NE(messages.lines[0].find("下の No.2 の日付 2020/04/11 が、No.1 の日付 2020/04/20 より"
                                   "後ではなくなります。"),
            std::string::npos)
      << messages.lines[0];
}

// The fit of readings out of date order goes through, with a remark naming
// the record.
TEST_F(PredictionCommandsTest, TheFitNamesAReadingOutOfDateOrder) {
  window.grid.Rows(kHyperbola);
  window.grid.cells[{4, kDateCol}] = "2020/03/30";
  window.ts = "1";
  window.te = "3";
  commands.Ccal_Click();
  ASSERT_EQ(messages.lines.size(), 1u);
  EXPECT_EQ(messages.lines[0],
            "message information ok default=0 [予測計算の注意] 観測所 1\r\nNo4 の日付 2020/03/30 "
            "が、上の No3 の日付 2020/05/01 より後ではありません。\r\n観測データは入力のとおりに"
            "予測しました。日付を確認してください。");
  EXPECT_DOUBLE_EQ(session.data.Station[1].FinalSettle, 1.0);
}

// Sa or Sa' that is no whole number stops the fit by name and hands the box
// back; nothing is taken.
TEST_F(PredictionCommandsTest, AWindowNumberThatIsNoWholeNumberStopsTheFit) {
  window.grid.Rows(kHyperbola);
  window.ts = "1";
  window.te = "4,0";
  commands.Ccal_Click();
  EXPECT_EQ(messages.lines.size(), 1u);
  EXPECT_NE(messages.lines.at(0).find("Sa'：「4,0」"), std::string::npos);
  EXPECT_EQ(window.log, (std::vector<std::string>{"return to TE"}));
  EXPECT_EQ(session.data.Station[1].SaEnd, 0);
  EXPECT_EQ(session.data.Station[1].Count, 0);
}

TEST_F(PredictionCommandsTest, DeletedRowsSkipTheDateTest) {
  session.data.Station[1].Count = 3;
  session.data.Station[1].ObsDate.resize(4);
  session.data.Station[1].ObsSettle.resize(4);
  session.data.Station[1].ObsNote.resize(4);
  session.data.Station[1].ObsSW.resize(4);
  window.grid.Rows({{"2020/04/01", "0.1", "", ""}, {"", "0.2", "", ""}});
  EXPECT_FALSE(commands.ObservationAfterEdit(2, 1).refused);
  EXPECT_EQ(session.data.Station[1].Count, 2);
}

// A box being typed stores only a whole number, never a part of its text:
// a text not stored leaves the number the box was entered with.
TEST_F(PredictionCommandsTest, WindowBoxesStoreUpTo500) {
  session.data.Station[1].Sa = 3;
  commands.WindowBoxEntered();
  const std::pair<const char*, std::int16_t> typed[] = {
      {"1", 1},    {"12", 12}, {"12a", 3}, {"12abc", 3}, {"1,2", 3},
      {"12.5", 3}, {"-", 3},   {"501", 3}, {"１２", 12}, {"500", 500}};
  for (const auto& [text, sa] : typed) {
    commands.TS_Change(text);
    EXPECT_EQ(session.data.Station[1].Sa, sa) << text;
  }
  EXPECT_EQ(window.log.size(), std::size(typed));  // P1 redrawn each time
}

// The boxes loaded anew (another project's station 1, holding a number
// beyond 500 that a file may hold) while one of them keeps the focus: the
// number entered into the former station 1 is never put into this one, and
// typing there afterwards falls back to this station's own.
TEST_F(PredictionCommandsTest, BoxesLoadedAnewKeepNothingOfTheFormerStation) {
  session.data.Station[1].Sa = 3;
  commands.WindowBoxEntered();
  commands.TS_Change("4");
  session.data.Station[1].Sa = 600;  // the project replaced, station 1 shown
  commands.WindowBoxesReloaded();
  commands.TS_Change("600");
  EXPECT_EQ(session.data.Station[1].Sa, 600);
  session.data.Station[1].Sa = 7;
  commands.WindowBoxesReloaded();
  commands.TS_Change("7");
  commands.TS_Change("7x");
  EXPECT_EQ(session.data.Station[1].Sa, 7);
}

TEST_F(PredictionCommandsTest, CalculateWritesTheStationsReports) {
  window.grid.Rows(kHyperbola);
  window.ts = "1";
  window.te = "4";
  commands.cal_tnk_Click();
  EXPECT_TRUE(messages.lines.empty());
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "BR_PRD1.PDT"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "YOSOKU1.PZK"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "KAIKI_1.PZK"));
  EXPECT_EQ(window.log.back(), "redraw P1 P2");
}

// Over all stations each refusal says which station it is about, whatever
// refused the fit; the fit button of the station shown does not.
TEST_F(PredictionCommandsTest, CalculateNamesTheStationOfEachRefusal) {
  session.data.StationCount = 4;
  session.CurStation = 1;
  window.grid.Rows(kHyperbola);
  window.ts = "1";
  window.te = "4";
  const auto copy_station = [this](int to, const char* name) {
    session.data.Station[to] = session.data.Station[1];
    session.data.Station[to].Name = name;
  };
  CopyGridToStation(window.grid, session.data.Station[1]);
  session.data.Station[1].Sa = 1;
  session.data.Station[1].SaEnd = 4;
  copy_station(2, "測点B");
  session.data.Station[2].SaEnd = 9;  // beyond its 4 records
  copy_station(3, "");
  session.data.Station[3].SaEnd = 2;  // one regression point
  copy_station(4, "測点D");
  session.data.Station[4].ObsSettle[3] = 0;  // settled exactly s0
  session.data.Station[4].ObsSettle[4] = 0;
  commands.cal_tnk_Click();
  EXPECT_EQ(messages.lines,
            (std::vector<std::string>{
                "message warning ok default=0 [データエラー] 観測所 2「測点B」\r\nSa'が不正です。"
                "Sa'（9）が大きすぎます。記録の数（4）以下にしてください。",
                "message warning ok default=0 [データエラー] 観測所 3\r\n開始、終了が不正です",
                "message warning ok default=0 [Brelvista] 観測所 4「測点D」\r\n" +
                    std::string(kFitErrorMessage)}));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "BR_PRD1.PDT"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "BR_PRD2.PDT"));
}

// A switched-off reading with a mistyped year (ten years before record 1)
// passes the fit but cannot be drawn on the report's plot: the message
// names the station, the record and why.
TEST_F(PredictionCommandsTest, CalculateNamesTheRecordAReportCannotDraw) {
  session.data.StationCount = 2;
  window.grid.Rows(kHyperbola);
  window.ts = "1";
  window.te = "4";
  StationRec& bad = session.data.Station[2];
  CopyGridToStation(window.grid, bad);
  bad.Sa = 1;
  bad.SaEnd = 4;
  bad.Count = 5;
  bad.ObsDate.push_back(bad.ObsDate[1] - 3650);
  bad.ObsSettle.push_back(0.95);
  bad.ObsNote.push_back("");
  bad.ObsSW.push_back(1);
  commands.cal_tnk_Click();
  // The fit goes through, and names the reading out of date order.
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_NE(messages.shown[0].text.find("No5 の日付"), std::string::npos) << messages.shown[0].text;
  EXPECT_EQ(messages.shown[1].text,
            std::string(kReportsIncompleteText) +
                "\r\nNo2：記録 5 の日付が記録 1 から離れすぎていて、図に描けません。");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "BR_PRD1.PDT"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "BR_PRD2.PDT"));
}

TEST(ReportFailureLine, SaysWhyEachStationGotNoReport) {
  const std::vector<std::pair<StationReportFailure, std::string>> cases{
      {{2, ReportFault::BadRecord, 5, RecordFault::NoDate}, "No2：記録 5 の日付がありません。"},
      {{2, ReportFault::BadRecord, 6, RecordFault::NoSettlement},
       "No2：記録 6 の沈下量がありません。"},
      {{3, ReportFault::BadRecord, 7, RecordFault::DateOffPlot},
       "No3：記録 7 の日付が記録 1 から離れすぎていて、図に描けません。"},
      {{4, ReportFault::BadRecord, 1, RecordFault::SettlementOffPlot},
       "No4：記録 1 の沈下量が大きすぎて、図に描けません。"},
      {{12, ReportFault::WriteFailed}, "No12：ファイルを書き込めません。"},
      {{3, ReportFault::WriteFailed, 0, RecordFault::None,
        common::FileWrite{common::WriteOutcome::Refused, "/p/BR_PRD3.PDT", EACCES, true}},
       "No3：ファイルを書き込めません。/p/BR_PRD3.PDT：書き込みの権限がありません。"},
      {{1, ReportFault::ZeroDivisor}, "No1：最終沈下量が 0 などのため、図の縮尺を決められません。"},
  };
  for (const auto& [failure, line] : cases) EXPECT_EQ(ReportFailureLine(failure), line);
}

// Whatever the viewer's exit code, and also when it was killed, its end
// ends the wait without a word.
TEST_F(PredictionCommandsTest, PrintingWaitsForTheViewerWhateverItsCode) {
  for (const ports::ProgramEnd end :
       {ports::ProgramEnd{0}, ports::ProgramEnd{1}, ports::ProgramEnd{2}, test::kKilled}) {
    process.Script({end});
    window.log.clear();
    commands.printout_Click();
    EXPECT_EQ(window.log, (std::vector<std::string>{"disable window", "enable window"}));
  }
  ASSERT_EQ(process.runs.size(), 4u);
  EXPECT_EQ(process.runs[0].program, dir.path() / "VIEWQEL2007");
  EXPECT_EQ(process.runs[0].arguments, (std::vector<std::string>{"/PDTOPEN", "/BRELPRED"}));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "KOSM_BRL.EDT"));
  EXPECT_TRUE(messages.lines.empty());
}

TEST_F(PredictionCommandsTest, AViewerWaitThatThrowsLeavesTheWindowEnabled) {
  process.on_run = [](const ports::ProgramRun&) { throw std::runtime_error("wait failed"); };
  EXPECT_THROW(commands.printout_Click(), std::runtime_error);
  EXPECT_EQ(window.log, (std::vector<std::string>{"disable window", "enable window"}));
}

// A viewer that could not be started is named, with the folder it was
// looked for in and why, after the window is enabled again.
TEST_F(PredictionCommandsTest, ViewerThatCannotStartIsReported) {
  process.Script({ports::ProgramEnd{std::nullopt, EACCES}});
  commands.printout_Click();
  EXPECT_EQ(window.log, (std::vector<std::string>{"disable window", "enable window"}));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, std::string(kViewerFailedText) +
                                        "\r\nプログラム：VIEWQEL2007\r\n探したフォルダ：" +
                                        dir.path().string() + "\r\n実行の権限がありません。");
  EXPECT_EQ(messages.shown[0].icon, ports::MessageIcon::Warning);
}

}  // namespace
}  // namespace brelpred::window
