#include "common/line_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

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

// A read that fails keeps its cause for the message; something that is no
// regular file is not opened at all (a pipe would wait for a writer).
TEST(LineFile, WholeReadsSayWhyTheyFailed) {
  test::TempFolder dir;
  ASSERT_TRUE(WriteFileBytes(dir.path() / "a.txt", "a\r\nb"));
  ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0644), 0);
  const FileRead read = ReadFileWhole(dir.path() / "a.txt");
  EXPECT_EQ(read.bytes, "a\r\nb");
  EXPECT_EQ(read.error, 0);
  struct Case {
    const char* name;
    int error;
  };
  const Case cases[] = {
      {"none.txt", ENOENT}, {"a.txt/b", ENOTDIR}, {".", EISDIR}, {"pipe", EINVAL}};
  for (const Case& c : cases) {
    const FileRead failed = ReadFileWhole(dir.path() / c.name);
    EXPECT_FALSE(failed.bytes) << c.name;
    EXPECT_EQ(failed.error, c.error) << c.name;
  }
}

TEST(LineFile, FailedWritesReportFailure) {
  test::TempFolder dir;
  EXPECT_FALSE(WriteFileBytes(dir.path() / "missing" / "a.txt", "x"));
  EXPECT_FALSE(ReadFileBytes(dir.path() / "nothing.txt").has_value());
  EXPECT_FALSE(ReadFileBytes(dir.path()).has_value());  // a folder is no file
}

}  // namespace
}  // namespace common
