#include "setleng/results/report_files.h"

#include "common/app_dir.h"
#include "common/replace_file.h"
#include "setleng/input/notices.h"
#include "setleng/results/engine_run.h"

namespace setleng {

void fail_to_write_report(const std::string& name) {
  throw FatalError{report_file_message(name), "error"};
}

std::string report_file_message(const std::string& name) {
  return "帳票ファイル(" + name + ")に書き込み出来ません。";
}

namespace {

[[noreturn]] void fail_to_save_report(const std::string& name, const common::FileWrite& write) {
  throw FatalError{common::WriteFailureMessage(report_file_message(name), write), "error"};
}

}  // namespace

HeldFiles::~HeldFiles() {
  for (const held_file_t& file : files_) common::DropStagedFile(file.staged);
}

void HeldFiles::name_all() {
  for (held_file_t& file : files_) {
    const common::FileWrite placed = common::PlaceStagedFile(file.staged, common::Flush::No);
    file.staged = {};
    if (!placed) fail_to_save_report(file.name, placed);
  }
}

void save_report_file(const EngineRun& run, std::string name, const std::string& bytes) {
  // Like the result tables: whole or not at all, not flushed to disk one by
  // one (the settlement program deletes them before every run, which writes
  // them anew).
  const std::filesystem::path target = common::PathForWrite(run.folder, name);
  if (run.held_files == nullptr) {
    const common::FileWrite written = common::ReplaceFileBytes(target, bytes);
    if (!written) fail_to_save_report(name, written);
    return;
  }
  common::StagedFile staged;
  const common::FileWrite written = common::StageFile(target, bytes, common::Flush::No, staged);
  if (!written) fail_to_save_report(name, written);
  run.held_files->hold({std::move(name), std::move(staged)});
}

}  // namespace setleng
