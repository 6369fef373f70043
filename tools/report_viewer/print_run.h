#pragma once
// A print, sheet by sheet, in steps that the window takes between its own
// events, so that it stays usable while a long print runs. Each report is
// laid out on another thread while the one before it prints. The printer is
// an interface: cancelling the run, or a failure on the way, aborts its job,
// so that no half of a print reaches the paper or stays in a file. A job
// that has ended may take a while to reach the printer; the run goes on
// being stepped meanwhile, and can no longer be cancelled.
// Standard library only.
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "tools/report_viewer/file_failure.h"
#include "tools/report_viewer/form_library.h"
#include "tools/report_viewer/layout_cache.h"
#include "tools/report_viewer/print_choice.h"
#include "tools/report_viewer/report_shelf.h"
#include "tools/report_viewer/sheet.h"
#include "tools/report_viewer/sheet_layout.h"

namespace report_viewer {

// How far a job that has been ended has gone.
enum class JobEnd {
  Sent,     // to be printed
  Sending,  // on its way to the printer
  Failed,   // it could not be closed or sent
};

// The printer of one job, one sheet to a page.
class PrintTarget {
 public:
  virtual ~PrintTarget() = default;
  // Opens the job; false when it cannot be printed on.
  virtual bool Begin() = 0;
  // Ends the page printed and starts the next; false when it cannot.
  virtual bool NewPage() = 0;
  virtual void Print(const Sheet& sheet) = 0;
  // Drops the job: nothing of it is printed and no file of it is left.
  virtual void Abort() = 0;
  // Closes the job and sends it to be printed.
  virtual JobEnd End() = 0;
  // After End said Sending: where the job stands now, Sending until it has
  // gone or could not go. A printer whose End never says Sending keeps this.
  virtual JobEnd Ended() const { return JobEnd::Sent; }
  // Why the file the job is printed into could not be written, once it
  // could not. Nothing while it could, or for a printer that writes no file
  // of its own.
  virtual std::optional<FileFailure> WriteFailure() const { return std::nullopt; }
};

// Where a run stands: the sheet it prints next.
struct PrintStep {
  int part = 0;  // 0-based, of parts
  int parts = 0;
  int document = 0;
  int sheet = 0;   // 0-based sheet of the document
  int sheets = 0;  // of the document; 0 while it is being laid out
};

class PrintRun {
 public:
  // Sending: every sheet printed, the job on its way to the printer.
  enum class State { Printing, Sending, Printed, Cancelled, Failed };

  // Prints parts (not empty) on target, each sheet as many times in a row
  // as its part's copies; a document that layouts keeps laid
  // out when its turn comes is printed from there. layouts outlives the
  // run and is used on the thread that steps it. Nothing is printed before
  // the first Step.
  PrintRun(const LayoutCache& layouts, std::vector<PrintPart> parts, PrintTarget& target);
  // A run still printing is cancelled: its job is aborted. One sending
  // leaves its job to the printer.
  ~PrintRun();
  PrintRun(const PrintRun&) = delete;
  PrintRun& operator=(const PrintRun&) = delete;

  // Prints sheets for about budget, at least one unless the next report is
  // still being laid out or the job is being sent (Waiting). Returns whether
  // the run goes on.
  bool Step(std::chrono::steady_clock::duration budget);
  // Stops a run still printing where it stands and aborts the job. A job
  // being sent cannot be taken back without leaving half of it with the
  // print system, so one that is sending goes on.
  void Cancel();

  State state() const { return state_; }
  bool Waiting() const { return waiting_; }
  PrintStep Where() const;
  int Printed() const { return printed_; }  // pages

 private:
  // Takes part p from the kept layouts, or starts laying it out on the
  // worker thread.
  void LayOutPart(std::size_t p);
  // Takes the layout of the current part when it is ready.
  bool TakeLayout();
  void Finish();
  // Takes the job's end as the run's.
  void Ended(JobEnd end);
  void Stop(State state);

  const LayoutCache& layouts_;
  FormLibrary forms_;  // used by one layout at a time
  std::vector<PrintPart> parts_;
  PrintTarget& target_;
  State state_ = State::Printing;
  bool begun_ = false;
  bool waiting_ = false;
  std::size_t part_ = 0;
  std::shared_ptr<const DocumentLayout> layout_;  // of the current part, once ready
  int sheet_ = 0;
  int copy_ = 0;  // copies of the sheet printed
  int last_ = -1;
  int printed_ = 0;
  // Last member: waited for before anything it uses goes.
  std::future<std::shared_ptr<const DocumentLayout>> next_;
};

}  // namespace report_viewer
