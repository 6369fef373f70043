#include <gtest/gtest.h>

#include "brelpred/window/grid_date.h"
#include "brelpred/window/main_layout.h"
#include "brelpred/window/observation_table.h"
#include "brelpred/window/options_form.h"
#include "brelpred/window/station_list.h"
#include "brelpred/window/window_number.h"
#include "common/typed_number.h"
#include "fake_main_window.h"

namespace brelpred::window {
namespace {

// 2020-04-01 is day 43922 of the OLE calendar (1900-01-01 is day 2).
constexpr Date kApril1 = 43922;

TEST(GridDate, RecognisesYearMonthDay) {
  struct Case {
    const char* text;
    std::optional<Date> date;
  } cases[] = {
      {"2020/04/01", kApril1},
      {"2020/4/1", kApril1},
      {" 2020-04-01 ", kApril1},
      {"2020/04/31", {}},
      {"2020/04", {}},
      {"abc", {}},
      {"", {}},
      {"2020/04-01", {}},
      {"2020/04/01x", {}},
      {"1899/12/30", kZeroDate},
      {"2020/02/29", kApril1 - 32},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseGridDate(c.text), c.date) << c.text;
}

TEST(GridDate, ShortDateTextReadsBack) {
  EXPECT_EQ(GridDateText(kApril1), "2020/04/01");
  EXPECT_EQ(GridDateText(kZeroDate), "1899/12/30");
  EXPECT_EQ(ParseGridDate(GridDateText(kZeroDate)), kZeroDate);
}

// Each record is what its row shows: a date cell that holds no date gives
// a record without one (the zero date), never the date the record had
// before, and an empty settlement cell one without a settlement, never a
// reading of 0 m, nor a settlement that is no number a part of itself; a
// date the user did not edit keeps its time of day.
TEST(CopyGridToStation, TakesEveryRowAsItStands) {
  test::FakeGrid grid;
  grid.Rows({{"2020/04/01", "0.012", "盛土1.5", ""},
             {"bad", "0.5m", "", "1"},
             {"2020/04/03", "", "", "2"},
             {"", "", "", ""},
             {"2020/04/05", "0.1", "", ""}});
  grid.values[{5, kDateCol}] = kApril1 + 4.25;
  StationRec s;
  s.Count = 4;
  s.ObsDate = {kZeroDate, kZeroDate, kApril1 + 7, kApril1 + 8, kApril1 + 9};
  s.ObsSettle = {0, 0, 0, 0, 0.4};
  s.ObsNote = {"", "", "", "", "x"};
  s.ObsSW = {0, 0, 0, 0, 1};
  CopyGridToStation(grid, s);
  ASSERT_EQ(s.Count, 5);
  ASSERT_TRUE(HoldsRecords(s));
  EXPECT_EQ(s.ObsDate[1], kApril1);
  EXPECT_EQ(s.ObsDate[2], kZeroDate);  // the cell is no date
  EXPECT_EQ(s.ObsDate[3], kApril1 + 2);
  EXPECT_EQ(s.ObsDate[4], kZeroDate);  // an empty row
  EXPECT_FALSE(HasSettlement(s.ObsSettle[4]));
  EXPECT_EQ(s.ObsNote[4], "");
  EXPECT_EQ(s.ObsSW[4], 0);
  EXPECT_EQ(s.ObsDate[5], kApril1 + 4.25);
  EXPECT_DOUBLE_EQ(s.ObsSettle[1], 0.012);
  EXPECT_FALSE(HasSettlement(s.ObsSettle[2]));  // "0.5m" is no number, never 0.5
  EXPECT_FALSE(HasSettlement(s.ObsSettle[3]));  // the cell is empty
  EXPECT_EQ(s.ObsNote[1], "盛土1.5");
  EXPECT_EQ(s.ObsSW[1], 0);
  EXPECT_EQ(s.ObsSW[2], 1);
  EXPECT_EQ(s.ObsSW[3], 0);  // only 1 marks a record invalid
}

// An SW cell shows the mark the record gets: 1 only where it will be
// skipped, 0 for any other number, a text that is no number as typed (the
// table refuses it: TypedCellProblem).
TEST(SwCellShown, ShowsTheMarkThatIsStored) {
  struct Case {
    const char* typed;
    const char* shown;
  } cases[] = {{"1", "1"},   {" 1 ", "1"},   {"1.0", "1"},    {"1e0", "1"},
               {"１", "1"},  {"0", "0"},     {"2", "0"},      {"abc", "abc"},
               {"1x", "1x"}, {"1,0", "1,0"}, {"1 .0", "1 .0"}};
  for (const auto& c : cases) {
    EXPECT_EQ(SwCellShown(c.typed), c.shown) << c.typed;
    test::FakeGrid grid;
    grid.Rows({{"2020/04/01", "0.1", "", c.typed}});
    StationRec s;
    CopyGridToStation(grid, s);
    EXPECT_EQ(s.ObsSW[1], std::string(c.shown) == "1" ? 1 : 0) << c.typed;
  }
}

TEST(StationRows, ShowsRecordsAsTheTableDoes) {
  StationRec s;
  s.Count = 2;
  s.ObsDate = {kZeroDate, kApril1, kZeroDate};
  s.ObsSettle = {0, 0.1234, 1};
  s.ObsNote = {"", "a", ""};
  s.ObsSW = {0, 0, 1};
  auto rows = StationRows(s);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(RowText(rows[0]), "1\t2020/04/01\t0.123\ta\t");
  EXPECT_EQ(RowText(rows[1]), "2\t\t1.000\t\t1");  // no date shows none
  s.ObsSettle[2] = kNoSettlement;
  EXPECT_EQ(RowText(StationRows(s)[1]), "2\t\t\t\t1");  // nor does no settlement
  EXPECT_EQ(StoredCell(s, 1, kSettleCol).value, 0.1234);
  EXPECT_EQ(StoredCell(s, 2, kSettleCol).value, std::nullopt);
  EXPECT_EQ(StoredCell(s, 2, kDateCol).value, std::nullopt);
  EXPECT_EQ(StoredCell(s, 3, kSettleCol).text, "");  // no such record
}

// A settlement is a cell's text when it is wholly a number; any other text
// holds none (and is refused where it is typed), never a part of itself.
TEST(SettlementOf, ReadsOnlyAWholeNumber) {
  struct Case {
    const char* text;
    std::optional<double> settle;
  } cases[] = {{"0.5", 0.5},       {" 0.25 ", 0.25}, {".5", 0.5},   {"-.5", -0.5}, {"0", 0.0},
               {"０．７６", 0.76}, {"0.5m", {}},     {"1 000", {}}, {"0,760", {}}, {"12abc", {}},
               {"1 2 3", {}},      {"", {}},         {" ", {}},     {"abc", {}},   {".", {}},
               {"-", {}},          {"m0.5", {}},     {"..5", {}}};
  for (const auto& c : cases) EXPECT_EQ(SettlementOf(c.text), c.settle) << c.text;
}

// What each cell of a record takes when it is typed, and what it stores;
// the rest is refused with a reason (the refusal names the cell and quotes
// the typing). A date typed with full-width digits reads as a number cell
// reads them.
TEST(CheckObservationCell, TakesWhatHasAMeaningInTheCell) {
  struct Case {
    int col;
    const char* typed;
    const char* stored;  // nullptr: refused
  } cases[] = {
      {kSettleCol, "0.760", "0.760"},
      {kSettleCol, "-0.01", "-0.01"},
      {kSettleCol, "１５", "１５"},
      {kSettleCol, "", ""},
      {kSettleCol, "0,760", nullptr},
      {kSettleCol, "12abc", nullptr},
      {kSettleCol, "1 2 3", nullptr},
      {kSettleCol, "-", nullptr},
      {kSettleCol, "1.5m", nullptr},
      {kSwCol, "1", "1"},
      {kSwCol, "0", "0"},
      {kSwCol, "", ""},
      {kSwCol, "１", "１"},
      {kSwCol, "1,5", nullptr},
      {kSwCol, "12abc", nullptr},
      {kSwCol, "2", nullptr},
      {kSwCol, "15", nullptr},
      {kSwCol, "0.5", nullptr},
      {kDateCol, "2024/5/16", "2024/5/16"},
      {kDateCol, "1900/1/1", "1900/1/1"},
      {kDateCol, "２０２４／５／１６", "2024/5/16"},
      {kDateCol, "２０２４－０５－１６", "2024-05-16"},
      {kDateCol, "　", ""},
      {kDateCol, "224/5/16", nullptr},
      {kDateCol, "1899/12/31", nullptr},
      {kDateCol, "2024/13/1", nullptr},
      {kDateCol, "abc", nullptr},
      {kNoteCol, "12abc", "12abc"},
  };
  for (const auto& c : cases) {
    const CellTyping checked = CheckObservationCell(c.col, c.typed);
    EXPECT_EQ(checked.reason.empty(), c.stored != nullptr) << c.col << " " << c.typed;
    if (c.stored) EXPECT_EQ(checked.text, c.stored) << c.typed;
  }
}

// TS and TE hold a record number of the table or 0; anything else is
// refused by the box's name, saying why, and never stored in part.
TEST(WindowNumber, StoresOnlyWholeNumbersFrom0To500) {
  struct Case {
    const char* text;
    std::optional<std::int16_t> stored;
  } cases[] = {{"7", 7},      {"500", 500},   {"１２", 12}, {"", 0},       {"0", 0},    {"501", {}},
               {"12.5", {}},  {"abc", {}},    {"1,2", {}},  {"12abc", {}}, {"-3", {}},  {"-0", 0},
               {"40000", {}}, {"-40000", {}}, {"1e5", {}},  {"1e2", 100},  {"2.5", {}}, {".5", {}}};
  for (const auto& c : cases) EXPECT_EQ(WindowNumberToStore(c.text), c.stored) << c.text;
  EXPECT_EQ(WholeNumberText("１２"), "12");
  EXPECT_EQ(WholeNumberText("12.5"), "12.5");  // left as typed for the fit to refuse
  EXPECT_EQ(WholeNumberText("x"), "x");

  struct Refused {
    const char* text;
    const char* box;
    const char* message;
  } refused[] = {
      {"1,2", kTeBoxName, "Sa'：「1,2」にカンマ(,)があります。"},
      {"2.5", kTsBoxName, "Sa：「2.5」は整数ではありません。整数を入力してください。"},
      {"40000", kTsBoxName,
       "Sa：「40000」は大きすぎます。0 から 500 までの整数を入力してください。"},
      {"1e5", kTeBoxName, "Sa'：「1e5」は大きすぎます。0 から 500 までの整数を入力してください。"},
      {"-40000", kTsBoxName,
       "Sa：「-40000」は小さすぎます。0 から 500 までの整数を入力してください。"},
      {"-1", kTsBoxName, "Sa：「-1」は小さすぎます。0 から 500 までの整数を入力してください。"},
  };
  for (const Refused& r : refused) {
    const WindowNumber read = ReadWindowNumber(r.text, r.box, 3);
    EXPECT_FALSE(read.value.has_value()) << r.text;
    EXPECT_EQ(read.refusal.rfind(r.message, 0), 0u) << read.refusal;
  }
  EXPECT_EQ(ReadWindowNumber("12", kTsBoxName, 3).value, 12);
  // A number read from a file that the box still shows is taken as it is.
  EXPECT_EQ(ReadWindowNumber("600", kTeBoxName, 600).value, 600);
  EXPECT_FALSE(ReadWindowNumber("600", kTeBoxName, 6).value.has_value());
}

TEST(OptionsForm, NewProjectShowsDefaults) {
  ProjectData d;
  OptionsForm f = LoadOptions(d);
  EXPECT_EQ(f.T2, "95");
  EXPECT_EQ(f.T1[0], "365");
  EXPECT_EQ(f.T1[1], "0.200");
  EXPECT_EQ(f.T1[2], "90");
  EXPECT_EQ(f.O2, 3);
  EXPECT_EQ(f.O3, 0);
}

TEST(OptionsForm, OutOfRangeSelectionsKeepTheDesignOnes) {
  ProjectData d;
  d.SettleOption = 7;
  d.TimeAxisMode = -1;
  OptionsForm f = LoadOptions(d);
  EXPECT_EQ(f.O2, 3);
  EXPECT_EQ(f.O3, 0);
}

// Leaving a box tidies its text only where the tidy text reads as the
// number typed: a degree of 92.5 % is not shown as 93, a residual of
// 0.1234 m not as 0.123, one of 0.0004 m not as 0.000.
TEST(OptionsForm, LeavingNeverChangesTheNumberTyped) {
  struct Case {
    int box;  // 0..2 T1, 3 T2
    const char* typed;
    const char* shown;
  } cases[] = {
      {2, "90.4", "90.4"},   {2, "92.5", "92.5"},     {2, "99.5", "99.5"},
      {2, ".5", ".5"},       {2, "90.0", "90"},       {2, "９０", "90"},
      {1, "0.15", "0.150"},  {1, "0.1234", "0.1234"}, {1, "0.0004", "0.0004"},
      {1, ".2", "0.200"},    {1, "0,2", "0,2"},       {0, "365", "365"},
      {0, "364.5", "364.5"}, {0, "1e5", "100000"},    {0, "40000", "40000"},
      {3, "95.6", "95.6"},   {3, "９５", "95"},       {3, "95abc", "95abc"},
      {3, "", "0"},
  };
  for (const Case& c : cases) {
    const std::string shown = c.box == 3 ? LeaveT2(c.typed) : LeaveT1(c.box, c.typed);
    EXPECT_EQ(shown, c.shown) << c.box << " " << c.typed;
  }
}

// OK stores what was typed, whole: the file holds a double for the
// percentages and the residual.
TEST(OptionsForm, OkStoresTheNumbersAsTyped) {
  struct Case {
    int box;
    const char* typed;
    double stored;
  } cases[] = {
      {2, "92.5", 92.5},   {2, "99.5", 99.5},     {2, ".5", 0.5},        {3, "99.5", 99.5},
      {3, "92.5", 92.5},   {1, "0.1234", 0.1234}, {1, "0.0004", 0.0004}, {0, "1e5", 100000},
      {0, "40000", 40000}, {2, "１５", 15},
  };
  for (const Case& c : cases) {
    ProjectData d;
    OptionsForm f = LoadOptions(d);
    std::string* boxes[4] = {&f.T1[0], &f.T1[1], &f.T1[2], &f.T2};
    // Typed, then the box left, then OK.
    *boxes[c.box] = c.box == 3 ? LeaveT2(c.typed) : LeaveT1(c.box, c.typed);
    ASSERT_FALSE(StoreOptions(f, d).has_value()) << c.typed;
    const double stored[4] = {static_cast<double>(d.LeaveDays), d.ResidualSettle, d.ConsolPercent,
                              d.EndConsolPercent};
    EXPECT_EQ(stored[c.box], c.stored) << c.box << " " << c.typed;
    // Opened again, the box shows it as typed.
    const OptionsForm again = LoadOptions(d);
    const std::string* shown[4] = {&again.T1[0], &again.T1[1], &again.T1[2], &again.T2};
    EXPECT_EQ(common::ReadBoxNumber(*shown[c.box]).value, c.stored) << *shown[c.box];
  }
}

TEST(OptionsForm, OkStoresNumbersReadFromTheTexts) {
  ProjectData d;
  OptionsForm f = LoadOptions(d);
  f.T2 = "98";
  f.T1 = {"364", "", "90.4"};
  f.O2 = 2;
  f.O3 = 1;
  EXPECT_FALSE(StoreOptions(f, d).has_value());
  EXPECT_EQ(d.EndConsolPercent, 98);
  EXPECT_EQ(d.LeaveDays, 364);
  EXPECT_EQ(d.ResidualSettle, 0);  // an empty box reads 0, as before
  EXPECT_DOUBLE_EQ(d.ConsolPercent, 90.4);
  EXPECT_EQ(d.SettleOption, 2);
  EXPECT_EQ(d.TimeAxisMode, 1);
}

// A typed text that is no number, or a degree of consolidation not above
// 0 and below 100 %, is refused by the box's name; nothing is stored.
TEST(OptionsForm, OkRefusesWhatHasNoMeaningByName) {
  struct Case {
    int box;
    const char* typed;
    bool refused;
  } cases[] = {
      {0, "1,000", true}, {0, "364.5", true}, {0, "１０", false}, {0, "-", true},
      {0, "1e10", true},  {0, "-1e10", true}, {0, "2.5", true},   {1, "0,2", true},
      {1, "0.2m", true},  {1, "0.5", false},  {2, "0", true},     {2, "100", true},
      {2, "1000", true},  {2, "-5", true},    {2, "", true},      {2, "99.5", false},
      {2, "90abc", true}, {3, "0", true},     {3, "100", true},   {3, "1000", true},
      {3, "95", false},   {3, "0.5", false},
  };
  for (const auto& c : cases) {
    ProjectData d;
    OptionsForm f = LoadOptions(d);
    std::string* boxes[4] = {&f.T1[0], &f.T1[1], &f.T1[2], &f.T2};
    *boxes[c.box] = c.typed;
    f.O2 = 0;
    const auto refusal = StoreOptions(f, d);
    EXPECT_EQ(refusal.has_value(), c.refused) << c.box << " " << c.typed;
    if (!refusal) continue;
    EXPECT_EQ(refusal->box, c.box) << c.typed;
    EXPECT_EQ(refusal->message.rfind(std::string(kOptionBoxNames[c.box]) + "：", 0), 0u)
        << refusal->message;
    EXPECT_NE(refusal->message.find(std::string("「") + c.typed + "」"), std::string::npos)
        << refusal->message;
    EXPECT_EQ(d.SettleOption, ProjectData{}.SettleOption);  // nothing stored
  }
}

TEST(OptionsForm, OkKeepsValuesWhoseTextWasNotChanged) {
  ProjectData d;
  d.EndConsolPercent = 92.5;
  d.ResidualSettle = 0.0125;
  d.ConsolPercent = 33.3;
  OptionsForm f = LoadOptions(d);
  EXPECT_EQ(f.T1[1], "0.0125");
  EXPECT_EQ(f.T2, "92.5");
  f.T1[0] = "100";
  StoreOptions(f, d);
  EXPECT_EQ(d.LeaveDays, 100);
  EXPECT_EQ(d.EndConsolPercent, 92.5);
  EXPECT_EQ(d.ResidualSettle, 0.0125);
  EXPECT_EQ(d.ConsolPercent, 33.3);
  // Typed over with another text, it is read from the text.
  f = LoadOptions(d);
  f.T1[1] = LeaveT1(1, "0.02");
  StoreOptions(f, d);
  EXPECT_EQ(d.ResidualSettle, 0.02);
}

ProjectData ThreeStations() {
  ProjectData d;
  d.StationCount = 3;
  for (int i = 1; i <= 3; ++i) {
    d.Station[i].Name = "S" + std::to_string(i);
    d.Station[i].Count = 0;
    d.Station[i].Sa = static_cast<std::int16_t>(i * 10);
  }
  return d;
}

TEST(StationList, InsertAboveStation2MovesTheRecordsUp) {
  ProjectData d = ThreeStations();
  ApplyStationRowsChanged(d, 2, 4);
  EXPECT_EQ(d.StationCount, 4);
  EXPECT_EQ(d.Station[1].Name, "S1");
  EXPECT_EQ(d.Station[2].Name, "S2");  // keeps what it was copied with
  EXPECT_EQ(d.Station[2].Sa, 20);
  EXPECT_EQ(d.Station[3].Name, "S2");
  EXPECT_EQ(d.Station[4].Name, "S3");
}

TEST(StationList, TypingFarBelowMakesEveryRowAStation) {
  ProjectData d = ThreeStations();
  d.Station[6].Count = 5;
  ApplyStationRowsChanged(d, 6, 6);
  EXPECT_EQ(d.StationCount, 6);
  EXPECT_EQ(d.Station[6].Count, 0);
  EXPECT_EQ(d.Station[3].Name, "S3");
}

TEST(StationList, DeletingTwoRowsRemovesThoseStations) {
  ProjectData d = ThreeStations();
  ApplyStationRowsChanged(d, 1, 1);
  EXPECT_EQ(d.StationCount, 1);
  EXPECT_EQ(d.Station[1].Name, "S3");
}

TEST(StationList, DeletingTheOnlyStationAndDeletingAtTwenty) {
  ProjectData d;
  d.StationCount = 1;
  ApplyStationRowsChanged(d, 1, 0);
  EXPECT_EQ(d.StationCount, 0);

  ProjectData full;
  full.StationCount = 20;
  full.Station[20].Name = "last";
  full.Station[20].Count = 3;
  ApplyStationRowsChanged(full, 20, 19);
  EXPECT_EQ(full.StationCount, 19);
  EXPECT_EQ(full.Station[20].Count, 0);
}

TEST(StationList, OkTakesNamesAndCount) {
  ProjectData d = ThreeStations();
  ApplyStationListOk(d, "業務A", 2, {"A", "B", "C"});
  EXPECT_EQ(d.JobName, "業務A");
  EXPECT_EQ(d.StationCount, 2);
  EXPECT_EQ(d.Station[1].Name, "A");
  EXPECT_EQ(d.Station[2].Name, "B");
  EXPECT_EQ(d.Station[3].Name, "S3");
}

TEST(MainLayout, StartSizeGivesTheDesignedPanels) {
  auto l = ComputeMainLayout(9000, 12000);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->GridHeight, 6515);
  EXPECT_EQ(l->P1Width, 7155);
  EXPECT_EQ(l->P1Height, 3285);
  EXPECT_EQ(l->P2Height, 3185);
  EXPECT_EQ(l->P2Width, 3185);
  EXPECT_EQ(l->P2Top, 4620);
  EXPECT_EQ(l->PanelLeft, 7940);
  EXPECT_EQ(l->TxtNLeft, 4680 + 7155 - 700);
  EXPECT_EQ(l->TxtTTop, 1320 + 3285 - 340);
}

TEST(MainLayout, ChartsMoveBesideAWiderTable) {
  auto l = ComputeMainLayout(9000, 12000, 4635 + 90);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->ChartLeft, 4680 + 90);
  EXPECT_EQ(l->P1Width, 7155 - 90);  // the right edge stays at W - 165
  EXPECT_EQ(l->TxtNLeft, 4770 + 7065 - 700);
  EXPECT_EQ(l->TxtTLeft, 4770 + 60);
  EXPECT_EQ(l->Label2Width, 7065);
  EXPECT_EQ(l->P2Width, 3185);
  EXPECT_EQ(l->PanelLeft, 4770 + 3185 + 75);
}

TEST(MainLayout, RegressionChartNarrowsSoThatThePanelFits) {
  // 12000 x 15000: P2 would be 4685 square, the panel would end at 12055.
  auto l = ComputeMainLayout(12000, 12000);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->P2Height, 4685);
  EXPECT_EQ(l->P2Width, 7155 - 3615 - 75);
  EXPECT_EQ(l->PanelLeft + 3615, 4680 + 7155);
  // A wider panel takes more.
  EXPECT_EQ(ComputeMainLayout(9000, 12000, 4635, 4000)->P2Width, 7155 - 4000 - 75);
}

TEST(MainLayout, SmallWindowsKeepTheLayout) {
  EXPECT_FALSE(ComputeMainLayout(9000, 4999));
  EXPECT_FALSE(ComputeMainLayout(2499, 12000));
  EXPECT_FALSE(ComputeMainLayout(2600, 12000));  // P2 would have a negative height
  EXPECT_TRUE(ComputeMainLayout(2630, 5000));
}

}  // namespace
}  // namespace brelpred::window
