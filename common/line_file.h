#pragma once
// Whole-file reads and writes of the text files the programs exchange. Lines
// are raw bytes (CP932 on disk); callers convert with cp932.h. Files are
// always written with CR LF line ends, whatever the platform's text mode.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// A whole file read, or the errno of why it could not be: ENOENT when
// there is none, EISDIR for a folder, EINVAL for something that is no
// regular file (a pipe, a device: not opened, lest the read wait forever).
// The message names the cause by read_failure.h.
struct FileRead {
  std::optional<std::string> bytes;
  int error = 0;
};

FileRead ReadFileWhole(const std::filesystem::path& path);

// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Splits bytes into lines; a line ends at LF, and a CR just before the LF is
// dropped. A last line without a line end still counts; an empty file has no
// lines.
std::vector<std::string> SplitLines(std::string_view bytes);

// Lines of a file (see SplitLines), or nothing when it cannot be read.
std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& path);

// Collects lines, each ended by CR LF.
class LineBuffer {
 public:
  void Add(std::string_view line) {
    text_.append(line);
    text_.append("\r\n");
  }
  const std::string& Bytes() const { return text_; }

 private:
  std::string text_;
};

// Writes every byte to the open file fd; false, with errno set, when it
// cannot (errno 0 for a write that ended short without the system saying
// why).
bool WriteAll(int fd, std::string_view bytes);

// Writes bytes straight into path, creating or truncating it; false on any
// failure. For files nobody keeps (a test's input, an empty page file); a
// save that must not lose the old file uses replace_file.h.
bool WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace common
