#pragma once
// One result table of the run. Its lines are collected while the run goes
// on and written under a temporary name in the folder when the table is
// closed, then renamed to the table's own name; so the folder never holds a
// half-written table, even when the run ends on a fatal condition. Creating
// the temporary file, writing, closing and renaming are each checked, and a
// failure ends the run (FatalError with a message naming the file).
#include <filesystem>
#include <string>
#include <string_view>

namespace setleng {

class ResultFile {
 public:
  ResultFile() = default;
  ~ResultFile();  // a file that was opened and not closed is removed
  ResultFile(const ResultFile&) = delete;
  ResultFile& operator=(const ResultFile&) = delete;

  // Creates the temporary file for name (compared without regard to case
  // when it replaces an existing file) in folder.
  void open(const std::filesystem::path& folder, std::string_view name);

  // Appends one line (raw CP932 bytes); the line end is CR LF.
  void add_line(std::string_view line) {
    bytes_.append(line);
    bytes_.append("\r\n");
  }
  // Appends lines that already end with CR LF.
  void add_lines(std::string_view lines) { bytes_.append(lines); }

  // Writes the lines, closes the file and gives it its name; returns the
  // path it now has.
  std::filesystem::path close();

  const std::string& bytes() const { return bytes_; }

 private:
  void discard();
  [[noreturn]] void fail() const;

  std::string name_;
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int fd_ = -1;
  std::string bytes_;
};

// The message of a result file that cannot be written (UTF-8).
std::string result_file_message(std::string_view name);

}  // namespace setleng
