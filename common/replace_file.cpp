#include "common/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <random>
#include <utility>

#include "common/line_file.h"
#include "common/write_failure.h"

namespace common {
namespace {

// Links followed before a save gives up on a loop of them (the system's own
// limit is the same).
constexpr int kMaxLinks = 40;
// New names tried before giving up: others would have to have taken each.
constexpr int kNameTries = 100;

std::atomic<int> fault_step{-1};
std::atomic<int> fault_error{0};

bool Faulty(WriteStep step) {
  if (fault_step.load() != static_cast<int>(step)) return false;
  errno = fault_error.load();
  return true;
}

FileWrite Stopped(FileWrite result, WriteOutcome outcome, int error) {
  result.outcome = outcome;
  result.error = error;
  return result;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// "." + name + "." + six letters or digits: hidden, and named after the file
// it is to replace, so that a program that cleans up after a run killed
// part-way can tell its own.
std::filesystem::path TemporaryName(const std::filesystem::path& file) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string name = "." + file.filename().string() + ".";
  for (int i = 0; i < 6; ++i) name += kLetters[pick(random)];
  return FolderOf(file) / name;
}

// WriteAll, or half of the bytes and the fault a test asked for.
bool WriteChecked(int fd, std::string_view bytes) {
  if (fault_step.load() != static_cast<int>(WriteStep::Write)) return WriteAll(fd, bytes);
  WriteAll(fd, bytes.substr(0, bytes.size() / 2));
  Faulty(WriteStep::Write);
  return false;
}

// WriteRefusal of a file whose mode is known.
int WriteRefusalOf(const std::filesystem::path& file, mode_t mode) {
  if ((mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
  return ::access(file.c_str(), W_OK) == 0 ? 0 : errno;
}

// The new file, opened for writing, with the old file's owner and
// permissions set before anything is written into it; -1 with errno set.
int CreateBeside(const std::filesystem::path& file, const struct stat* old,
                 std::filesystem::path& temporary) {
  for (int t = 0; t < kNameTries; ++t) {
    temporary = TemporaryName(file);
    if (Faulty(WriteStep::Create)) return -1;
    // Without an old file the new one gets what any new file gets (the
    // umask applies); with one, nobody else may read it until it has the
    // old one's permissions.
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, old ? 0600 : 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0 || old == nullptr) return fd;
    // Another owner is kept only where the system lets us (as root).
    [[maybe_unused]] const int owned = ::fchown(fd, old->st_uid, old->st_gid);
    if (::fchmod(fd, old->st_mode & 07777) == 0) return fd;
    const int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    errno = error;
    return -1;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

std::filesystem::path FileBehindLinks(const std::filesystem::path& path) {
  std::filesystem::path current = path;
  for (int i = 0; i < kMaxLinks; ++i) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(current, ec)) return current;
    const std::filesystem::path target = std::filesystem::read_symlink(current, ec);
    if (ec) return current;
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  return current;
}

int WriteRefusal(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return errno;
  return WriteRefusalOf(file, status.st_mode);
}

WorkFile::WorkFile(const std::filesystem::path& path) {
  state_.file = FileBehindLinks(path);
  struct stat old {};
  const bool exists = ::stat(state_.file.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) {
    Fail(errno);
    return;
  }
  if (exists && S_ISDIR(old.st_mode)) {
    Fail(EISDIR);
    return;
  }
  if (exists && !S_ISREG(old.st_mode)) {
    Fail(EINVAL);
    return;
  }
  state_.old_kept = exists;
  if (exists) {
    if (const int refusal = WriteRefusalOf(state_.file, old.st_mode)) {
      state_ = Stopped(state_, WriteOutcome::Refused, refusal);
      return;
    }
  }
  fd_ = CreateBeside(state_.file, exists ? &old : nullptr, temporary_);
  if (fd_ < 0) {
    temporary_.clear();  // the last name tried, not made
    Fail(errno);
    return;
  }
  state_.outcome = WriteOutcome::Written;
}

WorkFile::~WorkFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

bool WorkFile::Write(std::string_view bytes) {
  if (!state_) return false;
  return WriteChecked(fd_, bytes) || Fail(errno);
}

FileWrite WorkFile::Stage(Flush flush, StagedFile& staged) {
  staged = StagedFile{};
  if (!state_ || fd_ < 0) return state_;
  bool ok = true;
  if (flush == Flush::ToDisk) ok = !Faulty(WriteStep::Flush) && ::fsync(fd_) == 0;
  int error = errno;
  // A file system may report a failed write only when the file is closed;
  // the descriptor is gone whatever close says.
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0 || Faulty(WriteStep::Close)) {
    if (ok) error = errno;
    ok = false;
  }
  if (!ok) {
    Fail(error);
    return state_;
  }
  staged = StagedFile{std::exchange(temporary_, {}), state_.file, state_.old_kept};
  return state_;
}

bool WorkFile::Fail(int error) {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  if (!temporary_.empty()) ::unlink(std::exchange(temporary_, {}).c_str());
  state_ = Stopped(state_, WriteOutcome::Failed, error);
  return false;
}

FileWrite StageFile(const std::filesystem::path& path, std::string_view bytes, Flush flush,
                    StagedFile& staged) {
  WorkFile work(path);
  work.Write(bytes);
  return work.Stage(flush, staged);
}

FileWrite PlaceStagedFile(const StagedFile& staged, Flush flush) {
  FileWrite result;
  result.file = staged.file;
  if (Faulty(WriteStep::Rename) ||
      std::rename(staged.temporary.c_str(), staged.file.c_str()) != 0) {
    const int error = errno;
    DropStagedFile(staged);
    result.old_kept = staged.old_exists;
    return Stopped(result, WriteOutcome::Failed, error);
  }
  if (flush == Flush::ToDisk) {
    // The new name on disk as well; the content already is. The file is in
    // place whatever this reports.
    const int folder = ::open(FolderOf(staged.file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
      ::fsync(folder);
      ::close(folder);
    }
  }
  result.outcome = WriteOutcome::Written;
  return result;
}

void DropStagedFile(const StagedFile& staged) {
  if (!staged.temporary.empty()) ::unlink(staged.temporary.c_str());
}

FileWrite ReplaceFile(const std::filesystem::path& path, std::string_view bytes, Flush flush) {
  StagedFile staged;
  const FileWrite written = StageFile(path, bytes, flush, staged);
  if (!written) return written;
  return PlaceStagedFile(staged, flush);
}

FileWrite WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
  return ReplaceFile(path, bytes, Flush::ToDisk);
}

FileWrite ReplaceFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  return ReplaceFile(path, bytes, Flush::No);
}

bool SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = !Faulty(WriteStep::Flush) && ::syncfs(fd) == 0;
  const int error = errno;
  ::close(fd);
  errno = error;
  return synced;
}

std::string WriteFailureMessage(std::string_view text, const FileWrite& write) {
  std::string message(text);
  message += "\r\n" + write.file.string() + "\r\n" + WriteFailureCause(write.error) + "。";
  if (write.old_kept) message += "元のファイルはそのままです。";
  return message;
}

ScopedWriteFault::ScopedWriteFault(WriteStep step, int error_number) {
  fault_error = error_number;
  fault_step = static_cast<int>(step);
}

ScopedWriteFault::~ScopedWriteFault() {
  fault_step = -1;
}

}  // namespace common
