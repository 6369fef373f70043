/*
 * Collects one result table's bytes in memory between open and close; close writes them beside the
 * target and hands the written file to the run's held outputs.
 */
#include "setleng/results/result_file.h"

#include "common/app_dir.h"
#include "setleng/input/notices.h"

namespace setleng {

std::string result_file_message(std::string_view name) {
  return "結果ファイル(" + std::string(name) + ")に書き込み出来ません。";
}

void ResultFile::open(const std::filesystem::path& folder, std::string_view name) {
  name_ = name;
  bytes_.clear();
  // PathForWrite picks the target in folder, which may be an existing file whose name differs only
  // in case.
  target_ = common::PathForWrite(folder, name_);
  opened_ = true;
}

void ResultFile::close(HeldFiles& held) {
  // Close is refused unless open came first, and opened_ is cleared so each open allows one close.
  if (!opened_) throw FatalError{result_file_message(name_), "error"};
  opened_ = false;
  hold_output(held, target_, result_file_message(name_), bytes_);
}

}  // namespace setleng
