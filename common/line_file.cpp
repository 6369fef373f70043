/*
 * Reads and writes whole files with POSIX calls. ReadFileWhole keeps the errno of a failed read;
 * ReadFileBytes and ReadLines build on it and drop that errno, and SplitLines only cuts bytes into
 * lines. WriteFileBytes opens, writes through WriteAll, which loops until every byte is out, and
 * closes.
 */
#include "common/line_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace common {

FileRead ReadFileWhole(const std::filesystem::path& path) {
  struct stat info {};
  // stat follows links, so a link to a regular file is read like the file.
  if (::stat(path.c_str(), &info) != 0) return {std::nullopt, errno};
  if (S_ISDIR(info.st_mode)) return {std::nullopt, EISDIR};
  if (!S_ISREG(info.st_mode)) return {std::nullopt, EINVAL};
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {std::nullopt, errno};
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A read cut short by a signal is retried; on any other error errno is saved before close,
    // which could change it.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      return {std::nullopt, error};
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return {std::move(bytes), 0};
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
  return ReadFileWhole(path).bytes;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    // next points past the LF; a last line without one ends at the end of the bytes. "a\r\nb"
    // gives "a" and "b", while "a\n" gives only "a".
    std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    if (end == std::string_view::npos) end = bytes.size();
    std::size_t stop = end;
    if (stop > start && bytes[stop - 1] == '\r') --stop;
    lines.emplace_back(bytes.substr(start, stop - start));
    start = next;
  }
  return lines;
}

std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& path) {
  auto bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  return SplitLines(*bytes);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      // write returned 0 without an error, so errno is cleared for the caller to tell this case
      // apart.
      errno = 0;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes);
  // A failing close also makes the result false, even when every byte was written.
  if (::close(fd) != 0) ok = false;
  return ok;
}

}  // namespace common
