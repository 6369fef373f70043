#pragma once
// A printer into a file, a line a page, for the print tests. Like a real one
// it leaves its file behind when its job is aborted: removing it is the
// part of the print that wraps it. at_end runs as the file is closed. A
// failure set is the errno it says its file could not be written for (set
// it with the step that fails).
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <utility>

#include "tools/report_viewer/print_run.h"

namespace test {

class FilePrinter : public report_viewer::PrintTarget {
 public:
  explicit FilePrinter(std::filesystem::path file) : file_(std::move(file)) {}

  bool Begin() override {
    if (!begin_ok) return false;
    out_.open(file_, std::ios::binary);
    return out_.good();
  }
  bool NewPage() override { return new_page_ok; }
  void Print(const report_viewer::Sheet&) override { out_ << "page " << ++pages_ << '\n'; }
  void Abort() override { out_.close(); }
  report_viewer::JobEnd End() override {
    out_.close();
    if (at_end) at_end();
    return end_ok ? report_viewer::JobEnd::Sent : report_viewer::JobEnd::Failed;
  }
  std::optional<int> WriteFailure() const override { return failure; }

  bool begin_ok = true;
  bool new_page_ok = true;
  bool end_ok = true;
  std::function<void()> at_end;
  std::optional<int> failure;

 private:
  std::filesystem::path file_;
  std::ofstream out_;
  int pages_ = 0;
};

}  // namespace test
