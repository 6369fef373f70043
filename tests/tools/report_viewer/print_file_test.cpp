#include "tools/report_viewer/print_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/replace_file.h"
#include "tests/support/failed_saves.h"
#include "tests/support/small_disk.h"
#include "tests/support/temp_folder.h"

namespace report_viewer {
namespace {

namespace fs = std::filesystem;
using Step = FileFailure::Step;
using test::NamesIn;

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A PDF as the writer hands it over: many small pieces, more of them than
// one block holds, and its end.
std::vector<std::string> PdfPieces() {
  std::vector<std::string> pieces{"%PDF-1.4\n"};
  for (int i = 0; i < 20000; ++i) pieces.push_back(std::to_string(i) + " 0 obj\n<<>>\nendobj\n");
  pieces.push_back("startxref\n9\n%%EOF\n");
  return pieces;
}

std::string Joined(const std::vector<std::string>& pieces) {
  std::string all;
  for (const std::string& p : pieces) all += p;
  return all;
}

// Writes pieces into out; the number of them it took.
std::size_t WriteAll(PrintFile& out, const std::vector<std::string>& pieces) {
  std::size_t taken = 0;
  for (const std::string& piece : pieces) taken += out.Write(piece.data(), piece.size());
  return taken;
}

const std::string kEarlier = "an earlier, longer print that the new one replaces only once whole";

TEST(PrintFile, WholePdfTakesTheFilesPlaceByteForByte) {
  test::TempFolder folder;
  const fs::path file = folder.path() / "print.pdf";
  std::ofstream(file) << kEarlier;
  PrintFile out(file);
  ASSERT_EQ(WriteAll(out, PdfPieces()), PdfPieces().size());
  EXPECT_EQ(ReadBytes(file), kEarlier);
  EXPECT_EQ(out.WorkPath().parent_path(), folder.path());
  EXPECT_EQ(out.WorkPath().filename().string().rfind(".print.pdf.", 0), 0u);
  EXPECT_TRUE(out.Finish());
  EXPECT_EQ(out.Failure(), std::nullopt);
  EXPECT_EQ(ReadBytes(file), Joined(PdfPieces()));
  EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"print.pdf"});
}

// Whichever step of the save fails, the print fails at the step of its own
// that it belongs to, with the errno of the call; the earlier file stays as
// it was and the new one goes. A write fails at the first block, or, for a
// print smaller than a block, as it is finished.
TEST(PrintFile, EachStepOfTheSaveCanFailThePrint) {
  struct Case {
    common::WriteStep fault;
    bool small;
    FileFailure failure;
  };
  const Case cases[] = {
      {common::WriteStep::Create, false, {Step::Create, EACCES}},
      {common::WriteStep::Write, false, {Step::Write, ENOSPC}},
      {common::WriteStep::Write, true, {Step::Finish, ENOSPC}},
      {common::WriteStep::Flush, false, {Step::Finish, EIO}},
      {common::WriteStep::Close, false, {Step::Finish, EIO}},
      {common::WriteStep::Rename, false, {Step::Place, EIO}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.fault));
    SCOPED_TRACE(c.small);
    test::TempFolder folder;
    const fs::path file = folder.path() / "print.pdf";
    std::ofstream(file) << kEarlier;
    const std::vector<std::string> pieces =
        c.small ? std::vector<std::string>{"%PDF-1.4\n", "%%EOF\n"} : PdfPieces();
    {
      common::ScopedWriteFault fault(c.fault, c.failure.error);
      PrintFile out(file);
      const bool all_taken = WriteAll(out, pieces) == pieces.size();
      EXPECT_EQ(all_taken, c.failure.step != Step::Create && c.failure.step != Step::Write);
      EXPECT_FALSE(out.Finish());
      EXPECT_EQ(out.Failure(), c.failure);
      EXPECT_FALSE(out.Write("x", 1));
    }
    EXPECT_EQ(ReadBytes(file), kEarlier);
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"print.pdf"});
  }
}

// A disk that really fills up part way through the print.
TEST(PrintFile, FullDiskFailsWithItsCause) {
  test::SmallDisk disk(128);
  if (!disk.ok()) GTEST_SKIP() << "no small file system can be mounted here";
  const fs::path file = disk.path() / "print.pdf";
  std::ofstream(file) << kEarlier;
  const std::vector<std::string> pieces = PdfPieces();  // about 400 KB
  PrintFile out(file);
  EXPECT_LT(WriteAll(out, pieces), pieces.size());
  EXPECT_FALSE(out.Finish());
  EXPECT_EQ(out.Failure(), (FileFailure{Step::Write, ENOSPC}));
  EXPECT_EQ(ReadBytes(file), kEarlier);
  EXPECT_EQ(NamesIn(disk.path()), std::vector<std::string>{"print.pdf"});
}

// A file that the system let end short, or that is no PDF's end, is not
// whole, though no call failed; nothing takes the name.
TEST(PrintFile, FileThatDoesNotEndAsAPdfIsNotWhole) {
  const std::vector<std::string> ends{"%PDF-1.4\nstartxref\n9\n%%EO", "%PDF-1.4\n%%EOF", ""};
  for (const std::string& bytes : ends) {
    SCOPED_TRACE(bytes);
    test::TempFolder folder;
    PrintFile out(folder.path() / "print.pdf");
    out.Write(bytes.data(), bytes.size());
    EXPECT_FALSE(out.Finish());
    EXPECT_EQ(out.Failure(), (FileFailure{Step::Finish, 0}));
    EXPECT_TRUE(fs::is_empty(folder.path()));
  }
}

// The file may not be written, or nothing can be made beside it: the print
// fails before a page, saying why, and nothing is made.
TEST(PrintFile, FileThatCannotBeWrittenSaysWhy) {
  test::TempFolder folder;
  PrintFile nowhere(folder.path() / "no" / "print.pdf");
  EXPECT_EQ(nowhere.Failure(), (FileFailure{Step::Create, ENOENT}));
  EXPECT_FALSE(nowhere.Write("%PDF", 4));
  EXPECT_FALSE(nowhere.Finish());

  const fs::path kept = folder.path() / "kept.pdf";
  std::ofstream(kept) << kEarlier;
  fs::permissions(kept, fs::perms::owner_read | fs::perms::group_read);
  PrintFile refused(kept);
  EXPECT_EQ(refused.Failure(), (FileFailure{Step::Refused, EACCES}));
  EXPECT_EQ(refused.WorkPath(), fs::path());
  EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"kept.pdf"});
}

unsigned ModeOf(const fs::path& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

// The new file is read by nobody the earlier one is not read by, from the
// moment it is made, also where every new file would be readable by all;
// and it is the earlier one's owner's (where the system lets a program
// give a file away: as root).
TEST(PrintFile, NewFileIsReadOnlyByWhoMayReadTheFile) {
  const mode_t mask = ::umask(0);
  for (const unsigned mode : {0600u, 0640u}) {
    SCOPED_TRACE(mode);
    test::TempFolder folder;
    const fs::path file = folder.path() / "print.pdf";
    std::ofstream(file) << kEarlier;
    ::chmod(file.c_str(), mode);
    const bool give_away = ::geteuid() == 0;
    if (give_away) {
      ASSERT_EQ(::chown(file.c_str(), 4321, 4322), 0);
    }
    PrintFile out(file);
    EXPECT_EQ(ModeOf(out.WorkPath()), mode);
    ASSERT_EQ(WriteAll(out, PdfPieces()), PdfPieces().size());
    EXPECT_EQ(ModeOf(out.WorkPath()), mode);
    ASSERT_TRUE(out.Finish());
    EXPECT_EQ(ModeOf(file), mode);
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    if (give_away) {
      EXPECT_EQ(status.st_uid, 4321u);
      EXPECT_EQ(status.st_gid, 4322u);
    }
  }
  ::umask(mask);
}

// A program killed part way through a print leaves the earlier file as it
// was and at most the new file beside it, hidden and named after the file,
// as a killed save leaves its new file.
TEST(PrintFile, KilledPrintLeavesAtMostAHiddenNewFile) {
  test::TempFolder folder;
  const fs::path file = folder.path() / "print.pdf";
  std::ofstream(file) << kEarlier;
  ::chmod(file.c_str(), 0600);
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Half a print, then it waits to be killed.
    PrintFile out(file);
    WriteAll(out, PdfPieces());
    const char c = 'x';
    if (::write(ready[1], &c, 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  char c = 0;
  EXPECT_EQ(::read(ready[0], &c, 1), 1);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(ReadBytes(file), kEarlier);
  const std::vector<std::string> names = NamesIn(folder.path());
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].rfind(".print.pdf.", 0), 0u);
  EXPECT_EQ(names[0].size(), std::string(".print.pdf.").size() + 6);
  EXPECT_EQ(ModeOf(folder.path() / names[0]), 0600u);
  EXPECT_EQ(names[1], "print.pdf");
}

TEST(EndsAsPdf, TakesEachLineEndAfterTheMark) {
  struct Case {
    const char* bytes;
    bool ends;
  };
  for (const Case& c : {Case{"x\n%%EOF\n", true}, Case{"x\n%%EOF\r\n", true},
                        Case{"x\r%%EOF\r", true}, Case{"x\n%%EOF", false},
                        Case{"x\n%%EOF\n\n", false}, Case{"%%EO\n", false}, Case{"", false}}) {
    EXPECT_EQ(EndsAsPdf(c.bytes), c.ends) << c.bytes;
  }
}

}  // namespace
}  // namespace report_viewer
