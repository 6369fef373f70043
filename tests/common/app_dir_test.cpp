/*
 * Checks helpers that find, write and remove a file in a folder by name whatever its letter case.
 * A lookup returns the name as it is on disk. PathForWrite reuses an existing name that differs
 * only in case, so an atomic write replaces that file rather than adding a second one, and gives
 * the plainly joined path when nothing matches. Removal deletes every case variant and returns
 * false when none was there.
 */
#include "common/app_dir.h"

#include <gtest/gtest.h>

#include "common/line_file.h"
#include "common/replace_file.h"
#include "tests/support/temp_folder.h"

namespace common {
namespace {

TEST(AppDir, LookupIgnoresCase) {
  test::TempFolder dir;
  ASSERT_TRUE(WriteFileBytes(dir.path() / "tnk.csv", "x"));
  auto found = FindFileNoCase(dir.path(), "TNK.CSV");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->filename(), "tnk.csv");
  EXPECT_FALSE(FindFileNoCase(dir.path(), "TNK1.CSV").has_value());
}

TEST(AppDir, WriteReplacesFileDifferingOnlyInCase) {
  test::TempFolder dir;
  ASSERT_TRUE(WriteFileBytes(dir.path() / "abc.ksm", "old"));
  auto path = PathForWrite(dir.path(), "abc.KSM");
  ASSERT_TRUE(WriteFileAtomic(path, "new"));
  int files = 0;
  // Exactly one entry proves the write replaced abc.ksm instead of adding abc.KSM beside it.
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1);
  EXPECT_EQ(ReadFileBytes(dir.path() / "abc.ksm"), "new");
  EXPECT_EQ(PathForWrite(dir.path(), "new.txt"), dir.path() / "new.txt");
}

TEST(AppDir, RemoveDeletesEveryCaseVariant) {
  test::TempFolder dir;
  ASSERT_TRUE(WriteFileBytes(dir.path() / "tnk.csv", "x"));
  ASSERT_TRUE(WriteFileBytes(dir.path() / "TNK.CSV", "y"));
  EXPECT_TRUE(RemoveFileNoCase(dir.path(), "Tnk.Csv"));
  EXPECT_FALSE(FindFileNoCase(dir.path(), "tnk.csv").has_value());
  EXPECT_FALSE(RemoveFileNoCase(dir.path(), "tnk.csv"));
}

TEST(AppDir, ProgramFolderHoldsTheRunningExecutable) {
  auto folder = ProgramFolder();
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(FindFileNoCase(folder, "common_test").has_value());
}

}  // namespace
}  // namespace common
