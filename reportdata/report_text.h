#pragma once
// Text as the report viewer's files hold it: CP932 bytes on lines ended by
// CR LF, numbers as plain decimal text. Shared by the writers and readers of
// report data, plot files and page files.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace reportdata {

// A text that is already CP932 bytes, as the engine keeps the names it read
// from the condition file. Every other text argument of the writers is UTF-8.
struct Cp932Bytes {
  std::string_view bytes;
};

// Appends a text to a line being built. A control character (a CR or LF in
// a name, a tab) would split the line or end it early, so each becomes a
// blank. Control bytes never occur inside a two-byte CP932 character, so
// the replacement cannot break one.
void AppendText(std::string& line, std::string_view utf8);
void AppendText(std::string& line, Cp932Bytes text);

// Appends value as decimal text right-aligned in at least width columns
// (printf "%*d"; a wider number is written whole).
void AppendInt(std::string& line, std::int64_t value, int width = 0);

// Ends a line with CR LF.
inline void EndLine(std::string& bytes) {
  bytes.append("\r\n");
}

// A read failure, with the file (as given to the reader) and the 1-based
// line; line 0 when the file could not be read at all.
struct ReadError : std::runtime_error {
  ReadError(std::string file, int line, const std::string& what)
      : std::runtime_error(what), file(std::move(file)), line(line) {}
  std::string file;
  int line;
};

// The lines of a file (CR LF or LF ends), or ReadError with line 0.
std::vector<std::string> ReadReportLines(const std::filesystem::path& path);

// Parses a whole text as a decimal integer with an optional minus sign,
// after optional leading blanks; false when it is anything else.
bool ParseInt(std::string_view text, std::int64_t& value);

}  // namespace reportdata
