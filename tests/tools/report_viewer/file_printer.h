#pragma once
// A printer into a PDF file, a line a page and "%%EOF" at the end, for the
// print tests. Like the viewer's printer it writes through a PrintFile, so
// the file takes the pages only once the job has ended whole, an aborted
// job leaves the file as it was, and a failure of the save step
// (common::ScopedWriteFault) is the printer's own. The switches make it
// fail where a printer may without a failing call; failure is then what it
// says of its file. padding goes after each page's line, so that a few
// pages fill the blocks a PrintFile writes at once.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "tools/report_viewer/print_file.h"
#include "tools/report_viewer/print_run.h"

namespace test {

class FilePrinter : public report_viewer::PrintTarget {
 public:
  explicit FilePrinter(std::filesystem::path file) : file_(std::move(file)) {}

  bool Begin() override {
    if (!begin_ok) return false;
    out_ = std::make_unique<report_viewer::PrintFile>(file_);
    return !out_->Failure();
  }
  bool NewPage() override { return new_page_ok && !out_->Failure(); }
  void Print(const report_viewer::Sheet&) override {
    Write("page " + std::to_string(++pages_) + "\n" + padding);
  }
  void Abort() override {
    if (out_) out_->Drop();
  }
  report_viewer::JobEnd End() override {
    if (!end_ok) {
      out_->Drop();
      return report_viewer::JobEnd::Failed;
    }
    Write("%%EOF\n");
    return out_->Finish() ? report_viewer::JobEnd::Sent : report_viewer::JobEnd::Failed;
  }
  std::optional<report_viewer::FileFailure> WriteFailure() const override {
    if (failure) return failure;
    return out_ ? out_->Failure() : std::nullopt;
  }

  // The new file the pages go into while the job runs.
  std::filesystem::path WorkPath() const {
    return out_ ? out_->WorkPath() : std::filesystem::path();
  }

  bool begin_ok = true;
  bool new_page_ok = true;
  bool end_ok = true;
  std::optional<report_viewer::FileFailure> failure;
  std::string padding;

 private:
  void Write(const std::string& bytes) { out_->Write(bytes.data(), bytes.size()); }

  std::filesystem::path file_;
  std::unique_ptr<report_viewer::PrintFile> out_;
  int pages_ = 0;
};

}  // namespace test
