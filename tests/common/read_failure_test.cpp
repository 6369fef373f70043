/*
 * Checks that ReadFailureCause turns the errno of a failed read into the cause phrase shown to
 * users.
 */
#include "common/read_failure.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace common {
namespace {

TEST(ReadFailureCause, NamesTheCausesUsersMeet) {
  struct Case {
    int error;
    const char* cause;
  };
  // ENOENT and ENOTDIR map to the same phrase.
  const Case cases[] = {
      {ENOENT, "ファイルがありません"},         {ENOTDIR, "ファイルがありません"},
      {EACCES, "読み込みの権限がありません"},   {EISDIR, "ファイルではなくフォルダです"},
      {EINVAL, "通常のファイルではありません"}, {EIO, "ディスクの読み書きでエラーが発生しました"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadFailureCause(c.error), c.cause) << c.error;
}

// Any errno outside the list, here EMFILE, gets a generic phrase that ends with its number.
TEST(ReadFailureCause, AnUnlistedErrorKeepsItsNumber) {
  EXPECT_EQ(ReadFailureCause(EMFILE),
            "読み込みに失敗しました (エラー番号 " + std::to_string(EMFILE) + ")");
}

}  // namespace
}  // namespace common
