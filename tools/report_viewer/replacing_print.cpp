#include "tools/report_viewer/replacing_print.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>
#include <utility>

#include "common/replace_file.h"
#include "common/write_failure.h"

namespace report_viewer {
namespace {

// Names tried for a new file before giving up: another print or program
// would have to have taken each of them.
constexpr int kNameTries = 100;

}  // namespace

std::optional<std::filesystem::path> NewFileBeside(const std::filesystem::path& file, int* error) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  const std::filesystem::path real = common::FileBehindLinks(file);
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  for (int t = 0; t < kNameTries; ++t) {
    std::string tag = ".";
    for (int i = 0; i < 6; ++i) tag += kLetters[pick(random)];
    std::filesystem::path part = real;
    part += tag + ".part";
    // "x": made here and now, never a file that is already there.
    if (std::FILE* made = std::fopen(part.c_str(), "wbx")) {
      std::fclose(made);
      return part;
    }
    if (errno != EEXIST) {
      if (error) *error = errno;
      return std::nullopt;
    }
  }
  if (error) *error = EEXIST;
  return std::nullopt;
}

ReplacingPrint::ReplacingPrint(PrintTarget& file_printer, std::filesystem::path part,
                               std::filesystem::path file, int part_error)
    : file_printer_(file_printer),
      part_(std::move(part)),
      file_(common::FileBehindLinks(file)),
      part_error_(part_error) {}

ReplacingPrint::~ReplacingPrint() {
  if (!placed_) RemovePart();
}

bool ReplacingPrint::Begin() {
  if (part_.empty()) {
    Fail("同じフォルダに作業用のファイルを作れません", part_error_);
    return false;
  }
  std::error_code ec;
  // The print would take the place of a file that may not be written: it
  // is refused, as writing into the file would be.
  if (std::filesystem::exists(file_, ec)) {
    if (const int refusal = common::WriteRefusal(file_)) {
      Fail("ファイルに書き込めません", refusal);
      RemovePart();
      return false;
    }
  }
  if (!file_printer_.Begin()) {
    Fail("作業用のファイルに書き込めません", PartError());
    RemovePart();
    return false;
  }
  return true;
}

bool ReplacingPrint::NewPage() {
  if (file_printer_.NewPage()) return true;
  // The run aborts the print next, which removes part.
  Fail("作業用のファイルに書き込めません", PartError());
  return false;
}

void ReplacingPrint::Print(const Sheet& sheet) {
  file_printer_.Print(sheet);
}

void ReplacingPrint::Abort() {
  file_printer_.Abort();
  RemovePart();
}

JobEnd ReplacingPrint::End() {
  if (file_printer_.End() != JobEnd::Sent) {
    Fail("作業用のファイルを書き終えられません", PartError());
    RemovePart();
    return JobEnd::Failed;
  }
  std::error_code ec;
  const std::filesystem::file_status old = std::filesystem::status(file_, ec);
  // The print replaces the file's contents, not who may read it; a file
  // this user does not own keeps the new file's permissions.
  if (std::filesystem::exists(old)) {
    std::filesystem::permissions(part_, old.permissions(), ec);
  }
  std::filesystem::rename(part_, file_, ec);
  if (ec) {
    Fail("作業用のファイルと置き換えられません", ec.value());
    RemovePart();
    return JobEnd::Failed;
  }
  placed_ = true;
  return JobEnd::Sent;
}

int ReplacingPrint::PartError() const {
  return file_printer_.WriteFailure().value_or(0);
}

void ReplacingPrint::Fail(const std::string& what, int error) {
  std::error_code ec;
  const bool kept = std::filesystem::exists(file_, ec);
  problem_ = "「" + file_.string() + "」に印刷できませんでした。" + what + "（" +
             common::WriteFailureCause(error) + "）。" +
             (kept ? "\n元のファイルはそのままです。" : "");
}

void ReplacingPrint::RemovePart() {
  if (part_.empty()) return;
  std::error_code ec;
  std::filesystem::remove(part_, ec);
}

}  // namespace report_viewer
