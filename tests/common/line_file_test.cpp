#include "common/line_file.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace common {
namespace {

TEST(LineFile, SplitsCrLfAndBareLf) {
  using V = std::vector<std::string>;
  EXPECT_EQ(SplitLines("a\r\nb\nc"), (V{"a", "b", "c"}));
  EXPECT_EQ(SplitLines("a\r\n\r\n"), (V{"a", ""}));
  EXPECT_EQ(SplitLines(""), V{});
  EXPECT_EQ(SplitLines("a\rb\n"), (V{"a\rb"}));  // a lone CR is data
}

TEST(LineFile, LineBufferEndsLinesWithCrLf) {
  LineBuffer b;
  b.Add("x");
  b.Add("");
  EXPECT_EQ(b.Bytes(), "x\r\n\r\n");
}

TEST(LineFile, FailedWritesReportFailure) {
  test::TempFolder dir;
  EXPECT_FALSE(WriteFileBytes(dir.path() / "missing" / "a.txt", "x"));
  EXPECT_FALSE(ReadFileBytes(dir.path() / "nothing.txt").has_value());
  EXPECT_FALSE(ReadFileBytes(dir.path()).has_value());  // a folder is no file
}

}  // namespace
}  // namespace common
