#include "tools/report_viewer/spooled_print.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "common/write_failure.h"

namespace report_viewer {
namespace {

// A paper name that the print command takes as one value: its option
// values are split at blanks and read for quotes.
bool IsMediaName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
  });
}

}  // namespace

std::vector<std::string> PrintCommandArguments(const PrinterJob& job,
                                               const std::filesystem::path& file) {
  std::vector<std::string> arguments;
  // Without a destination the print system takes its default printer.
  if (!job.printer.empty()) arguments.insert(arguments.end(), {"-d", job.printer});
  arguments.insert(arguments.end(), {"-n", std::to_string(job.copies < 1 ? 1 : job.copies)});
  // Always said: the printer's own default may be two-sided when the user
  // chose one side.
  switch (job.sides) {
    case PaperSides::One:
      arguments.insert(arguments.end(), {"-o", "sides=one-sided"});
      break;
    case PaperSides::TwoLongEdge:
      arguments.insert(arguments.end(), {"-o", "sides=two-sided-long-edge"});
      break;
    case PaperSides::TwoShortEdge:
      arguments.insert(arguments.end(), {"-o", "sides=two-sided-short-edge"});
      break;
  }
  if (job.collate && job.copies > 1) arguments.insert(arguments.end(), {"-o", "collate=true"});
  // The paper chosen in the dialog, as a printer would have been told it.
  if (IsMediaName(job.media)) arguments.insert(arguments.end(), {"-o", "media=" + job.media});
  arguments.insert(arguments.end(), {"-t", job.title, "--", file.string()});
  return arguments;
}

SpooledPrint::SpooledPrint(PrintTarget& file_printer, std::filesystem::path file, PrinterJob job,
                           PrintHandOver& hand_over)
    : file_printer_(file_printer),
      file_(std::move(file)),
      job_(std::move(job)),
      hand_over_(hand_over) {}

SpooledPrint::~SpooledPrint() {
  // The print system may still be reading the file.
  sending_.reset();
  RemoveFile();
}

bool SpooledPrint::Begin() {
  if (file_printer_.Begin()) return true;
  FileFailed();
  RemoveFile();
  return false;
}

bool SpooledPrint::NewPage() {
  if (file_printer_.NewPage()) return true;
  FileFailed();
  return false;
}

void SpooledPrint::Print(const Sheet& sheet) {
  file_printer_.Print(sheet);
}

void SpooledPrint::Abort() {
  file_printer_.Abort();
  RemoveFile();
}

JobEnd SpooledPrint::End() {
  if (file_printer_.End() != JobEnd::Sent) {
    FileFailed();
    RemoveFile();
    return ended_ = JobEnd::Failed;
  }
  ended_ = JobEnd::Sending;
  sending_ = hand_over_.Start(
      job_, file_, [this](std::optional<std::string> problem) { HandedOver(std::move(problem)); });
  return ended_;
}

void SpooledPrint::FileFailed() {
  if (const std::optional<FileFailure> failure = file_printer_.WriteFailure()) {
    problem_ = "印刷用の一時ファイルを書き込めませんでした（" +
               common::WriteFailureCause(failure->error) + "）。";
  }
}

void SpooledPrint::HandedOver(std::optional<std::string> problem) {
  // The print system has its own copy once the hand-over has ended.
  RemoveFile();
  problem_ = std::move(problem);
  ended_ = problem_ ? JobEnd::Failed : JobEnd::Sent;
}

void SpooledPrint::RemoveFile() {
  std::error_code ec;
  std::filesystem::remove(file_, ec);
}

}  // namespace report_viewer
