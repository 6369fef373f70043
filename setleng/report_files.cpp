#include "setleng/report_files.h"

#include "common/app_dir.h"
#include "common/line_file.h"
#include "setleng/engine_run.h"
#include "setleng/notices.h"

namespace setleng {

std::string report_file_message(const std::string& name) {
  return "帳票ファイル(" + name + ")に書き込み出来ません。";
}

void save_held_file(const std::filesystem::path& folder, const held_file_t& file) {
  // Like the result tables: whole or not at all, not flushed to disk (the
  // settlement program deletes them before every run, which writes them
  // anew).
  if (!common::ReplaceFileBytes(common::PathForWrite(folder, file.name), file.bytes))
    throw FatalError{report_file_message(file.name), "error"};
}

void save_report_file(const EngineRun& run, std::string name, std::string bytes) {
  held_file_t file{std::move(name), std::move(bytes)};
  if (run.held_files != nullptr) {
    run.held_files->push_back(std::move(file));
    return;
  }
  save_held_file(run.folder, file);
}

}  // namespace setleng
