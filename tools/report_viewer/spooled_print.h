#pragma once
// A print for a printer. Once the print system has pages of a job it prints
// them: a job cannot be taken back half way. So the sheets go into a file of
// their own first, and the file goes to the printer only when the whole
// print has ended; a cancelled or failed print sends nothing, and its file
// goes either way. The print system may be slow to take the file, so the
// hand-over runs behind the caller, who learns when it has ended.
// Standard library only.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/report_viewer/print_run.h"

namespace report_viewer {

// How the pages go onto the paper.
enum class PaperSides { One, TwoLongEdge, TwoShortEdge };

// A print for a printer, as the print dialog set it up.
struct PrinterJob {
  std::string printer;  // the print system's name; empty for its default printer
  std::string title;    // the job's name in the printer's queue
  int copies = 1;
  bool collate = false;  // one whole copy after another, rather than each page so often
  PaperSides sides = PaperSides::One;
  // The paper by the print system's name ("A4"); empty, or a name that is
  // not one word, leaves the printer to take it from the file's pages.
  std::string media;
};

// The print system's command that prints a file.
inline constexpr const char* kPrintCommand = "lp";
// Its arguments that send file to job's printer. The printer and the title
// each follow their option as one argument of their own, and "--" ends the
// options before the file, so no name can become an option or a file.
std::vector<std::string> PrintCommandArguments(const PrinterJob& job,
                                               const std::filesystem::path& file);

// Gives a finished print file to the print system, behind the caller.
class PrintHandOver {
 public:
  // How a hand-over ended: nothing once the print system has the file (it
  // keeps a copy of its own); otherwise why not, as a message for the user.
  using Done = std::function<void(std::optional<std::string> problem)>;

  // A hand-over under way, until it is destroyed. Destroyed before it has
  // ended, it lets the print system take the file within the hand-over's
  // time limit, stops it after that, and only then returns; done is not
  // called then.
  class Sending {
   public:
    virtual ~Sending() = default;
  };

  virtual ~PrintHandOver() = default;
  // Starts sending file to job's printer. done is called once, when the
  // hand-over has ended, maybe before Start returns.
  virtual std::unique_ptr<Sending> Start(const PrinterJob& job, const std::filesystem::path& file,
                                         Done done) = 0;
};

// The printer of a print run for a printer: file_printer prints the sheets
// into file, which is handed over when the run has ended and removed
// whatever becomes of the run, once the hand-over, if any, has ended.
class SpooledPrint : public PrintTarget {
 public:
  // file_printer and hand_over outlive this.
  SpooledPrint(PrintTarget& file_printer, std::filesystem::path file, PrinterJob job,
               PrintHandOver& hand_over);
  // A hand-over under way is let end first (see PrintHandOver::Sending).
  ~SpooledPrint() override;
  SpooledPrint(const SpooledPrint&) = delete;
  SpooledPrint& operator=(const SpooledPrint&) = delete;

  bool Begin() override;
  bool NewPage() override;
  void Print(const Sheet& sheet) override;
  // Drops the file: nothing reaches the printer.
  void Abort() override;
  // Closes the file and, once file_printer has judged it whole, starts
  // handing it over: Sending until the print system has taken it or not,
  // Failed when the file cannot be written to its end.
  JobEnd End() override;
  JobEnd Ended() const override { return ended_; }

  const PrinterJob& Job() const { return job_; }
  // Why the file could not be written, or handed over once that has ended.
  const std::optional<std::string>& Problem() const { return problem_; }

 private:
  // Tells why file_printer could not write the file, when it says.
  void FileFailed();
  void HandedOver(std::optional<std::string> problem);
  void RemoveFile();

  PrintTarget& file_printer_;
  std::filesystem::path file_;
  PrinterJob job_;
  PrintHandOver& hand_over_;
  JobEnd ended_ = JobEnd::Failed;  // until End
  std::optional<std::string> problem_;
  std::unique_ptr<PrintHandOver::Sending> sending_;
};

}  // namespace report_viewer
