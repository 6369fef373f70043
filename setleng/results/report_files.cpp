/*
 * Writes report bytes into the run folder. When run.held_files is set, the bytes are staged
 * instead, and HeldFiles later places them together. name_all stops at its first failure, removes
 * the files it has already placed, and throws FatalError with that file's message. The destructor
 * drops whatever staged handles remain.
 */
#include "setleng/results/report_files.h"

#include <system_error>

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

[[noreturn]] void fail_to_save(const std::string& message, const common::FileWrite& write) {
  throw FatalError{common::WriteFailureMessage(message, write), "error"};
}

}  // namespace

HeldFiles::~HeldFiles() {
  for (const held_file_t& file : files_) common::DropStagedFile(file.staged);
}

void HeldFiles::take(HeldFiles& other) {
  // Moves the other holder's files onto this one's list and empties the other, so only this holder
  // later names or drops them.
  for (held_file_t& file : other.files_) files_.push_back(std::move(file));
  other.files_.clear();
}

void HeldFiles::name_all() {
  for (held_file_t& file : files_) {
    const common::FileWrite placed = common::PlaceStagedFile(file.staged, common::Flush::No);
    // The handle is cleared once placed, so the destructor's drop no longer refers to a named
    // file.
    file.staged = {};
    if (!placed) {
      remove_named();
      fail_to_save(file.message, placed);
    }
    named_.push_back(placed.file);
  }
}

void HeldFiles::remove_named() {
  for (const auto& path : named_) {
    // Removal errors are ignored because the caller throws the save failure right after.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  named_.clear();
}

void hold_output(HeldFiles& held, const std::filesystem::path& target, std::string message,
                 std::string_view bytes) {
  common::StagedFile staged;
  const common::FileWrite written = common::StageFile(target, bytes, common::Flush::No, staged);
  if (!written) fail_to_save(message, written);
  held.hold({std::move(message), std::move(staged)});
}

void save_report_file(const EngineRun& run, const std::string& name, const std::string& bytes) {
  const std::filesystem::path target = common::PathForWrite(run.folder, name);
  // The message is built now and kept with the staged file, so a later naming failure still
  // reports this file's name.
  if (run.held_files != nullptr) {
    hold_output(*run.held_files, target, report_file_message(name), bytes);
    return;
  }
  const common::FileWrite written = common::ReplaceFileBytes(target, bytes);
  if (!written) fail_to_save(report_file_message(name), written);
}

}  // namespace setleng
