/*
 * Checks SnapshotsDiffer, which compares two snapshot files in a folder, picked by their suffixes.
 * It returns 0 when their lines match and -1 otherwise, and a missing or empty file also gives -1.
 * Each case writes its files into a fresh temporary folder.
 */
#include "kosmcalc/model/snapshots.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/line_file.h"
#include "tests/support/temp_folder.h"

namespace kosmcalc::model {
namespace {

TEST(SnapshotsDiffer, ComparesLineByLine) {
  struct Case {
    const char* name;
    std::optional<std::string> edt;  // nothing: no such file
    std::optional<std::string> org;
    std::int16_t result;
  };
  const std::string base = "000006\r\n\"job\"\r\n1000\r\n";
  // Line content compares case-sensitively, and a missing line end after the last line does not
  // count as a difference. An empty file differs even from another empty one.
  const Case cases[] = {
      {"identical", base, base, 0},
      {"last line differs", base, "000006\r\n\"job\"\r\n1001\r\n", -1},
      {"first line differs", "000005\r\n\"job\"\r\n1000\r\n", base, -1},
      {"case differs", base, "000006\r\n\"JOB\"\r\n1000\r\n", -1},
      {"one extra line in the first", base + "0\r\n", base, -1},
      {"one extra line in the second", base, base + "0\r\n", -1},
      {"no line end after the last line", base, "000006\r\n\"job\"\r\n1000", 0},
      {"first missing", std::nullopt, base, -1},
      {"second missing", base, std::nullopt, -1},
      {"both missing", std::nullopt, std::nullopt, -1},
      {"first empty", "", base, -1},
      {"both empty", "", "", -1},
  };
  for (const auto& c : cases) {
    // A new folder per case keeps the files of an earlier case from being found.
    test::TempFolder dir;
    if (c.edt) common::WriteFileBytes(dir.path() / "KOSM_JKN.EDT", *c.edt);
    if (c.org) common::WriteFileBytes(dir.path() / "KOSM_JKN.ORG", *c.org);
    EXPECT_EQ(SnapshotsDiffer(dir.path(), kSnapshotEdited, kSnapshotOriginal), c.result) << c.name;
  }
}

TEST(SnapshotsDiffer, FindsSnapshotsWhateverTheCaseOfTheirNames) {
  test::TempFolder dir;
  common::WriteFileBytes(dir.path() / "kosm_jkn.cal", "000006\r\n");
  common::WriteFileBytes(dir.path() / "KOSM_JKN.edt", "000006\r\n");
  // Both the base name and the suffix match whatever their case: here lower-case and mixed-case
  // files are found through upper-case suffixes.
  EXPECT_EQ(SnapshotsDiffer(dir.path(), "CAL", "EDT"), 0);
}

}  // namespace
}  // namespace kosmcalc::model
