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

// Writes bytes to path, replacing the file. Returns false on any failure.
bool WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

// Writes bytes to a temporary file in the same folder, flushes it to disk and
// renames it over path, so path holds either the old or the whole new
// content. Returns false (and leaves path untouched) on any failure.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// The same without flushing to disk: a reader sees the old or the whole new
// content, but a power cut soon after may leave neither. For outputs that
// their program writes anew on every run, where flushing each of a hundred
// files would cost more than the run itself.
bool ReplaceFileBytes(const std::filesystem::path& path, std::string_view bytes);

// The first half of ReplaceFileBytes: bytes written in full to a new hidden
// temporary file beside path (not flushed), whose name it returns, ready to
// be renamed over path; nothing (and no file) when it cannot be written.
std::optional<std::filesystem::path> WriteTemporaryBeside(const std::filesystem::path& path,
                                                          std::string_view bytes);

}  // namespace common
