/*
 * Checks the project snapshots: WriteSnapshot stores the project file bytes in the program folder
 * as KOSM_BRL with the given extension, and SnapshotsDiffer compares two of those files. The cases
 * show that a fit's results stay out of the bytes and that an extra line or a change of case
 * inside a line counts as a difference. A missing snapshot always differs, a write that fails
 * leaves the earlier file as it was, and a file whose name differs only in case is rewritten in
 * place.
 */
#include "brelpred/core/snapshots.h"

#include <gtest/gtest.h>

#include "brelpred/core/data_file.h"
#include "brelpred/core/prediction.h"
#include "common/line_file.h"
#include "station_fixtures.h"
#include "tests/support/temp_folder.h"

namespace brelpred {
namespace {

// Station slots are numbered from 1, so the one station goes in Station[1] with StationCount 1.
ProjectData OneStation() {
  ProjectData d;
  d.StationCount = 1;
  d.Station[1] = fixture::ExactStation();
  return d;
}

TEST(Snapshots, HoldTheProjectFileBytesInTheProgramFolder) {
  test::TempFolder app;
  ProjectData d = OneStation();
  ASSERT_TRUE(WriteDataFile(d, "ORG", 1, app.path()));
  // WriteDataFile with extension ORG writes exactly the bytes ProjectFileBytes builds, which is
  // what lets a snapshot stand for the saved file.
  EXPECT_EQ(common::ReadFileBytes(app.path() / "KOSM_BRL.ORG"), ProjectFileBytes(d));
}

TEST(Snapshots, EqualUntilTheProjectChanges) {
  test::TempFolder app;
  ProjectData d = OneStation();
  ASSERT_TRUE(WriteSnapshot(d, "ORG", app.path()));
  ASSERT_TRUE(WriteSnapshot(d, "EDT", app.path()));
  EXPECT_FALSE(SnapshotsDiffer("EDT", "ORG", app.path()));

  // A fit writes only results, which the snapshots do not hold.
  ASSERT_EQ(CalcPrediction(d.Station[1], SettingsOf(d)).status, FitStatus::Fitted);
  ASSERT_TRUE(WriteSnapshot(d, "EDT", app.path()));
  EXPECT_FALSE(SnapshotsDiffer("EDT", "ORG", app.path()));

  d.Station[1].SaEnd = 8;
  ASSERT_TRUE(WriteSnapshot(d, "EDT", app.path()));
  EXPECT_TRUE(SnapshotsDiffer("EDT", "ORG", app.path()));
}

TEST(Snapshots, OneMoreLineEitherWayDiffers) {
  test::TempFolder app;
  ProjectData d = OneStation();
  ASSERT_TRUE(WriteSnapshot(d, "ORG", app.path()));
  auto bytes = *ProjectFileBytes(d);
  // One more empty CRLF line at the end; the next two calls show the comparison is not a prefix
  // test in either direction.
  ASSERT_TRUE(common::WriteFileBytes(app.path() / "KOSM_BRL.EDT", bytes + "\r\n"));
  EXPECT_TRUE(SnapshotsDiffer("EDT", "ORG", app.path()));
  EXPECT_TRUE(SnapshotsDiffer("ORG", "EDT", app.path()));
  ASSERT_TRUE(common::WriteFileBytes(app.path() / "KOSM_BRL.EDT", bytes));
  EXPECT_FALSE(SnapshotsDiffer("EDT", "ORG", app.path()));
}

TEST(Snapshots, ComparisonIsCaseSensitiveInsideLines) {
  test::TempFolder app;
  ProjectData d = OneStation();
  ASSERT_TRUE(WriteSnapshot(d, "ORG", app.path()));
  d.Station[1].Name = "NO.1 盛土中央";  // was "No.1 盛土中央"
  ASSERT_TRUE(WriteSnapshot(d, "EDT", app.path()));
  EXPECT_TRUE(SnapshotsDiffer("EDT", "ORG", app.path()));
}

TEST(Snapshots, MissingSnapshotCountsAsDiffering) {
  test::TempFolder app;
  ASSERT_TRUE(WriteSnapshot(OneStation(), "ORG", app.path()));
  EXPECT_TRUE(SnapshotsDiffer("EDT", "ORG", app.path()));
  EXPECT_TRUE(SnapshotsDiffer("ORG", "EDT", app.path()));
}

// A project the file cannot hold has no snapshot: the write fails and the
// one written before stays as it was (the caller counts it as stale).
TEST(Snapshots, AProjectWithoutOneLeavesTheSnapshotAsItWas) {
  test::TempFolder app;
  ProjectData d = OneStation();
  ASSERT_TRUE(WriteSnapshot(d, "EDT", app.path()));
  const std::string bytes = *common::ReadFileBytes(app.path() / "KOSM_BRL.EDT");
  // kNoSettlement in record 3 leaves the project with no file bytes, so the write must fail and
  // the earlier bytes must survive.
  d.Station[1].ObsSettle[3] = kNoSettlement;
  EXPECT_FALSE(WriteSnapshot(d, "EDT", app.path()));
  EXPECT_EQ(*common::ReadFileBytes(app.path() / "KOSM_BRL.EDT"), bytes);
}

TEST(Snapshots, NamesInTheProgramFolderIgnoreCase) {
  test::TempFolder app;
  ProjectData d = OneStation();
  ASSERT_TRUE(common::WriteFileBytes(app.path() / "kosm_brl.org", "old\r\n"));
  ASSERT_TRUE(WriteSnapshot(d, "ORG", app.path()));
  // On a case-sensitive file system the upper-case name would exist only if a second file had been
  // created beside the old one.
  EXPECT_FALSE(std::filesystem::exists(app.path() / "KOSM_BRL.ORG"));  // replaced in place
  ASSERT_TRUE(WriteSnapshot(d, "EDT", app.path()));
  EXPECT_FALSE(SnapshotsDiffer("EDT", "ORG", app.path()));
}

}  // namespace
}  // namespace brelpred
