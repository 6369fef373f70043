/*
 * Checks that WriteFailureCause turns the errno of a failed write into the cause phrase shown to
 * users.
 */
#include "common/write_failure.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace common {
namespace {

TEST(WriteFailureCause, NamesTheCausesUsersMeet) {
  struct Case {
    int error;
    const char* cause;
  };
  // ENOSPC and EDQUOT share one phrase, and an error of 0 gets its own phrase rather than the
  // numbered fallback.
  const Case cases[] = {
      {ENOSPC, "ディスクに空きがありません"},
      {EDQUOT, "ディスクに空きがありません"},
      {EACCES, "書き込みの権限がありません"},
      {EROFS, "読み取り専用の場所です"},
      {EIO, "ディスクの読み書きでエラーが発生しました"},
      {0, "ファイルを最後まで書き込めませんでした"},
  };
  for (const Case& c : cases) EXPECT_EQ(WriteFailureCause(c.error), c.cause) << c.error;
}

// Any errno outside the list, here EXDEV, gets a generic phrase that ends with its number.
TEST(WriteFailureCause, AnUnlistedErrorKeepsItsNumber) {
  EXPECT_EQ(WriteFailureCause(EXDEV),
            "書き込みに失敗しました (エラー番号 " + std::to_string(EXDEV) + ")");
}

}  // namespace
}  // namespace common
