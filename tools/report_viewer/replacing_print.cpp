/*
 * Wraps the file printer and passes every call straight through to it. When Begin, NewPage or End
 * fails, Fail builds one message from three parts: the file behind any links, the step that
 * failed, and the cause. If a file still exists at that path, the message adds a note that the
 * original is unchanged. Problem stays empty until the first failure, and each later failure
 * replaces it.
 */
#include "tools/report_viewer/replacing_print.h"

#include <system_error>

#include "common/replace_file.h"
#include "common/write_failure.h"

namespace report_viewer {
namespace {

// What could not be done, by the step that failed.
const char* WhatFailed(FileFailure::Step step) {
  switch (step) {
    case FileFailure::Step::Refused:
      return "ファイルに書き込めません";
    case FileFailure::Step::Create:
      return "同じフォルダに作業用のファイルを作れません";
    case FileFailure::Step::Write:
      return "作業用のファイルに書き込めません";
    case FileFailure::Step::Finish:
      return "作業用のファイルを書き終えられません";
    case FileFailure::Step::Place:
      return "作業用のファイルと置き換えられません";
  }
  // An enum value outside the cases falls through to an empty text, so the message simply lacks
  // its step part.
  return "";
}

}  // namespace

ReplacingPrint::ReplacingPrint(PrintTarget& file_printer, const std::filesystem::path& file)
    : file_printer_(file_printer), file_(common::FileBehindLinks(file)) {}

bool ReplacingPrint::Begin() {
  if (file_printer_.Begin()) return true;
  Fail(FileFailure::Step::Write);
  return false;
}

bool ReplacingPrint::NewPage() {
  if (file_printer_.NewPage()) return true;
  Fail(FileFailure::Step::Write);
  return false;
}

void ReplacingPrint::Print(const Sheet& sheet) {
  file_printer_.Print(sheet);
}

void ReplacingPrint::Abort() {
  file_printer_.Abort();
}

JobEnd ReplacingPrint::End() {
  // Any end other than Sent, including a cancelled one, is reported as Failed with Finish as the
  // fallback step.
  if (file_printer_.End() == JobEnd::Sent) return JobEnd::Sent;
  Fail(FileFailure::Step::Finish);
  return JobEnd::Failed;
}

void ReplacingPrint::Fail(FileFailure::Step step) {
  // A failure the file printer recorded itself wins over step; only when it records none is step
  // used, with error 0.
  const FileFailure failure = file_printer_.WriteFailure().value_or(FileFailure{step, 0});
  std::error_code ec;
  // Uses the error_code overload, so a failing check counts as not kept instead of throwing.
  const bool kept = std::filesystem::exists(file_, ec);
  problem_ = "「" + file_.string() + "」に印刷できませんでした。" + WhatFailed(failure.step) +
             "（" + common::WriteFailureCause(failure.error) + "）。" +
             (kept ? "\n元のファイルはそのままです。" : "");
}

}  // namespace report_viewer
