#pragma once
// The PDF file a print is written into. It takes the place of the file it
// is printed for only once it is known whole, through the save step of
// every other file (common::WorkFile): the pages go into a new hidden file
// beside it, which has the old file's owner and permissions before a page
// is written, and takes the file's name (the name synced) only once every
// write, the sync to the disk and the close went and it reads back as a
// whole PDF: as long as what was written, ending as a PDF ends ("%%EOF" and
// a line end). A file that may not be written is refused before anything
// is made. A print that does not get that far leaves the file as it was and
// removes the new one; a program killed part-way leaves at most the hidden
// new file, as a killed save does. A failure keeps the step and the errno
// of the call that failed, so that the user can be told why.
// Standard library and POSIX only.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "common/replace_file.h"
#include "tools/report_viewer/file_failure.h"

namespace report_viewer {

class PrintFile {
 public:
  // Makes the new file beside file (beside the end of the links file
  // names), or says in Failure why it cannot.
  explicit PrintFile(const std::filesystem::path& file);
  // A file not finished is dropped.
  ~PrintFile();
  PrintFile(const PrintFile&) = delete;
  PrintFile& operator=(const PrintFile&) = delete;

  // Writes size bytes, kept and written in blocks; false once any step has
  // failed (nothing is written after that).
  bool Write(const char* bytes, std::size_t size);
  // Writes what is kept, syncs the new file, closes it, reads its end back
  // and gives it the file's name: true when every step went.
  bool Finish();
  // Removes the new file, for a print that is dropped: the file stays as it
  // was.
  void Drop();

  // Why the file could not be written; nothing while it could.
  const std::optional<FileFailure>& Failure() const { return failure_; }
  // The new file the pages go into until Finish names it; empty when there
  // is none.
  std::filesystem::path WorkPath() const;

 private:
  // Writes what is kept; a failure counts as one of step.
  bool Flush(FileFailure::Step step);
  bool Fail(FileFailure::Step step, int error);
  bool CheckEnd(const std::filesystem::path& work);

  std::unique_ptr<common::WorkFile> work_;  // until it is staged or dropped
  std::string kept_;                        // written at the next block
  std::size_t written_ = 0;                 // bytes the system took
  std::optional<FileFailure> failure_;
};

// Whether bytes, the end of a file, end as a PDF file ends: "%%EOF" and a
// line end (LF, CR LF or CR).
bool EndsAsPdf(const std::string& bytes);

}  // namespace report_viewer
