#pragma once
// Print runs over the reports of the run fixture folder, stepped as the
// window steps them, without an event loop.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "tools/report_viewer/layout_cache.h"
#include "tools/report_viewer/print_run.h"

namespace test {

// Every report of the run folder (six sheets in its first three), laid out
// by the shipped templates.
inline report_viewer::LayoutCache RunFolderLayouts() {
  const std::filesystem::path program_folder(SUITE_PROGRAM_DIR);
  return report_viewer::LayoutCache(
      report_viewer::ReportShelf::Open(
          std::filesystem::path(SUITE_FIXTURES) / "report_viewer" / "run", program_folder,
          report_viewer::ReportOwner::Any),
      report_viewer::FormLibrary(program_folder));
}

// Steps the run until it is over.
inline void RunOut(report_viewer::PrintRun& run) {
  while (run.Step(std::chrono::milliseconds(0))) {
    if (run.Waiting()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Steps the run until every sheet is printed and its job is sending.
inline void RunUntilSending(report_viewer::PrintRun& run) {
  while (run.state() == report_viewer::PrintRun::State::Printing) {
    run.Step(std::chrono::milliseconds(0));
  }
  ASSERT_EQ(run.state(), report_viewer::PrintRun::State::Sending);
}

// Steps the run until it has printed pages sheets.
inline void RunUntilPrinted(report_viewer::PrintRun& run, int pages) {
  while (run.Printed() < pages && run.Step(std::chrono::milliseconds(0))) {
  }
  ASSERT_EQ(run.Printed(), pages);
}

}  // namespace test
