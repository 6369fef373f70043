#pragma once
// A print into a file the user named, which may hold an earlier print that
// must not be lost to one that does not end. The sheets go into a new file
// beside it, in the same folder so that taking its place is one rename on
// one file system, and the new file takes the name only once the whole
// print has ended: a cancelled or failed print leaves the named file as it
// was, byte for byte, and no new file behind.
// Standard library only.
#include <filesystem>
#include <optional>
#include <string>

#include "tools/report_viewer/print_run.h"

namespace report_viewer {

// Makes a new empty file beside file (beside the file a link named file
// points to) for a print that is to take its place, and gives its name;
// nothing when none can be made there, and then, when error is given, the
// errno of why.
std::optional<std::filesystem::path> NewFileBeside(const std::filesystem::path& file,
                                                   int* error = nullptr);

class ReplacingPrint : public PrintTarget {
 public:
  // file_printer prints into part, a file NewFileBeside(file) made (empty
  // when it could not make one, for the errno part_error: the print cannot
  // begin); file_printer outlives this.
  ReplacingPrint(PrintTarget& file_printer, std::filesystem::path part, std::filesystem::path file,
                 int part_error = 0);
  // A print that has not ended leaves file as it was and removes part.
  ~ReplacingPrint() override;
  ReplacingPrint(const ReplacingPrint&) = delete;
  ReplacingPrint& operator=(const ReplacingPrint&) = delete;

  // False, with the reason in Problem, when there is no part file or file
  // exists and may not be written: also a file without any write
  // permission, which the system would let its administrator write.
  bool Begin() override;
  // False, with the reason in Problem, when part could not be written.
  bool NewPage() override;
  void Print(const Sheet& sheet) override;
  // Drops part; file stays as it was.
  void Abort() override;
  // Closes part and, once file_printer has judged it whole, puts it in
  // file's place, with file's permissions when file exists: Sent. Failed,
  // part removed and file as it was, when either cannot be done.
  JobEnd End() override;

  // Why the print did not reach the file, naming it and the cause, when more
  // can be said than that it did not; nothing otherwise.
  const std::optional<std::string>& Problem() const { return problem_; }

 private:
  // what could not be done, for the cause error (an errno).
  void Fail(const std::string& what, int error);
  // The errno of file_printer's failure to write part.
  int PartError() const;
  void RemovePart();

  PrintTarget& file_printer_;
  std::filesystem::path part_;
  std::filesystem::path file_;
  int part_error_ = 0;
  bool placed_ = false;
  std::optional<std::string> problem_;
};

}  // namespace report_viewer
