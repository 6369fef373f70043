#pragma once
// One result table of the run. Its lines are collected while the run goes
// on and written into a new file beside the table when the table is closed,
// which is held with the run's other outputs until the run has ended well
// and then takes the table's name (report_files.h; through a link, keeping
// the old table's permissions, refusing one that may not be written); so
// the folder never holds a half-written table, nor one of a run that ended
// on a fatal condition. Every step is checked, and a failure ends the run
// (FatalError with a message naming the file and the cause).
#include <filesystem>
#include <string>
#include <string_view>

#include "setleng/results/report_files.h"

namespace setleng {

class ResultFile {
 public:
  ResultFile() = default;
  ResultFile(const ResultFile&) = delete;
  ResultFile& operator=(const ResultFile&) = delete;

  // Starts the table name in folder; it replaces a file whose name differs
  // only in case.
  void open(const std::filesystem::path& folder, std::string_view name);

  // Appends one line (raw CP932 bytes); the line end is CR LF.
  void add_line(std::string_view line) {
    bytes_.append(line);
    bytes_.append("\r\n");
  }
  // Appends lines that already end with CR LF.
  void add_lines(std::string_view lines) { bytes_.append(lines); }

  // Writes the lines beside the table and holds them in held.
  void close(HeldFiles& held);

  const std::string& bytes() const { return bytes_; }

 private:
  std::string name_;
  std::filesystem::path target_;
  bool opened_ = false;
  std::string bytes_;
};

// The message of a result file that cannot be written (UTF-8).
std::string result_file_message(std::string_view name);

}  // namespace setleng
