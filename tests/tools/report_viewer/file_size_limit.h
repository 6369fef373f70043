#pragma once
// A disk that fills up, for one test: while it lives, no file this process
// writes grows beyond bytes; a write past that fails with EFBIG (which the
// viewer tells as a full disk) instead of the signal that would end the
// process. Old limit and signal handling come back at its end.
#include <signal.h>
#include <sys/resource.h>

#include <cstddef>

namespace test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::size_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    old_signal_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, old_signal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  sighandler_t old_signal_ = SIG_DFL;
};

}  // namespace test
