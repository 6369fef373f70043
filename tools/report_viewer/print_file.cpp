#include "tools/report_viewer/print_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace report_viewer {
namespace {

// Bytes kept before they are written: the PDF writer hands over many small
// pieces, and a call per piece would slow a long print.
constexpr std::size_t kBlock = 64 * 1024;
// The end of the file read back: "%%EOF" and its line end, with room.
constexpr std::size_t kTail = 32;

using Step = FileFailure::Step;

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

PrintFile::PrintFile(const std::filesystem::path& file)
    : work_(std::make_unique<common::WorkFile>(file)) {
  const common::FileWrite& made = work_->State();
  if (!made) {
    Fail(made.outcome == common::WriteOutcome::Refused ? Step::Refused : Step::Create, made.error);
  }
}

PrintFile::~PrintFile() {
  Drop();
}

bool PrintFile::Write(const char* bytes, std::size_t size) {
  if (failure_ || !work_) return false;
  kept_.append(bytes, size);
  return kept_.size() < kBlock || Flush(Step::Write);
}

bool PrintFile::Flush(Step step) {
  if (!work_->Write(kept_)) {
    // A write that took nothing without a word: the disk is full.
    const int error = work_->State().error;
    return Fail(step, error != 0 ? error : ENOSPC);
  }
  written_ += kept_.size();
  kept_.clear();
  return true;
}

bool PrintFile::Finish() {
  if (failure_ || !work_) return false;
  if (!Flush(Step::Finish)) return false;
  common::StagedFile staged;
  const common::FileWrite closed = work_->Stage(common::Flush::ToDisk, staged);
  work_.reset();  // staged holds the closed file, if any
  if (!closed) return Fail(Step::Finish, closed.error);
  if (!CheckEnd(staged.temporary)) {
    common::DropStagedFile(staged);
    return false;
  }
  const common::FileWrite placed = common::PlaceStagedFile(staged, common::Flush::ToDisk);
  return placed || Fail(Step::Place, placed.error);
}

bool PrintFile::CheckEnd(const std::filesystem::path& work) {
  const int fd = ::open(work.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Fail(Step::Finish, errno);
  struct stat status {};
  std::string tail(kTail, '\0');
  ssize_t got = -1;
  if (::fstat(fd, &status) == 0 && static_cast<std::size_t>(status.st_size) == written_) {
    const off_t from = static_cast<off_t>(written_ - std::min(written_, kTail));
    got = ::pread(fd, tail.data(), tail.size(), from);
  }
  ::close(fd);
  tail.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
  return EndsAsPdf(tail) || Fail(Step::Finish, 0);
}

void PrintFile::Drop() {
  kept_.clear();
  work_.reset();
}

std::filesystem::path PrintFile::WorkPath() const {
  return work_ ? work_->Path() : std::filesystem::path();
}

bool PrintFile::Fail(Step step, int error) {
  if (!failure_) failure_ = FileFailure{step, error};
  Drop();
  return false;
}

}  // namespace report_viewer
