#include "tools/report_viewer/qt/print_job.h"

#include <chrono>
#include <utility>

namespace report_viewer::qt {
namespace {

// Printing between the window's events: a slice this long keeps scrolling
// and clicks prompt, and a sheet takes a few milliseconds to print.
constexpr std::chrono::milliseconds kSlice{30};
// While the next report is being laid out, or the print goes to the
// printer, the run only looks again now and then.
constexpr int kWaitMs = 10;

}  // namespace

PrintJob::PrintJob(std::unique_ptr<PrintOutput> output, const LayoutCache& layouts,
                   std::vector<PrintPart> parts, std::function<void(const PrintRun&)> stepped)
    : output_(std::move(output)),
      run_(layouts, std::move(parts), output_->Target()),
      stepped_(std::move(stepped)) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
  timer_.start(0);
}

PrintJob::~PrintJob() {
  Cancel();
}

void PrintJob::Cancel() {
  run_.Cancel();
  if (run_.state() != PrintRun::State::Sending) timer_.stop();
}

void PrintJob::Step() {
  const bool going = run_.Step(kSlice);
  if (going) timer_.start(run_.Waiting() ? kWaitMs : 0);
  if (stepped_) stepped_(run_);
}

}  // namespace report_viewer::qt
