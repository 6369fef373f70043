#include "setleng/results/result_file.h"

#include "common/app_dir.h"
#include "common/replace_file.h"
#include "setleng/input/notices.h"

namespace setleng {

std::string result_file_message(std::string_view name) {
  return "結果ファイル(" + std::string(name) + ")に書き込み出来ません。";
}

void ResultFile::open(const std::filesystem::path& folder, std::string_view name) {
  name_ = name;
  bytes_.clear();
  target_ = common::PathForWrite(folder, name_);
  opened_ = true;
}

std::filesystem::path ResultFile::close() {
  if (!opened_) throw FatalError{result_file_message(name_), "error"};
  opened_ = false;
  // Written in full beside the table, then given its name: the folder never
  // holds a half-written table.
  const common::FileWrite written = common::ReplaceFileBytes(target_, bytes_);
  if (!written)
    throw FatalError{common::WriteFailureMessage(result_file_message(name_), written), "error"};
  return written.file;
}

}  // namespace setleng
