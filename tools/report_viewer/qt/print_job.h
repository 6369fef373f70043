#pragma once
// A print under way: the print run on a printer, stepped a slice of time
// at a time between the window's events, so that the window stays usable
// (its contents list, scrolling, closing) while a long print runs, and
// looked at now and then while its file goes to the printer.
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/report_viewer/layout_cache.h"
#include "tools/report_viewer/print_run.h"
#include "tools/report_viewer/qt/print_output.h"

namespace report_viewer::qt {

class PrintJob : public QObject {
 public:
  // Starts printing parts on output. stepped is called from the event loop
  // after every step, last when the run is over.
  PrintJob(std::unique_ptr<PrintOutput> output, const LayoutCache& layouts,
           std::vector<PrintPart> parts, std::function<void(const PrintRun&)> stepped);
  // A print still printing is cancelled; one being sent to the printer is
  // let go there first (see PrintHandOver::Sending).
  ~PrintJob() override;

  // Stops a print still printing where it stands and aborts its job; one
  // being sent to the printer goes on.
  void Cancel();
  const PrintRun& Run() const { return run_; }
  // The printer a print for a printer goes to (empty for the default
  // printer); nothing for a file.
  std::optional<std::string> Printer() const { return output_->Printer(); }
  // Why the print failed, when more can be said than that it did.
  std::optional<std::string> Problem() const { return output_->Problem(); }

 private:
  void Step();

  std::unique_ptr<PrintOutput> output_;
  PrintRun run_;
  std::function<void(const PrintRun&)> stepped_;
  QTimer timer_;
};

}  // namespace report_viewer::qt
