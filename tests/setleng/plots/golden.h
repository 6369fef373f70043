#pragma once
// Golden plot files of the fixture project. Setting SUITE_UPDATE_GOLDEN=1
// in the environment rewrites a golden file from the plot written, for
// review before it is committed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/line_file.h"

namespace test {

inline void ExpectGolden(const std::string& written, const std::string& golden_name) {
  const std::filesystem::path golden =
      std::filesystem::path(SUITE_FIXTURES) / "setleng_plots" / golden_name;
  const std::string* bytes = &written;
  const char* update = std::getenv("SUITE_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    std::filesystem::create_directories(golden.parent_path());
    ASSERT_TRUE(common::WriteFileBytes(golden, *bytes));
  }
  const auto expected = common::ReadFileBytes(golden);
  ASSERT_TRUE(expected) << golden;
  EXPECT_TRUE(*bytes == *expected) << golden_name << " differs from its golden file";
}

}  // namespace test
