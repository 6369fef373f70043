#pragma once
// The PDF file a print is written into, judged whole only on what the system
// said of every step: each write, the sync to the disk and the close. A
// full disk or an I/O error on the way makes it fail with the error the
// failing call gave, so that the user can be told why. A file that the
// system let end short without a word is caught too: it has to be as long
// as what was written and end as a PDF ends ("%%EOF" and a line end).
// Standard library and POSIX only.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace report_viewer {

class PrintFile {
 public:
  // Opens file for writing, emptied (made when it is not there).
  explicit PrintFile(const std::filesystem::path& file);
  // A file not finished is closed as it stands.
  ~PrintFile();
  PrintFile(const PrintFile&) = delete;
  PrintFile& operator=(const PrintFile&) = delete;

  // Writes size bytes, kept and written in blocks; false once any write has
  // failed (nothing is written after that).
  bool Write(const char* bytes, std::size_t size);
  // Writes what is kept, syncs the file to the disk, closes it and reads
  // its end back: true when every step went and the file is a whole PDF.
  bool Finish();
  // Closes the file as it stands, for a print that is dropped.
  void Drop();

  // Why the file could not be written: the errno of the call that failed, 0
  // for a file that ended short without an error; nothing while none has.
  const std::optional<int>& Failure() const { return failure_; }

 private:
  bool Flush();
  void Fail(int error);
  bool CheckEnd();

  std::filesystem::path file_;
  int fd_ = -1;
  std::string kept_;         // written at the next block
  std::size_t written_ = 0;  // bytes the system took
  std::optional<int> failure_;
};

// Whether bytes, the end of a file, end as a PDF file ends: "%%EOF" and a
// line end (LF, CR LF or CR).
bool EndsAsPdf(const std::string& bytes);

}  // namespace report_viewer
