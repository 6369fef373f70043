#pragma once
// Saving a file whole: the new content goes into a new file beside the old
// one and takes its name only once it is known complete (every write
// checked, flushed when asked, closed without error), so a save that fails
// at any point leaves the old file byte for byte as it was and no new file
// behind. A file reached through a symbolic link is saved into the file the
// link points to, and the link stays; the new file gets the old one's
// permissions (and its owner, where the system lets us); a file that may not
// be written, by its mode bits or by the system's access check, is refused
// before anything is written, so the refusal holds for a program run as
// root too.
//
// The result carries the errno of the failing call up to the place where the
// user is told, which names the file and the cause (WriteFailureMessage).
#include <filesystem>
#include <string>
#include <string_view>

namespace common {

enum class WriteOutcome {
  Written,
  Refused,  // the file may not be written: nothing was tried
  Failed,   // a step failed: the new file is removed
};

struct FileWrite {
  WriteOutcome outcome = WriteOutcome::Failed;
  // The file written or meant to be: the end of a link named for it.
  std::filesystem::path file;
  // errno of the call that failed or refused; 0 for a write that ended short.
  int error = 0;
  // A file was there before and is still as it was (not Written).
  bool old_kept = false;

  explicit operator bool() const { return outcome == WriteOutcome::Written; }
  bool operator==(const FileWrite&) const = default;
};

// Whether the new file is flushed to disk before it takes the old one's
// place. Unflushed, a reader still sees the old or the whole new content,
// but a power cut soon after may leave neither; for outputs a program writes
// anew on every run, which then flushes once for all of them (SyncFolder).
enum class Flush { ToDisk, No };

// A new file written in full beside the one it is to replace, waiting to
// take its name.
struct StagedFile {
  std::filesystem::path temporary;  // hidden: "." + file's name + "." + six characters
  std::filesystem::path file;       // the file it is to replace (a link's end)
  bool old_exists = false;
};

// The file a save to path goes to: path itself, or the file at the end of
// the links path names (which need not exist yet).
std::filesystem::path FileBehindLinks(const std::filesystem::path& path);

// 0 when the existing file (or the end of the links it names) may be
// written, else why not, as an errno: a file without any write bit is
// write-protected, also for the administrator, whom the system would let
// write it; otherwise the system's access check decides.
int WriteRefusal(const std::filesystem::path& file);

// A new file beside FileBehindLinks(path), written in as many pieces as its
// writer has (a print, page by page) before it is staged: the form of
// StageFile for content that is not at hand all at once, with its checks
// and steps. A file that may not be written is refused and nothing is made;
// the new file is hidden and has the old one's owner and permissions before
// anything is written into it; every write is checked, and Stage flushes
// (when asked) and closes it. Destroyed before it is staged, it is removed;
// a program killed meanwhile leaves it hidden, as a killed save does.
class WorkFile {
 public:
  explicit WorkFile(const std::filesystem::path& path);
  ~WorkFile();
  WorkFile(const WorkFile&) = delete;
  WorkFile& operator=(const WorkFile&) = delete;

  // Written while the new file can be written; else Refused (nothing was
  // made) or Failed, with the errno of the step that failed.
  const FileWrite& State() const { return state_; }
  // The new file's name (empty when none was made).
  const std::filesystem::path& Path() const { return temporary_; }
  // Writes bytes whole; false once any step has failed, and then nothing
  // more is written.
  bool Write(std::string_view bytes);
  // Flushes the new file to disk when asked and closes it: Written, with
  // staged filled (to be placed or dropped), when it and every write went;
  // else Failed and the new file removed.
  FileWrite Stage(Flush flush, StagedFile& staged);

 private:
  bool Fail(int error);

  FileWrite state_;
  std::filesystem::path temporary_;
  int fd_ = -1;
};

// Writes bytes into a new file beside FileBehindLinks(path) and fills
// staged; on failure or refusal no new file is left.
FileWrite StageFile(const std::filesystem::path& path, std::string_view bytes, Flush flush,
                    StagedFile& staged);

// Gives the staged file its name (flushing the folder when asked); on
// failure removes it and leaves the old file.
FileWrite PlaceStagedFile(const StagedFile& staged, Flush flush);

// Removes a staged file that is not to be placed.
void DropStagedFile(const StagedFile& staged);

// StageFile, then PlaceStagedFile.
FileWrite ReplaceFile(const std::filesystem::path& path, std::string_view bytes, Flush flush);

// ReplaceFile flushed to disk: for the files users keep (projects, their
// snapshots, defaults, settings).
FileWrite WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// ReplaceFile without flushing, for the outputs written anew on every run.
FileWrite ReplaceFileBytes(const std::filesystem::path& path, std::string_view bytes);

// Flushes everything written in the file system of folder to disk; false
// (with errno set) when the system reports an error.
bool SyncFolder(const std::filesystem::path& folder);

// The message of a save that did not happen: text (the message the program
// gives for the file), then a line naming the file, then the cause and
// whether the old file is as it was.
std::string WriteFailureMessage(std::string_view text, const FileWrite& write);

// The steps of a save a test can make fail.
enum class WriteStep { Create, Write, Flush, Close, Rename };

// For tests: while it lives, the given step of every save fails with
// error_number (a write after half of its bytes, as a disk that fills up).
// Guards do not nest.
class ScopedWriteFault {
 public:
  ScopedWriteFault(WriteStep step, int error_number);
  ~ScopedWriteFault();
  ScopedWriteFault(const ScopedWriteFault&) = delete;
  ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
};

}  // namespace common
