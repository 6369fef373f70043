#include "setleng/results/result_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "common/app_dir.h"
#include "setleng/input/notices.h"

namespace setleng {
namespace {

bool write_all(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string result_file_message(std::string_view name) {
  return "結果ファイル(" + std::string(name) + ")に書き込み出来ません。";
}

ResultFile::~ResultFile() {
  discard();
}

void ResultFile::open(const std::filesystem::path& folder, std::string_view name) {
  discard();
  name_ = name;
  bytes_.clear();
  std::string pattern = (folder / ("." + name_ + ".XXXXXX")).string();
  fd_ = ::mkstemp(pattern.data());
  if (fd_ < 0) fail();
  temporary_ = pattern;
  ::fchmod(fd_, 0644);
  target_ = common::PathForWrite(folder, name_);
}

std::filesystem::path ResultFile::close() {
  if (fd_ < 0) fail();
  bool ok = write_all(fd_, bytes_);
  if (::close(fd_) != 0) ok = false;
  fd_ = -1;
  if (ok && std::rename(temporary_.c_str(), target_.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
    fail();
  }
  temporary_.clear();
  return target_;
}

void ResultFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

void ResultFile::fail() const {
  throw FatalError{result_file_message(name_), "error"};
}

}  // namespace setleng
