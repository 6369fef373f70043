#pragma once
// One result table of the run. Its lines are collected while the run goes
// on and written under a temporary name in the folder when the table is
// closed, then renamed to the table's own name; so the folder never holds a
// half-written table, even when the run ends on a fatal condition. Writing
// the temporary file and renaming it are each checked, and a failure ends
// the run (FatalError with a message naming the file).
#include <filesystem>
#include <string>
#include <string_view>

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

  // Writes the lines under a temporary name and gives the file its name;
  // returns the path it now has.
  std::filesystem::path close();

  const std::string& bytes() const { return bytes_; }

 private:
  [[noreturn]] void fail() const;

  std::string name_;
  std::filesystem::path folder_;
  std::filesystem::path target_;
  bool opened_ = false;
  std::string bytes_;
};

// The message of a result file that cannot be written (UTF-8).
std::string result_file_message(std::string_view name);

}  // namespace setleng
