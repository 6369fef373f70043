// The built SETLENG on condition files that no section can produce: every
// run ends within a minute, either refused with exit code 1 and a message
// (and no result table), or complete with finite numbers in every output.
// Also what a run leaves behind when it fails or was killed part-way.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/cp932.h"
#include "common/line_file.h"
#include "tests/setleng/driver/engine_fixture.h"
#include "tests/setleng/time/terzaghi_reference.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using test::ConditionFile;

const fs::path kProgram = fs::path(SUITE_PROGRAM_DIR) / "SETLENG";
constexpr unsigned kSecondsAllowed = 60;

const std::vector<std::string> kTables = {"tnk.csv", "tnk1.csv", "ork_check.csv", "tnk2.csv"};

// bytes with the one occurrence of from (UTF-8, compared in CP932) replaced.
std::string ReplaceOnce(std::string bytes, const std::string& from, const std::string& to) {
  const std::string f = common::ToCp932(from);
  const std::size_t at = bytes.find(f);
  EXPECT_NE(at, std::string::npos) << from;
  if (at == std::string::npos) return bytes;
  EXPECT_EQ(bytes.find(f, at + 1), std::string::npos) << from << " occurs twice";
  return bytes.replace(at, f.size(), common::ToCp932(to));
}

struct Outcome {
  int code = -1;  // exit code; -1 when killed (by the time limit) or not started
  std::string errors;
};

// Runs SETLENG in folder as the settlement program does; the run is killed
// after kSecondsAllowed. file_size_limit > 0 makes every write beyond that
// many bytes fail as on a full disk.
Outcome RunEngine(const fs::path& folder, long file_size_limit = 0) {
  const fs::path log = folder.parent_path() / (folder.filename().string() + ".err");
  const pid_t pid = fork();
  if (pid < 0) return {};
  if (pid == 0) {
    const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) dup2(fd, 2);
    if (file_size_limit > 0) {
      signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{static_cast<rlim_t>(file_size_limit),
                         static_cast<rlim_t>(file_size_limit)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    alarm(kSecondsAllowed);
    if (chdir(folder.c_str()) == 0) execl(kProgram.c_str(), kProgram.c_str(), nullptr);
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return {};
  }
  Outcome out;
  out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  out.errors = common::ReadFileBytes(log).value_or("");
  fs::remove(log);
  return out;
}

std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Every field of every result table is a finite number, apart from the
// names and head lines of "tnk2.csv" and "ork_check.csv"; no report or plot
// holds the text the C library prints for an infinity or an undefined value.
void ExpectFiniteOutputs(const fs::path& folder) {
  for (const char* name : {"tnk.csv", "tnk1.csv"}) {
    for (const auto& row : test::ReadTable(folder / name))
      for (const std::string& field : row) EXPECT_TRUE(std::isfinite(test::Number(field))) << name;
  }
  const auto times = test::ReadTable(folder / "tnk2.csv");
  ASSERT_GE(times.size(), 3u);
  EXPECT_TRUE(std::isfinite(test::Number(times[1][0])));
  for (std::size_t r = 3; r < times.size(); ++r) {
    ASSERT_EQ(times[r].size(), 5u);
    for (std::size_t f = 1; f < 5; ++f) EXPECT_TRUE(std::isfinite(test::Number(times[r][f])));
  }
  for (const auto& row : test::ReadTable(folder / "ork_check.csv"))
    for (std::size_t f = 2; f < row.size(); ++f) EXPECT_TRUE(std::isfinite(test::Number(row[f])));
  for (const std::string& name : FilesIn(folder)) {
    if (!name.ends_with(".PDT") && !name.ends_with(".PZK")) continue;
    const std::string bytes = common::ReadFileBytes(folder / name).value_or("");
    EXPECT_EQ(bytes.find("inf"), std::string::npos) << name;
    EXPECT_EQ(bytes.find("nan"), std::string::npos) << name;
  }
}

struct ExtremeCase {
  const char* what;
  std::string (*bytes)();
  int code;             // 1 refused or overflowed, 0 complete
  const char* message;  // a part of the message on standard error (exit code 1)
};

ConditionFile Base() {
  return test::ClayUnderWideStrip(1);  // Cc 0.8, e0 1.518, H 10 m: 1.119 m
}

std::string CoordinateOf1e9() {
  ConditionFile c = Base();
  c.soils[0].outline = test::Rectangle(-100, 1e9, 0, -10);
  return c.Bytes();
}
std::string ReductionFactorOf1e308() {
  ConditionFile c = Base();
  c.soils[0].detail[6] = 1e308;
  return c.Bytes();
}
std::string ReductionFactorOf1e6() {
  ConditionFile c = Base();
  c.soils[0].detail[6] = 1e6;
  return c.Bytes();
}
std::string StartDayOf2To31() {
  return ReplaceOnce(Base().Bytes(), "1,0,30,", "1,2147483648,30,");
}
std::string LongestDays() {
  ConditionFile c = Base();
  c.leave_days = 32767;
  c.strips[0].start_day = 32767;
  c.strips[0].build_days = 32767;
  return c.Bytes();
}
std::string VoidRatioOf1e400() {
  return ReplaceOnce(Base().Bytes(), "1,1,2,\"e-LogP\"", "1,1,1e400,\"e-LogP\"");
}
std::string VertexLineWithoutNumber() {
  return ReplaceOnce(Base().Bytes(), "\r\n2,2,\"土層構成点番号\"", "\r\n2,\"土層構成点番号\"");
}
std::string StripLoadOf1e300() {
  ConditionFile c = Base();
  c.strips[0].value = 1e300;
  return c.Bytes();
}
// Two strip loads of 1e308 kN/m2 on an e-LogP layer: their stresses add up
// to an infinite pressure, read past the curve's end at the position (the
// profile holds the last void ratio and settles a finite amount).
std::string StripLoadsSummingToInfinity() {
  ConditionFile c = test::ClayUnderWideStrip(0);
  c.strips[0].value = 1e308;
  c.strips.push_back(c.strips[0]);
  return c.Bytes();
}
// Drains (triangular, d 1.5 m, dw 0.05 m) whose Ch = alpha Cv is an
// ordinary 1e-4 m2/day made of a Cv of 1e300 cm2/day (1e296 m2/day, which
// the layer's report prints) and alpha 1e-300: only the layers' Cv is out
// of bounds.
std::string LayerCvOf1e300() {
  ConditionFile c = Base();
  c.soils[0].cv = {{40, 1e300}};
  c.soils[0].improvement = 1;
  c.soils[0].detail = {1.5, 0.05, 1e-300, 0, 1, 0, 1};
  return c.Bytes();
}
// The same drains with alpha 1e300 on Cv 100 cm2/day: only the
// consolidation unit's Ch (1e298 m2/day) is out of bounds.
std::string DrainAlphaOf1e300() {
  ConditionFile c = Base();
  c.soils[0].improvement = 1;
  c.soils[0].detail = {1.5, 0.05, 1e300, 0, 1, 0, 1};
  return c.Bytes();
}
// Drains (triangular, d 1.5 m) from whose spacing and diameter no drain
// factor F follows: a diameter left blank (read as 0), a spacing left
// blank, a diameter typed in mm.
std::string DrainsWithDiameter(double spacing, double diameter) {
  ConditionFile c = Base();
  c.soils[0].improvement = 1;
  c.soils[0].detail = {spacing, diameter, 1, 0, 1, 0, 1};
  return c.Bytes();
}
std::string DrainDiameterOf0() {
  return DrainsWithDiameter(1.5, 0);
}
std::string DrainSpacingOf0() {
  return DrainsWithDiameter(0, 0.05);
}
std::string DrainDiameterInMillimetres() {
  return DrainsWithDiameter(1.5, 50);
}
// Drains of an improvement code the dialogs never write (3), with a sound
// spacing and diameter.
std::string DrainCodeOf3() {
  ConditionFile c = Base();
  c.soils[0].improvement = 3;
  c.soils[0].detail = {1.5, 0.05, 1, 0, 1, 0, 1};
  return c.Bytes();
}
// The same sound drains with a coefficient the radial degree cannot use:
// alpha 0 (Ch = alpha Cv would print day 0 throughout), kc/kw below 0
// (F + 0.8 L, the degree's divisor, below 0: day 1 throughout).
std::string DrainsWithCoefficients(double alpha, double kc_kw) {
  ConditionFile c = Base();
  c.soils[0].improvement = 1;
  c.soils[0].detail = {1.5, 0.05, alpha, kc_kw, 1, 0, 1};
  return c.Bytes();
}
std::string DrainAlphaOf0() {
  return DrainsWithCoefficients(0, 0);
}
std::string NegativeKcKw() {
  return DrainsWithCoefficients(1, -0.01);
}
// Cv 0.004 cm2/day is 4e-7 m2/day, which the engine's unit of 1e-6 m2/day
// rounds to 0: every decile day would print 0 and the whole settlement
// remain. Read at P = P0 + dP/2 = 40 + 50/2 = 65 kN/m2.
std::string CvRoundingToZero() {
  ConditionFile c = Base();
  c.soils[0].cv = {{40, 0.004}};
  return c.Bytes();
}
// Cv 0.01 cm2/day: 90 % of one stage takes some 21 million days, far beyond
// the days a run reports.
std::string SlowestClay() {
  ConditionFile c = Base();
  c.soils[0].cv = {{40, 0.01}};
  return c.Bytes();
}

constexpr char kNoDrainFactor[] =
    "計算位置「中央」(x=0.000m)で、S1 層のドレーンは打設間隔と直径から係数Fが求まらず、";

class ExtremeInput : public testing::TestWithParam<ExtremeCase> {
 protected:
  test::TempFolder folder_;
};

TEST_P(ExtremeInput, EndsInBoundedTimeRefusedOrWithFiniteResults) {
  ASSERT_TRUE(fs::exists(kProgram)) << kProgram;
  ASSERT_TRUE(common::WriteFileBytes(folder_.path() / "CAL_TNK.DAT", GetParam().bytes()));
  const Outcome out = RunEngine(folder_.path());
  ASSERT_EQ(out.code, GetParam().code) << out.errors;
  // What the user is told holds no text of an infinity or an undefined value.
  EXPECT_EQ(out.errors.find("inf"), std::string::npos) << out.errors;
  EXPECT_EQ(out.errors.find("nan"), std::string::npos) << out.errors;
  if (out.code == 1) {
    EXPECT_NE(out.errors.find(GetParam().message), std::string::npos) << out.errors;
    for (const std::string& name : kTables) EXPECT_FALSE(fs::exists(folder_.path() / name)) << name;
  } else {
    EXPECT_EQ(out.errors, "");
    ExpectFiniteOutputs(folder_.path());
  }
  for (const std::string& name : FilesIn(folder_.path())) EXPECT_NE(name[0], '.') << name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtremeInput,
    testing::Values(
        ExtremeCase{"coordinate of 1e9", CoordinateOf1e9, 1,
                    "境界点のX座標 1000000000 が範囲外です（-1000000～1000000）。"},
        ExtremeCase{"reduction factor of 1e308", ReductionFactorOf1e308, 1,
                    "沈下量分布の計算で、x=-99.999m のS1 層の計算値が扱える範囲を超えました。"},
        ExtremeCase{"reduction factor of 1e6", ReductionFactorOf1e6, 0, ""},
        ExtremeCase{"start day of 2 to the 31", StartDayOf2To31, 1,
                    "施工開始日 2147483648 が範囲外です（-32768～32767）。"},
        ExtremeCase{"longest days allowed", LongestDays, 0, ""},
        ExtremeCase{"void ratio of 1e400", VoidRatioOf1e400, 1, "3番目の数値が大きすぎます。"},
        ExtremeCase{"vertex line without its number", VertexLineWithoutNumber, 1,
                    "土層構成点番号が読み取れません。"},
        ExtremeCase{"strip load of 1e300", StripLoadOf1e300, 1,
                    "計算位置「中央」(x=0.000m)の1段目で、S1 層の計算値が扱える範囲を超えました。"},
        ExtremeCase{"strip loads summing to infinity", StripLoadsSummingToInfinity, 1,
                    "計算位置「中央」(x=0.000m)の1段目で、S1 層の計算値が扱える範囲を超えました。"},
        ExtremeCase{"layer Cv of 1e300", LayerCvOf1e300, 1,
                    "計算位置「中央」(x=0.000m)の1段目で、S1 層の計算値が扱える範囲を超えました。"},
        ExtremeCase{"drain alpha of 1e300", DrainAlphaOf1e300, 1,
                    "計算位置「中央」(x=0.000m)の1段目で、S1 層の計算値が扱える範囲を超えました。"},
        ExtremeCase{"drain diameter of 0", DrainDiameterOf0, 1, kNoDrainFactor},
        ExtremeCase{"drain spacing of 0", DrainSpacingOf0, 1, kNoDrainFactor},
        ExtremeCase{"drain diameter in mm", DrainDiameterInMillimetres, 1, kNoDrainFactor},
        ExtremeCase{"drain code of 3", DrainCodeOf3, 1,
                    "計算位置「中央」(x=0.000m)で、S1 層の促進工法のコード 3 は扱えません。"},
        ExtremeCase{"drain alpha of 0", DrainAlphaOf0, 1,
                    "計算位置「中央」(x=0.000m)で、S1 層のドレーンの係数α（0）が0以下のため、"
                    "圧密を計算できません。"},
        ExtremeCase{"negative kc over kw", NegativeKcKw, 1,
                    "計算位置「中央」(x=0.000m)で、S1 層のドレーンの係数Kc/kw（-0.01）が負のため、"
                    "圧密を計算できません。"},
        ExtremeCase{
            "Cv rounding to 0", CvRoundingToZero, 1,
            "計算位置「中央」(x=0.000m)の1段目で、S1 層の圧密日数が扱える範囲（3652500日）を"
            "超えました。\nS1 層の圧密係数Cv（P=65.000kN/m2で0.004cm2/日）は、計算に使う"
            "0.000001m2/日の単位に丸めると0になり、圧密が進みません。"},
        ExtremeCase{"slowest clay", SlowestClay, 1,
                    "計算位置「中央」(x=0.000m)の1段目で、S1 "
                    "層の圧密日数が扱える範囲（3652500日）を超えました。"}),
    [](const testing::TestParamInfo<ExtremeCase>& info) {
      std::string name = info.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

// A huge but finite settlement: 1e6 x 1.119 m, written in full; the plots'
// tick loops stop at the size of their axes.
TEST(ExtremeResults, AHugeSettlementIsWrittenAndItsPlotsStayOnTheirPage) {
  test::TempFolder folder;
  ASSERT_TRUE(common::WriteFileBytes(folder.path() / "CAL_TNK.DAT", ReductionFactorOf1e6()));
  ASSERT_EQ(RunEngine(folder.path()).code, 0);
  EXPECT_EQ(test::ReadTable(folder.path() / "tnk1.csv")[0][2], "1119000.000000");
  for (const char* plot : {"TNK_MAX.PZK", "TNK_Z_01.PZK", "TNJ_H_01.PZK"}) {
    const auto lines = common::ReadLines(folder.path() / plot);
    ASSERT_TRUE(lines.has_value()) << plot;
    EXPECT_LT(lines->size(), 20000u) << plot;
  }
}

// Runs SETLENG on c in folder, which it must complete; "tnk2.csv" as read
// back (no rows when the run failed).
std::vector<std::vector<std::string>> RunForTimes(const ConditionFile& c, const fs::path& folder) {
  EXPECT_TRUE(common::WriteFileBytes(folder / "CAL_TNK.DAT", c.Bytes()));
  const Outcome out = RunEngine(folder);
  EXPECT_EQ(out.code, 0) << out.errors;
  if (out.code != 0) return {};
  return test::ReadTable(folder / "tnk2.csv");
}

// One clay layer 20 m thick draining at both faces (drainage length
// H = 10 m), Cv 10 cm2/day = 0.001 m2/day, under a strip load applied at
// once. Worked out by hand:
//   the unit's 90 % day t0 = R(H^2 Tv90 / Cv, 1) = R(100 x 0.848 / 0.001)
//   = 84,800 (no construction period, so no shift), the greatest decile
//   day D; the time axis spans 100 floor((D + 100) 0.01) = 84,900 days.
//   The column reaches 90 % where U(Tv) = 0.9; beyond Tv 0.2 only the first
//   term of the series counts (the second is below 1e-9 here):
//   1 - (8 / pi^2) exp(-pi^2 Tv / 4) = 0.9 gives
//   Tv = -(4 / pi^2) ln(0.1 pi^2 / 8) = 0.848085, t = Tv H^2 / Cv
//   = 84,808.5 days, so the first whole day is 84,809.
// Time ticks every 1000 days at 500 + trunc(t 3500 / 84,900): the last one,
// day 84,000, at 3962; labels every 5000 days up to 80000.
TEST(ExtremeResults, ASlowClayKeepsItsNinetyPercentDay) {
  ConditionFile c = Base();
  c.soils[0].outline = test::Rectangle(-100, 100, 0, -20);
  c.soils[0].cv = {{40, 10}};
  c.strips[0].build_days = 0;
  test::TempFolder folder;
  const auto times = RunForTimes(c, folder.path());
  ASSERT_EQ(times.size(), 4u);
  EXPECT_EQ(times[3][4], "84809");
  const std::string report =
      common::FromCp932(common::ReadFileBytes(folder.path() / "TK_DT_01.PDT").value_or(""));
  // The 90 % day (field 08) of the unit's rows, and of the whole column's
  // row ("全") of the total table.
  EXPECT_NE(report.find("\r\n08   84800\r\n"), std::string::npos);
  const std::size_t column_row = report.find("\r\n09  全\r\n");
  ASSERT_NE(column_row, std::string::npos);
  EXPECT_NE(report.find("\r\n08   84809\r\n", column_row), std::string::npos);
  const std::string plot = common::ReadFileBytes(folder.path() / "TNJ_H_01.PZK").value_or("");
  EXPECT_NE(plot.find("\r\nL 3962  400 3962  350 0 2\r\n"), std::string::npos);
  EXPECT_EQ(plot.find("\r\nL 4000  400 4000  350 0 2\r\n"), std::string::npos);
  EXPECT_NE(plot.find("\r\n80000\r\n"), std::string::npos);
  EXPECT_EQ(plot.find("\r\n85000\r\n"), std::string::npos);
}

// The number of field 08 (the 90 % day) of the first row after `from` in a
// report's text, -1 when there is none.
int NinetyPercentDayAfter(const std::string& report, std::size_t from) {
  const std::size_t at = report.find("\r\n08  ", from);
  if (from == std::string::npos || at == std::string::npos) return -1;
  return std::stoi(report.substr(at + 6, report.find('\r', at + 6) - at - 6));
}

// Clay under wide strip loads placed in stages, by the Mv method (Mv 0.001
// m2/kN at every pressure, so each 25 kN/m2 settles 0.025 m per m of clay);
// the 90 % days worked out apart from the engine by superposing each
// stage's Terzaghi degree with its construction ramp:
//   two lifts of 25 kN/m2 over days 0 - 60 and 240 - 300 on 25 m of clay
//   drained on top only, Cv 50 cm2/day: 0.625 m each, 90 % on day 106,161;
//   two loads of 25 kN/m2 placed at once on days 0 and 180 on 20 m of clay
//   drained at both faces, Cv 10 cm2/day: 0.5 m each, 90 % on day 84,899;
//   one load of 40 kN/m2 placed at once on 20 m of clay drained at both
//   faces, Cv 0.77 cm2/day: the unit's 90 % on day R(100 x 0.848 / 0.000077)
//   = 1,101,299, the column's, where the series itself reaches 0.9, 111
//   days later on day 1,101,410.
// Each day is printed in "tnk2.csv", the summary report and both rows of the
// total table, and the time plot spans it.
TEST(ExtremeResults, FillInStagesKeepsItsNinetyPercentDay) {
  struct Case {
    const char* what;
    double depth, cv;  // m, cm2/day
    int drainage;
    std::vector<test::CondStrip> strips;
    int unit_day;  // the closed form of one stage, 0 for several
    std::vector<setleng::test_time::ReferenceStage> stages;
  };
  const std::vector<Case> cases = {
      {"two lifts",
       25,
       50,
       1,
       {{-1000, 0, 1000, 0, 25, 1, 0, 60}, {-1000, 0, 1000, 0, 25, 2, 240, 60}},
       0,
       {{0, 60, 0.005, 25, 0.625}, {240, 60, 0.005, 25, 0.625}}},
      {"two loads at once",
       20,
       10,
       0,
       {{-1000, 0, 1000, 0, 25, 1, 0, 0}, {-1000, 0, 1000, 0, 25, 2, 180, 0}},
       0,
       {{0, 0, 0.001, 10, 0.5}, {180, 0, 0.001, 10, 0.5}}},
      {"one load, a slow clay",
       20,
       0.77,
       0,
       {{-1000, 0, 1000, 0, 40, 1, 0, 0}},
       1101299,
       {{0, 0, 0.000077, 10, 0.8}}},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.what);
    ConditionFile c = test::ClayUnderWideStrip(2);
    c.soils[0].outline = test::Rectangle(-100, 100, 0, -cs.depth);
    c.soils[0].cv = {{40, cs.cv}};
    c.soils[0].drainage = cs.drainage;
    c.strips = cs.strips;
    double total = 0;
    for (const auto& st : cs.stages) total += st.settlement;
    const int day = setleng::test_time::reference_day(cs.stages, 0.9 * total, 50000, 2000000);
    ASSERT_GT(day, 50000);

    test::TempFolder folder;
    const auto times = RunForTimes(c, folder.path());
    ASSERT_EQ(times.size(), 4u);
    EXPECT_NEAR(test::Number(times[3][3]), total, 1e-5);
    EXPECT_NEAR(test::Number(times[3][4]), day, 1);
    const std::string summary =
        common::FromCp932(common::ReadFileBytes(folder.path() / "TK_DATA.PDT").value_or(""));
    EXPECT_NE(summary.find("\r\n04  " + times[3][4] + "\r\n"), std::string::npos);
    const std::string report =
        common::FromCp932(common::ReadFileBytes(folder.path() / "TK_DT_01.PDT").value_or(""));
    // The unit's row of the total table, and the whole column's ("全").
    const int unit_day = NinetyPercentDayAfter(report, report.find("TIJ_0010.PFM"));
    EXPECT_EQ(unit_day, cs.unit_day != 0 ? cs.unit_day : day);
    EXPECT_NEAR(NinetyPercentDayAfter(report, report.find("\r\n09  全\r\n")), day, 1);
    // The time axis runs past the unit's day, labelled every 5000 days.
    const std::string plot = common::ReadFileBytes(folder.path() / "TNJ_H_01.PZK").value_or("");
    const std::string last_label = std::to_string(unit_day / 5000 * 5000);
    EXPECT_NE(plot.find("\r\n" + last_label + "\r\n"), std::string::npos) << last_label;
  }
}

// A write that fails part-way (a full disk) leaves no partial condition
// echo and no temporary file: the run ends with exit code 1 and a message
// naming the echo, and the folder holds only the condition file.
TEST(FailedRun, LeavesNoPartialConditionEcho) {
  test::TempFolder folder;
  ASSERT_TRUE(common::WriteFileBytes(folder.path() / "CAL_TNK.DAT", Base().Bytes()));
  const Outcome out = RunEngine(folder.path(), 200);
  EXPECT_EQ(out.code, 1);
  EXPECT_NE(out.errors.find("チェックリストファイル(CHK_LIST.TMP)に書き込み出来ません。"),
            std::string::npos)
      << out.errors;
  EXPECT_EQ(FilesIn(folder.path()), std::vector<std::string>{"CAL_TNK.DAT"});
}

// Hidden temporaries that killed runs left behind are removed when the next
// run starts; other hidden files, and names that only resemble them, stay.
TEST(KilledRun, ItsTemporariesAreRemovedByTheNextRun) {
  test::TempFolder folder;
  ASSERT_TRUE(common::WriteFileBytes(folder.path() / "CAL_TNK.DAT", Base().Bytes()));
  const std::vector<std::string> stale = {
      ".tnk.csv.AbC123",       ".TNK1.CSV.000000",     ".tnk2.csv.zzzzzz",
      ".ork_check.csv.Q1w2E3", ".CHK_LIST.TMP.qwerty", ".TK_DATA.PDT.a1b2c3",
      ".TK_DT_07.PDT.xYz789",  ".KT_ZUMEN.PZK.999999", ".tnk_max.pzk.abcdef",
      ".TNK_Z_40.PZK.ZZZZZZ",  ".TNJ_H_12.PZK.000000",
  };
  const std::vector<std::string> kept = {
      ".tnk.csv.abc",   ".tnk.csv.abcdefg",    ".KOSM_JKN.ORG.abcdef", ".CHK00000.PDT.abcdef",
      "tnk.csv.abcdef", ".TK_DT_7.PDT.abcdef", ".BR_PRD1.PDT.abcdef",
  };
  for (const auto& names : {stale, kept})
    for (const std::string& name : names)
      ASSERT_TRUE(common::WriteFileBytes(folder.path() / name, "x"));

  ASSERT_EQ(RunEngine(folder.path()).code, 0);
  for (const std::string& name : stale) EXPECT_FALSE(fs::exists(folder.path() / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder.path() / name)) << name;
}

}  // namespace
