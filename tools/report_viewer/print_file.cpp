#include "tools/report_viewer/print_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/line_file.h"

namespace report_viewer {
namespace {

// Bytes kept before they are written: the PDF writer hands over many small
// pieces, and a call per piece would slow a long print.
constexpr std::size_t kBlock = 64 * 1024;
// The end of the file read back: "%%EOF" and its line end, with room.
constexpr std::size_t kTail = 32;

}  // namespace

bool EndsAsPdf(const std::string& bytes) {
  for (const char* end : {"%%EOF\n", "%%EOF\r\n", "%%EOF\r"}) {
    const std::string mark(end);
    if (bytes.size() >= mark.size() &&
        bytes.compare(bytes.size() - mark.size(), mark.size(), mark) == 0) {
      return true;
    }
  }
  return false;
}

PrintFile::PrintFile(const std::filesystem::path& file) : file_(file) {
  fd_ = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) Fail(errno);
}

PrintFile::~PrintFile() {
  Drop();
}

bool PrintFile::Write(const char* bytes, std::size_t size) {
  if (failure_) return false;
  kept_.append(bytes, size);
  return kept_.size() < kBlock || Flush();
}

bool PrintFile::Flush() {
  if (!common::WriteAll(fd_, kept_)) {
    // A write that took nothing without a word: the disk is full.
    Fail(errno != 0 ? errno : ENOSPC);
    return false;
  }
  written_ += kept_.size();
  kept_.clear();
  return true;
}

bool PrintFile::Finish() {
  if (failure_ || fd_ < 0) return false;
  if (!Flush()) return false;
  if (::fsync(fd_) != 0) {
    Fail(errno);
    return false;
  }
  const int fd = fd_;
  fd_ = -1;
  // The descriptor is gone whatever close says; an error there may be the
  // last write's.
  if (::close(fd) != 0) {
    Fail(errno);
    return false;
  }
  return CheckEnd();
}

bool PrintFile::CheckEnd() {
  const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Fail(errno);
    return false;
  }
  struct stat status {};
  std::string tail(kTail, '\0');
  ssize_t got = -1;
  if (::fstat(fd, &status) == 0 && static_cast<std::size_t>(status.st_size) == written_) {
    const off_t from = static_cast<off_t>(written_ - std::min(written_, kTail));
    got = ::pread(fd, tail.data(), tail.size(), from);
  }
  ::close(fd);
  tail.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
  if (!EndsAsPdf(tail)) {
    Fail(0);
    return false;
  }
  return true;
}

void PrintFile::Drop() {
  kept_.clear();
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

void PrintFile::Fail(int error) {
  if (!failure_) failure_ = error;
  kept_.clear();
}

}  // namespace report_viewer
