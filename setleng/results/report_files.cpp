#include "setleng/results/report_files.h"

#include <cstdio>
#include <optional>
#include <system_error>

#include "common/app_dir.h"
#include "common/line_file.h"
#include "setleng/input/notices.h"
#include "setleng/results/engine_run.h"

namespace setleng {

void fail_to_write_report(const std::string& name) {
  throw FatalError{"帳票ファイル(" + name + ")に書き込み出来ません。", "error"};
}

HeldFiles::~HeldFiles() {
  for (const held_file_t& file : files_) {
    std::error_code ignored;
    if (!file.temporary.empty()) std::filesystem::remove(file.temporary, ignored);
  }
}

void HeldFiles::name_all(const std::filesystem::path& folder) {
  for (held_file_t& file : files_) {
    const std::filesystem::path target = common::PathForWrite(folder, file.name);
    if (std::rename(file.temporary.c_str(), target.c_str()) != 0) fail_to_write_report(file.name);
    file.temporary.clear();
  }
}

void save_report_file(const EngineRun& run, std::string name, const std::string& bytes) {
  // Like the result tables: whole or not at all, not flushed to disk (the
  // settlement program deletes them before every run, which writes them
  // anew).
  if (run.held_files == nullptr) {
    if (!common::ReplaceFileBytes(common::PathForWrite(run.folder, name), bytes))
      fail_to_write_report(name);
    return;
  }
  std::optional<std::filesystem::path> temporary =
      common::WriteTemporaryBeside(run.folder / name, bytes);
  if (!temporary) fail_to_write_report(name);
  run.held_files->hold({std::move(name), std::move(*temporary)});
}

}  // namespace setleng
