#include "setleng/results/result_file.h"

#include <cstdio>
#include <optional>

#include "common/app_dir.h"
#include "common/line_file.h"
#include "setleng/input/notices.h"

namespace setleng {

std::string result_file_message(std::string_view name) {
  return "結果ファイル(" + std::string(name) + ")に書き込み出来ません。";
}

void ResultFile::open(const std::filesystem::path& folder, std::string_view name) {
  name_ = name;
  bytes_.clear();
  folder_ = folder;
  target_ = common::PathForWrite(folder, name_);
  opened_ = true;
}

std::filesystem::path ResultFile::close() {
  if (!opened_) fail();
  opened_ = false;
  // Written in full under a hidden temporary name beside the table, then
  // renamed over it: the folder never holds a half-written table.
  const std::optional<std::filesystem::path> temporary =
      common::WriteTemporaryBeside(folder_ / name_, bytes_);
  if (!temporary) fail();
  if (std::rename(temporary->c_str(), target_.c_str()) != 0) {
    std::remove(temporary->c_str());
    fail();
  }
  return target_;
}

void ResultFile::fail() const {
  throw FatalError{result_file_message(name_), "error"};
}

}  // namespace setleng
