#include "common/replace_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "common/line_file.h"
#include "tests/support/failed_saves.h"
#include "tests/support/small_disk.h"
#include "tests/support/temp_folder.h"

namespace common {
namespace {

namespace fs = std::filesystem;

using test::NamesIn;

unsigned ModeOf(const fs::path& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

TEST(ReplaceFile, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
  test::TempFolder dir;
  auto path = dir.path() / "a.txt";
  ASSERT_TRUE(WriteFileAtomic(path, "old"));
  ASSERT_TRUE(WriteFileAtomic(path, "new content"));
  EXPECT_EQ(ReadFileBytes(path), "new content");
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"a.txt"});
}

TEST(ReplaceFile, FailedWritesReportFailureAndKeepTheOldFile) {
  test::TempFolder dir;
  const FileWrite missing = WriteFileAtomic(dir.path() / "missing" / "a.txt", "x");
  EXPECT_EQ(missing.outcome, WriteOutcome::Failed);
  EXPECT_EQ(missing.error, ENOENT);
  EXPECT_FALSE(missing.old_kept);

  fs::create_directory(dir.path() / "a.KSM");
  const FileWrite folder = WriteFileAtomic(dir.path() / "a.KSM", "x");
  EXPECT_EQ(folder.outcome, WriteOutcome::Failed);
  EXPECT_EQ(folder.error, EISDIR);
  EXPECT_TRUE(fs::is_directory(dir.path() / "a.KSM"));
}

// A save through a link replaces the file at its end and leaves the link a
// link: the next open through either name shows the new content.
TEST(ReplaceFile, SaveThroughALinkReplacesTheFileItPointsTo) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link -> what it points to
    const char* end;                                         // the file at the end
  };
  const Case cases[] = {
      {"link into another folder", {{"p.KSM", "../data/real.KSM"}}, "data/real.KSM"},
      {"absolute link", {{"p.KSM", "@/data/real.KSM"}}, "data/real.KSM"},
      {"link to a link", {{"p.KSM", "q.KSM"}, {"q.KSM", "../data/real.KSM"}}, "data/real.KSM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder dir;
    fs::create_directory(dir.path() / "work");
    fs::create_directory(dir.path() / "data");
    ASSERT_TRUE(WriteFileBytes(dir.path() / "data" / "real.KSM", "old"));
    fs::permissions(dir.path() / "data" / "real.KSM", fs::perms(0640));
    for (const auto& [link, to] : c.links) {
      const fs::path target = to[0] == '@' ? dir.path() / to.substr(2) : fs::path(to);
      fs::create_symlink(target, dir.path() / "work" / link);
    }
    const FileWrite written = WriteFileAtomic(dir.path() / "work" / "p.KSM", "new");
    ASSERT_TRUE(written) << written.error;
    EXPECT_EQ(fs::canonical(written.file), fs::canonical(dir.path() / c.end));
    for (const auto& [link, to] : c.links)
      EXPECT_TRUE(fs::is_symlink(dir.path() / "work" / link)) << link;
    EXPECT_EQ(ReadFileBytes(dir.path() / c.end), "new");
    EXPECT_EQ(ModeOf(dir.path() / c.end), 0640u);
    EXPECT_EQ(NamesIn(dir.path() / "data"), std::vector<std::string>{"real.KSM"});
  }
}

TEST(ReplaceFile, ALinkToNoFileYetMakesTheFileItNames) {
  test::TempFolder dir;
  fs::create_symlink("made.txt", dir.path() / "link.txt");
  ASSERT_TRUE(ReplaceFileBytes(dir.path() / "link.txt", "x"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link.txt"));
  EXPECT_EQ(ReadFileBytes(dir.path() / "made.txt"), "x");
}

// The new file takes the old one's permissions; a new file gets what any
// file made here gets.
TEST(ReplaceFile, KeepsThePermissionsOfTheFileItReplaces) {
  for (const unsigned mode : {0600u, 0640u, 0664u, 0755u, 0200u}) {
    SCOPED_TRACE(mode);
    test::TempFolder dir;
    const fs::path path = dir.path() / "p.brl";
    ASSERT_TRUE(WriteFileBytes(path, "old"));
    ::chmod(path.c_str(), mode);
    ASSERT_TRUE(WriteFileAtomic(path, "new"));
    EXPECT_EQ(ModeOf(path), mode);
  }
  test::TempFolder dir;
  const mode_t mask = ::umask(022);
  ASSERT_TRUE(WriteFileAtomic(dir.path() / "fresh.brl", "x"));
  ::umask(mask);
  EXPECT_EQ(ModeOf(dir.path() / "fresh.brl"), 0644u);
}

// A file without write permission is refused by its mode bits, so that the
// refusal holds for a program run as root as well; nothing is written.
TEST(ReplaceFile, RefusesAFileWithoutWritePermission) {
  for (const unsigned mode : {0444u, 0400u, 0555u}) {
    SCOPED_TRACE(mode);
    test::TempFolder dir;
    fs::create_directory(dir.path() / "data");
    const fs::path path = dir.path() / "data" / "p.KSM";
    ASSERT_TRUE(WriteFileBytes(path, "old"));
    ::chmod(path.c_str(), mode);
    fs::create_symlink(path, dir.path() / "link.KSM");
    for (const fs::path& named : {path, dir.path() / "link.KSM"}) {
      const FileWrite written = WriteFileAtomic(named, "new");
      EXPECT_EQ(written.outcome, WriteOutcome::Refused) << named;
      EXPECT_EQ(written.error, EACCES);
      EXPECT_EQ(written.file, path);
      EXPECT_TRUE(written.old_kept);
    }
    EXPECT_EQ(ReadFileBytes(path), "old");
    EXPECT_EQ(ModeOf(path), mode);
    EXPECT_EQ(NamesIn(dir.path() / "data"), std::vector<std::string>{"p.KSM"});
  }
}

// Whichever step fails, the old file stays byte for byte and no new file is
// left; the failing call's error comes back.
TEST(ReplaceFile, AFailureAtAnyStepLeavesTheOldFile) {
  const WriteStep steps[] = {WriteStep::Create, WriteStep::Write, WriteStep::Flush,
                             WriteStep::Close, WriteStep::Rename};
  for (const WriteStep step : steps) {
    for (const int error : {ENOSPC, EIO}) {
      SCOPED_TRACE(static_cast<int>(step));
      SCOPED_TRACE(error);
      test::TempFolder dir;
      const fs::path path = dir.path() / "p.KSM";
      ASSERT_TRUE(WriteFileBytes(path, "old project"));
      FileWrite written;
      {
        ScopedWriteFault fault(step, error);
        written = WriteFileAtomic(path, std::string(10000, 'n'));
      }
      EXPECT_EQ(written.outcome, WriteOutcome::Failed);
      EXPECT_EQ(written.error, error);
      EXPECT_EQ(written.file, path);
      EXPECT_TRUE(written.old_kept);
      EXPECT_EQ(ReadFileBytes(path), "old project");
      EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"p.KSM"});

      // Without an old file, none is made.
      ScopedWriteFault fault(step, error);
      const FileWrite fresh = WriteFileAtomic(dir.path() / "new.KSM", "n");
      EXPECT_FALSE(fresh);
      EXPECT_FALSE(fresh.old_kept);
      EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"p.KSM"});
    }
  }
}

// Content written in pieces goes into a hidden new file beside the old
// one, with the old one's mode from the start (also where new files would
// be readable by all), and takes its name once staged and placed; a work
// file never staged goes with its owner, and a file that may not be
// written is refused before anything is made.
TEST(WorkFile, PiecesTakeTheFilesPlaceOnlyOnceStagedAndPlaced) {
  test::TempFolder dir;
  const fs::path path = dir.path() / "print.pdf";
  ASSERT_TRUE(WriteFileBytes(path, "old"));
  ::chmod(path.c_str(), 0600);
  const mode_t mask = ::umask(0);
  {
    WorkFile dropped(path);
    ASSERT_TRUE(dropped.State());
    EXPECT_TRUE(dropped.Write("half"));
    EXPECT_EQ(NamesIn(dir.path()).size(), 2u);
  }
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"print.pdf"});
  WorkFile work(path);
  ::umask(mask);
  EXPECT_EQ(work.Path().parent_path(), dir.path());
  EXPECT_EQ(work.Path().filename().string().rfind(".print.pdf.", 0), 0u);
  EXPECT_EQ(ModeOf(work.Path()), 0600u);
  for (const char* piece : {"new ", "content ", "in pieces"}) EXPECT_TRUE(work.Write(piece));
  EXPECT_EQ(ReadFileBytes(path), "old");
  StagedFile staged;
  ASSERT_TRUE(work.Stage(Flush::ToDisk, staged));
  EXPECT_EQ(work.Path(), fs::path());  // handed on
  ASSERT_TRUE(PlaceStagedFile(staged, Flush::ToDisk));
  EXPECT_EQ(ReadFileBytes(path), "new content in pieces");
  EXPECT_EQ(ModeOf(path), 0600u);
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"print.pdf"});

  ::chmod(path.c_str(), 0444);
  WorkFile refused(path);
  EXPECT_EQ(refused.State().outcome, WriteOutcome::Refused);
  EXPECT_FALSE(refused.Write("x"));
  EXPECT_FALSE(refused.Stage(Flush::ToDisk, staged));
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"print.pdf"});
}

// Unflushed outputs are not synced one by one; their flush step is the one
// sync of the folder at the end of a run.
TEST(ReplaceFile, UnflushedSaveSkipsTheFlushAndTheFolderSyncReportsItsFault) {
  test::TempFolder dir;
  {
    ScopedWriteFault fault(WriteStep::Flush, EIO);
    EXPECT_TRUE(ReplaceFileBytes(dir.path() / "tnk.csv", "x"));
    errno = 0;
    EXPECT_FALSE(SyncFolder(dir.path()));
    EXPECT_EQ(errno, EIO);
  }
  EXPECT_TRUE(SyncFolder(dir.path()));
  EXPECT_FALSE(SyncFolder(dir.path() / "missing"));
}

// A disk that really fills up part-way through the new file.
TEST(ReplaceFile, AFullDiskLeavesTheOldFile) {
  test::SmallDisk disk(64);
  if (!disk.ok()) GTEST_SKIP() << "no small file system can be mounted here";
  const fs::path path = disk.path() / "p.KSM";
  ASSERT_TRUE(WriteFileAtomic(path, "old project"));
  const FileWrite written = WriteFileAtomic(path, std::string(200 * 1024, 'n'));
  EXPECT_EQ(written.outcome, WriteOutcome::Failed);
  EXPECT_EQ(written.error, ENOSPC);
  EXPECT_EQ(ReadFileBytes(path), "old project");
  EXPECT_EQ(NamesIn(disk.path()), std::vector<std::string>{"p.KSM"});
}

TEST(ReplaceFile, TheMessageNamesTheFileAndTheCause) {
  FileWrite full;
  full.file = "/home/u/PROJ.KSM";
  full.error = ENOSPC;
  full.old_kept = true;
  EXPECT_EQ(WriteFailureMessage("条件ﾌｧｲﾙ(PROJ.KSM)に書き込み出来ません。", full),
            "条件ﾌｧｲﾙ(PROJ.KSM)に書き込み出来ません。\r\n/home/u/PROJ.KSM\r\n"
            "ディスクに空きがありません。元のファイルはそのままです。");
  FileWrite fresh;
  fresh.file = "/gone/x.brl";
  fresh.error = ENOENT;
  EXPECT_EQ(WriteFailureMessage("データファイルが保存できません。", fresh),
            "データファイルが保存できません。\r\n/gone/x.brl\r\n保存先のフォルダがありません。");
}

}  // namespace
}  // namespace common
