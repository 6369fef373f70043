#pragma once
// A print into a file the user named, which may hold an earlier print that
// must not be lost to one that does not end. The file printer prints into
// it through a PrintFile, which puts the new print in the file's place only
// once the whole print has ended, as every save does: a cancelled or failed
// print leaves the named file as it was, byte for byte. This tells why a
// print did not reach the file, naming the file and the cause.
// Standard library only.
#include <filesystem>
#include <optional>
#include <string>

#include "tools/report_viewer/print_run.h"

namespace report_viewer {

class ReplacingPrint : public PrintTarget {
 public:
  // file_printer prints into file and outlives this.
  ReplacingPrint(PrintTarget& file_printer, const std::filesystem::path& file);

  // False, with the reason in Problem, when the file may not be written
  // (also a file without any write permission, which the system would let
  // its administrator write) or no new file can be made beside it.
  bool Begin() override;
  // False, with the reason in Problem, when the new file could not be
  // written.
  bool NewPage() override;
  void Print(const Sheet& sheet) override;
  // The file stays as it was.
  void Abort() override;
  // Sent once the print has taken the file's place; Failed, with the reason
  // in Problem and the file as it was, when it could not.
  JobEnd End() override;

  // Why the print did not reach the file, naming it and the cause; nothing
  // while it has not failed.
  const std::optional<std::string>& Problem() const { return problem_; }

 private:
  // Words the file printer's failure, or one at step when it says none.
  void Fail(FileFailure::Step step);

  PrintTarget& file_printer_;
  std::filesystem::path file_;  // the end of the links named
  std::optional<std::string> problem_;
};

}  // namespace report_viewer
