#include "common/start_failure.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace common {
namespace {

TEST(StartFailure, TheMessageNamesTheProgramTheFolderAndWhy) {
  EXPECT_EQ(NotStartedMessage("帳票ビューアを起動できません。", "VIEWQEL2007", "/opt/kosm", ENOENT),
            "帳票ビューアを起動できません。\r\nプログラム：VIEWQEL2007\r\n"
            "探したフォルダ：/opt/kosm\r\nプログラムのファイルがありません。");
  // A start that failed without saying why has no cause line.
  EXPECT_EQ(NotStartedMessage("x", "lp", "/usr/bin、/bin", 0, "\n"),
            "x\nプログラム：lp\n探したフォルダ：/usr/bin、/bin");
  EXPECT_EQ(StartFailureCause(EACCES), "実行の権限がありません");
  EXPECT_EQ(StartFailureCause(ENOEXEC), "実行できる形式のファイルではありません");
  EXPECT_EQ(StartFailureCause(ENOMEM), "起動に失敗しました (エラー番号 12)");
}

}  // namespace
}  // namespace common
