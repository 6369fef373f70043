/*
 * Checks the project file format end to end. ProjectFileText and ProjectFileBytes build the text
 * and its encoded bytes from a ProjectData, ParseProjectFile and ReadDataFile fill a ProjectData
 * back, and WriteDataFile and WriteProjectFile put the bytes on disk. A golden fixture pins both
 * the exact bytes written and the values read. Round trips show that observations and settings
 * survive while fit results do not. Broken input must report the file and line and leave the
 * target model as it was, and a refused or failed write must leave any existing file unchanged.
 */
#include "brelpred/core/data_file.h"

#include <gtest/gtest.h>

#include <string>

#include "common/cp932.h"
#include "common/line_file.h"
#include "common/replace_file.h"
#include "station_fixtures.h"
#include "tests/support/temp_folder.h"

namespace brelpred {
namespace {

// Both golden tests use this file, so any change to the writer's output must be matched in it byte
// for byte.
const std::filesystem::path kGolden =
    std::filesystem::path(SUITE_FIXTURES) / "brelpred/two_stations.brl";

// Stations are indexed from 1. ConsolPercent, EndConsolPercent and RoundMode keep ProjectData's
// defaults. The golden file written from this project reads them back as 90, 95 and 2.
ProjectData TwoStations() {
  ProjectData d;
  d.JobName = "第2工区 盛土 沈下管理";
  d.StationCount = 2;
  d.SettleOption = 1;
  d.TimeAxisMode = 1;
  d.LeaveDays = 180;
  d.ResidualSettle = 0.05;
  d.Station[1] = fixture::ExactStation();
  d.Station[2] = fixture::ScatteredStation();
  return d;
}

// Compares only what the file stores: the name, Count, Sa and SaEnd, and per record (1 to Count)
// the date, settlement and SW flag. ObsNote is checked separately by the callers. The size
// assertion stops the loop from indexing past a short ObsDate.
void ExpectSameRecords(const StationRec& read, const StationRec& written) {
  EXPECT_EQ(read.Name, written.Name);
  ASSERT_EQ(read.Count, written.Count);
  EXPECT_EQ(read.Sa, written.Sa);
  EXPECT_EQ(read.SaEnd, written.SaEnd);
  ASSERT_GE(read.ObsDate.size(), static_cast<std::size_t>(read.Count) + 1);
  for (int j = 1; j <= read.Count; ++j) {
    EXPECT_EQ(read.ObsDate[j], written.ObsDate[j]) << j;
    EXPECT_EQ(read.ObsSettle[j], written.ObsSettle[j]) << j;
    EXPECT_EQ(read.ObsSW[j], written.ObsSW[j]) << j;
  }
}

const char* const kSettings =
    "\"FileVer\",1\n\"業務名称\",\"J\"\n\"測定箇所数\",1\n\"沈下オプション\",3\n"
    "\"時間軸表記\",0\n\"経過日数(日)\",365\n\"最終沈下量に対する割合(%)\",90\n"
    "\"残留沈下量(m)\",0.2\n\"終了条件\",95\n\"丸め方法(1:四捨五入、2:五捨五入)\",2\n\n";

// ProjectFileBytes yields a value only when the project can be written, so a refused project fails
// this comparison rather than throwing.
TEST(ProjectFile, WritesTheGoldenFileByteForByte) {
  auto golden = common::ReadFileBytes(kGolden);
  ASSERT_TRUE(golden);
  EXPECT_EQ(ProjectFileBytes(TwoStations()), *golden);
}

TEST(ProjectFile, ReadsTheGoldenFileBackWhole) {
  ProjectData d;
  auto error = ReadDataFile(d, kGolden);
  // gtest evaluates the streamed message only when the assertion fails, so error is dereferenced
  // only when it holds an error.
  ASSERT_FALSE(error) << error->what << " line " << error->line;
  EXPECT_EQ(d.JobName, "第2工区 盛土 沈下管理");
  EXPECT_EQ(d.StationCount, 2);
  EXPECT_EQ(d.SettleOption, 1);
  EXPECT_EQ(d.TimeAxisMode, 1);
  EXPECT_EQ(d.LeaveDays, 180);
  EXPECT_EQ(d.ConsolPercent, 90);
  EXPECT_EQ(d.ResidualSettle, 0.05);
  EXPECT_EQ(d.EndConsolPercent, 95);
  EXPECT_EQ(d.RoundMode, 2);
  ExpectSameRecords(d.Station[1], fixture::ExactStation());
  ExpectSameRecords(d.Station[2], fixture::ScatteredStation());
  EXPECT_EQ(d.Station[1].ObsNote[1], "着工");
  EXPECT_EQ(d.Station[2].ObsNote[5], "欠測");
  EXPECT_EQ(d.Station[1].ObsDate[1], 43922);  // 2020-04-01
}

// Fit results set on the model come back zero. Writing the reread model yields the same bytes as
// the original, so one round trip loses nothing the file keeps.
TEST(ProjectFile, RoundTripKeepsBothStationsAndDropsResults) {
  test::TempFolder folder;
  ProjectData d = TwoStations();
  d.Station[1].Beta = 2;  // results are not kept
  d.Station[1].CurveLast = 167;
  auto path = folder.path() / "現場.brl";
  ASSERT_TRUE(WriteDataFile(d, path.string(), 0, folder.path()));

  ProjectData back;
  ASSERT_FALSE(ReadDataFile(back, path));
  ExpectSameRecords(back.Station[1], d.Station[1]);
  ExpectSameRecords(back.Station[2], d.Station[2]);
  EXPECT_EQ(back.Station[1].Beta, 0);
  EXPECT_EQ(back.Station[1].CurveLast, 0);
  // The format has no escape for a double quote: it becomes a full-width one.
  EXPECT_EQ(back.Station[1].ObsNote[9], "2.5m, ＂盛土＂ 完了");
  EXPECT_EQ(ProjectFileBytes(back), ProjectFileBytes(d));
}

// The options dialog stores the percentages and the residual as typed;
// the file gives each back to the last bit.
TEST(ProjectFile, TypedOptionValuesReadBackExactly) {
  // 0.1 + 0.2 has no short decimal form and 1e-5 needs an exponent, so writing with a fixed number
  // of digits would fail these bit-exact comparisons.
  for (const double value : {92.5, 99.5, 0.5, 0.1234, 0.0004, 1e-5, 0.1 + 0.2}) {
    ProjectData d;
    d.ConsolPercent = value;
    d.ResidualSettle = value;
    d.EndConsolPercent = value;
    ProjectData back;
    // The name "t" only labels errors; an empty result means the parse succeeded.
    ASSERT_FALSE(ParseProjectFile(*ProjectFileText(d), "t", back)) << value;
    EXPECT_EQ(back.ConsolPercent, value);
    EXPECT_EQ(back.ResidualSettle, value);
    EXPECT_EQ(back.EndConsolPercent, value);
  }
}

// Each CR or LF becomes one space and each double quote becomes a full-width quote, so "\r\n"
// leaves two spaces. No text can therefore close its field or line early.
TEST(ProjectFile, QuotesAndLineBreaksInTextsBecomeStorable) {
  ProjectData d;
  d.JobName = "A\"B\r\nC";
  d.StationCount = 1;
  d.Station[1].Name = "N\nO";
  ProjectData back;
  ASSERT_FALSE(ParseProjectFile(*ProjectFileText(d), "t", back));
  EXPECT_EQ(back.JobName, "A＂B  C");
  EXPECT_EQ(back.Station[1].Name, "N O");
}

TEST(ProjectFile, NoStationsIsTenSettingsLinesAndAnEmptyLine) {
  ProjectData d;
  auto text = ProjectFileText(d);
  ASSERT_TRUE(text);
  // Eleven LFs: one per settings line plus the empty line. Every line ends in CRLF, which is why
  // the text ends in two CRLFs.
  EXPECT_EQ(std::count(text->begin(), text->end(), '\n'), 11);
  EXPECT_EQ(text->substr(text->size() - 4), "\r\n\r\n");
  ProjectData back;
  back.StationCount = 3;
  // StationCount preset to 3 shows that the reader overwrites it from the file rather than keeping
  // the old value.
  ASSERT_FALSE(ParseProjectFile(*text, "t", back));
  EXPECT_EQ(back.StationCount, 0);
  EXPECT_EQ(back.JobName, "無題");
}

// Even with Count 0, the name, count, window and header lines are written, and the window is
// written as 0,0. ObsDate reads back holding only the unused index 0.
TEST(ProjectFile, StationWithoutRecordsIsFourLines) {
  ProjectData d;
  d.StationCount = 1;
  d.Station[1].Name = "空";
  auto text = ProjectFileText(d);
  ASSERT_TRUE(text);
  EXPECT_EQ(
      text->substr(text->find("\"名称\"")),
      "\"名称\",\"空\"\r\n\"測定件数\",0\r\n\"S-Sa\",0,0\r\n\"年月日,沈下量(m),盛土高(m)\"\r\n");
  ProjectData back;
  ASSERT_FALSE(ParseProjectFile(*text, "t", back));
  EXPECT_EQ(back.Station[1].Count, 0);
  EXPECT_EQ(back.Station[1].ObsDate.size(), 1u);
}

// The empty date gives kZeroDate, which is written as the day-count origin, 1899-12-30. A record
// line holds the date, settlement, quoted note and SW flag, in that order.
TEST(ProjectFile, ZeroDateIsWrittenAndReadBack) {
  ProjectData d;
  d.StationCount = 1;
  d.Station[1] = fixture::MakeStation("Z", {{"", 0.0}, {"2020-04-01", 0.1}}, 1, 2);
  auto text = ProjectFileText(d);
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("#1899-12-30#,0,\"\",0\r\n"), std::string::npos);
  ProjectData back;
  ASSERT_FALSE(ParseProjectFile(*text, "t", back));
  EXPECT_EQ(back.Station[1].ObsDate[1], kZeroDate);
}

// No number in the file stands for a record without a settlement: such a
// project is not written (it would read back as a reading of 0 m).
TEST(ProjectFile, ARecordWithoutASettlementIsNotWritten) {
  ProjectData d;
  d.StationCount = 1;
  d.Station[1] = fixture::MakeStation("N", {{"2020-04-01", 0.0}, {"2020-04-11", 0.1}}, 1, 2);
  // The project writes before the change, so the later refusal is due to kNoSettlement alone.
  // WriteProjectFile must then create no file at all.
  ASSERT_TRUE(ProjectFileText(d));
  d.Station[1].ObsSettle[2] = kNoSettlement;
  EXPECT_FALSE(ProjectFileText(d));
  EXPECT_FALSE(ProjectFileBytes(d));
  test::TempFolder folder;
  EXPECT_FALSE(WriteProjectFile(d, folder.path() / "n.brl"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "n.brl"));
}

TEST(ProjectFile, ReaderSkipsLabelsBlankLineAndHeaderUnread) {
  // Edited labels, a note on the blank line, an unquoted header with commas,
  // ".5" without a leading zero and trailing lines that are never read.
  std::string text =
      "\"版\",1\n\"job\",\"J\"\n\"n\",1\nx,3\n\"\",0\n\"\",365\n\"\",90\n\"\",.5\n\"\",95\n\"\",2\n"
      "memo, not read\n"
      "\"name\",\"S\"\n\"count\",1\n\"window\",1,1\n年月日,沈下量(m),盛土高(m)\n"
      "#2020-04-01#,.25,\"n\",0\n"
      "anything after the last record\n";
  ProjectData d;
  auto error = ParseProjectFile(text, "t", d);
  ASSERT_FALSE(error) << error->what << " line " << error->line;
  // Labels are ignored and values are taken by position: the eighth settings line is the residual
  // settlement, here ".5".
  EXPECT_EQ(d.ResidualSettle, 0.5);
  EXPECT_EQ(d.Station[1].Name, "S");
  EXPECT_EQ(d.Station[1].ObsSettle[1], 0.25);
}

// Each case must fail at its expected 1-based line and leave the preloaded two-station model
// untouched. The JobName and Station[2].Count checks sample this.
TEST(ProjectFile, RefusesBrokenFilesAndKeepsTheModel) {
  const std::string station =
      "\"名称\",\"S\"\n\"測定件数\",1\n\"S-Sa\",1,1\n\"h\"\n#2020-04-01#,0.1,\"\",0\n";
  auto with_settings = [&](const char* count, const char* option) {
    std::string s = kSettings;
    s.replace(s.find("\"測定箇所数\",1"), std::string("\"測定箇所数\",1").size(),
              std::string("\"測定箇所数\",") + count);
    s.replace(s.find("\"沈下オプション\",3"), std::string("\"沈下オプション\",3").size(),
              std::string("\"沈下オプション\",") + option);
    return s;
  };
  struct Case {
    std::string text;
    int line;
  };
  const Case cases[] = {
      {with_settings("21", "3") + station, 3},  // more than 20 stations
      {with_settings("-1", "3") + station, 3},
      {with_settings("1", "40000") + station, 4},  // beyond 16 bits
      {std::string(kSettings) + "\"名称\",\"S\"\n\"測定件数\",501\n", 13},
      {std::string(kSettings) + "\"名称\",\"S\"\n\"測定件数\",2\n\"S-Sa\",1,2\n\"h\"\n"
                                "#2020-04-01#,0.1,\"\",0\n",
       17},  // a record missing
      {std::string(kSettings) + "\"名称\",\"S\"\n\"測定件数\",1\n\"S-Sa\",1,1\n\"h\"\n"
                                "#2020-02-30#,0.1,\"\",0\n",
       16},  // no such day
      {std::string(kSettings) + "\"名称\",\"S\"\n\"測定件数\",1\n\"S-Sa\",1,1\n\"h\"\n"
                                "#2020-04-01#,abc,\"\",0\n",
       16},
      {std::string(kSettings), 12},  // the station block is missing
  };
  for (const auto& c : cases) {
    ProjectData d = TwoStations();
    auto error = ParseProjectFile(c.text, "bad.brl", d);
    ASSERT_TRUE(error) << c.text;
    EXPECT_EQ(error->file, "bad.brl");
    EXPECT_EQ(error->line, c.line) << error->what;
    EXPECT_EQ(d.JobName, "第2工区 盛土 沈下管理");
    EXPECT_EQ(d.Station[2].Count, 9);
  }
  ProjectData d;
  // The same station after the unchanged settings parses, so each refusal above comes only from
  // the part that was altered.
  ASSERT_FALSE(ParseProjectFile(std::string(kSettings) + station, "good.brl", d));
  EXPECT_EQ(d.Station[1].ObsSettle[1], 0.1);
}

TEST(ProjectFile, FoundAgainWithoutRegardToCase) {
  test::TempFolder folder;
  ASSERT_TRUE(WriteProjectFile(TwoStations(), folder.path() / "Genba.BRL"));
  ProjectData d;
  // The file is written as Genba.BRL and read as Genba.brl, so the reader's lookup ignores the
  // case of the name.
  ASSERT_FALSE(ReadDataFile(d, folder.path() / "Genba.brl"));
  EXPECT_EQ(d.StationCount, 2);
  auto missing = ReadDataFile(d, folder.path() / "other.brl");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->line, 0);
}

TEST(ProjectFile, WritesToTheNameGivenAndKeepsTheOldFileOnFailure) {
  test::TempFolder folder;
  auto path = folder.path() / "a.brl";
  ASSERT_TRUE(WriteProjectFile(TwoStations(), path));
  EXPECT_TRUE(std::filesystem::exists(path));
  auto before = common::ReadFileBytes(path);

  // Three models the writer rejects: a date with no calendar day, ObsSW shorter than Count, and 21
  // stations. Each must fail without touching the existing a.brl.
  ProjectData unwritable = TwoStations();
  unwritable.Station[2].ObsDate[3] = 1e9;  // no calendar day
  EXPECT_FALSE(WriteProjectFile(unwritable, path));
  unwritable = TwoStations();
  unwritable.Station[1].ObsSW.resize(2);  // Count beyond the arrays
  EXPECT_FALSE(WriteProjectFile(unwritable, path));
  unwritable = TwoStations();
  unwritable.StationCount = 21;
  EXPECT_FALSE(WriteProjectFile(unwritable, path));
  EXPECT_EQ(common::ReadFileBytes(path), before);

  EXPECT_FALSE(WriteProjectFile(TwoStations(), folder.path() / "no-folder" / "a.brl"));
}

// A project saved through a link goes into the file the link points to and
// the link stays; a write-protected file is refused whoever runs the
// program, and a failure part-way keeps the old file.
TEST(ProjectFile, SavesThroughALinkAndNeverLosesTheOldFile) {
  test::TempFolder folder;
  std::filesystem::create_directory(folder.path() / "store");
  const auto real = folder.path() / "store" / "genba.brl";
  const auto link = folder.path() / "genba.brl";
  ASSERT_TRUE(common::WriteFileBytes(real, "old"));
  // The target gets mode 0640, so the check after saving shows that the save keeps the target's
  // permissions.
  std::filesystem::permissions(real, std::filesystem::perms(0640));
  std::filesystem::create_symlink(real, link);

  const common::FileWrite written = WriteProjectFile(TwoStations(), link);
  ASSERT_TRUE(written);
  // FileWrite.file names the file actually written, which is the link's target, not the link.
  EXPECT_EQ(written.file, real);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(std::filesystem::status(real).permissions(), std::filesystem::perms(0640));
  ProjectData d;
  ASSERT_FALSE(ReadDataFile(d, real));
  EXPECT_EQ(d.StationCount, 2);

  const auto saved = common::ReadFileBytes(real);
  {
    // Makes the write step fail with ENOSPC for this block only. The outcome is Failed, carrying
    // that errno.
    common::ScopedWriteFault full(common::WriteStep::Write, ENOSPC);
    const common::FileWrite failed = WriteProjectFile(ProjectData{}, link);
    EXPECT_EQ(failed.outcome, common::WriteOutcome::Failed);
    EXPECT_EQ(failed.error, ENOSPC);
  }
  std::filesystem::permissions(real, std::filesystem::perms(0444));
  // A read-only target gives Refused, not Failed. Neither its content nor its mode may change.
  EXPECT_EQ(WriteProjectFile(ProjectData{}, link).outcome, common::WriteOutcome::Refused);
  EXPECT_EQ(common::ReadFileBytes(real), saved);
  EXPECT_EQ(std::filesystem::status(real).permissions(), std::filesystem::perms(0444));
}

}  // namespace
}  // namespace brelpred
