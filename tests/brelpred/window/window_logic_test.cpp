#include <gtest/gtest.h>

#include "brelpred/window/grid_date.h"
#include "brelpred/window/main_layout.h"
#include "brelpred/window/observation_table.h"
#include "brelpred/window/options_form.h"
#include "brelpred/window/station_list.h"
#include "brelpred/window/window_number.h"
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

// What each cell of a record takes when it is typed; the rest is refused
// with a message quoting the text.
TEST(TypedCellProblem, RefusesWhatHasNoMeaningInTheCell) {
  struct Case {
    int col;
    const char* typed;
    bool refused;
  } cases[] = {
      {kSettleCol, "0.760", false},  {kSettleCol, "-0.01", false}, {kSettleCol, "１５", false},
      {kSettleCol, "", false},       {kSettleCol, "0,760", true},  {kSettleCol, "12abc", true},
      {kSettleCol, "1 2 3", true},   {kSettleCol, "-", true},      {kSettleCol, "1.5m", true},
      {kSwCol, "1", false},          {kSwCol, "0", false},         {kSwCol, "", false},
      {kSwCol, "１", false},         {kSwCol, "1,5", true},        {kSwCol, "12abc", true},
      {kSwCol, "2", true},           {kSwCol, "0.5", true},        {kDateCol, "2024/5/16", false},
      {kDateCol, "1900/1/1", false}, {kDateCol, "224/5/16", true}, {kDateCol, "1899/12/31", true},
      {kNoteCol, "12abc", false},
  };
  for (const auto& c : cases) {
    const std::string problem = TypedCellProblem(c.col, c.typed);
    EXPECT_EQ(!problem.empty(), c.refused) << c.col << " " << c.typed;
    if (c.refused) {
      EXPECT_NE(problem.find(std::string("「") + c.typed + "」"), std::string::npos) << problem;
    }
  }
}

TEST(WindowNumber, StoresOnlyWholeNumbersUpTo500) {
  struct Case {
    const char* text;
    std::optional<std::int16_t> stored;
  } cases[] = {{"7", 7},    {"500", 500}, {"１２", 12},  {"", 0},    {"501", {}},   {"12.5", {}},
               {"abc", {}}, {"1,2", {}},  {"12abc", {}}, {"-3", -3}, {"-40000", {}}};
  for (const auto& c : cases) EXPECT_EQ(WindowNumberToStore(c.text), c.stored) << c.text;
  EXPECT_EQ(WholeNumberText("１２"), "12");
  EXPECT_EQ(WholeNumberText("12.5"), "12.5");  // left as typed for the fit to refuse
  EXPECT_EQ(WholeNumberText("x"), "x");
  EXPECT_EQ(ReadWindowNumber("12", kTsBoxName).value, 12);
  const WindowNumber refused = ReadWindowNumber("1,2", kTeBoxName);
  EXPECT_FALSE(refused.value.has_value());
  EXPECT_EQ(refused.refusal.rfind("Sa'：「1,2」", 0), 0u) << refused.refusal;
  EXPECT_FALSE(ReadWindowNumber("40000", kTsBoxName).value.has_value());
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

TEST(OptionsForm, LeavingReformatsOnlyNumbers) {
  EXPECT_EQ(LeaveT1(2, "90.4"), "90");
  EXPECT_EQ(LeaveT1(1, "0.15"), "0.150");
  EXPECT_EQ(LeaveT1(0, "365"), "365");
  EXPECT_EQ(LeaveT1(0, "364.5"), "364.5");  // no whole number: left for OK to refuse
  EXPECT_EQ(LeaveT1(1, "0,2"), "0,2");
  EXPECT_EQ(LeaveT2("95.6"), "96");
  EXPECT_EQ(LeaveT2("９５"), "95");
  EXPECT_EQ(LeaveT2("95abc"), "95abc");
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
      {1, "0,2", true},   {1, "0.2m", true},  {1, "0.5", false},  {2, "0", true},
      {2, "100", true},   {2, "1000", true},  {2, "-5", true},    {2, "", true},
      {2, "99.5", false}, {2, "90abc", true}, {3, "0", true},     {3, "100", true},
      {3, "1000", true},  {3, "95", false},   {3, "0.5", false},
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
  EXPECT_EQ(f.T1[1], "0.013");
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
