#include "tools/report_viewer/replacing_print.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/replace_file.h"
#include "tests/support/failed_saves.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/report_viewer/file_printer.h"
#include "tests/tools/report_viewer/print_steps.h"

namespace report_viewer {
namespace {

namespace fs = std::filesystem;
using test::FilePrinter;
using test::RunOut;
using test::RunUntilPrinted;

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

unsigned ModeOf(const fs::path& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

// An earlier print in the file, as bytes that no print writes.
const std::string kEarlier = std::string("%PDF-1.4 earlier\r\n\0\xff", 20);

// A print of the first report of the run folder (three sheets) into a
// file that holds an earlier print.
class ReplacingPrintTest : public testing::Test {
 protected:
  ReplacingPrintTest() { WriteBytes(file_, kEarlier); }

  std::vector<std::string> Names() const { return test::NamesIn(folder_.path()); }

  LayoutCache layouts_ = test::RunFolderLayouts();
  test::TempFolder folder_;
  const fs::path file_ = folder_.path() / "報告.pdf";
};

// The earlier print stays whole while the new one is printed into a hidden
// file beside it, which nobody may read who may not read the earlier one,
// also where every new file would be readable by all; the new print takes
// the name once ended, and whom it may be read by stays.
TEST_F(ReplacingPrintTest, EndedPrintTakesTheFilesPlace) {
  const mode_t mask = ::umask(0);
  for (const unsigned mode : {0600u, 0640u}) {
    SCOPED_TRACE(mode);
    WriteBytes(file_, kEarlier);
    ::chmod(file_.c_str(), mode);
    FilePrinter printer(file_);
    ReplacingPrint print(printer, file_);
    PrintRun run(layouts_, {{0, 0, -1}}, print);
    ASSERT_NO_FATAL_FAILURE(RunUntilPrinted(run, 2));
    EXPECT_EQ(ReadBytes(file_), kEarlier);
    const std::vector<std::string> names = Names();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].rfind(".報告.pdf.", 0), 0u);
    EXPECT_EQ(printer.WorkPath(), folder_.path() / names[0]);
    EXPECT_EQ(ModeOf(printer.WorkPath()), mode);
    RunOut(run);
    EXPECT_EQ(run.state(), PrintRun::State::Printed);
    EXPECT_EQ(ReadBytes(file_), "page 1\npage 2\npage 3\n%%EOF\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"報告.pdf"});
    EXPECT_EQ(ModeOf(file_), mode);
    EXPECT_EQ(print.Problem(), std::nullopt);
  }
  ::umask(mask);
}

// However a print fails to end, the earlier file stays byte for byte and
// the new one goes; where the print fails, it names the file, the step and
// the cause. The steps of the save (made to fail through its test seam)
// are the print's own, up to the sync and the close of the new file and
// its taking the name.
TEST_F(ReplacingPrintTest, PrintThatDoesNotEndLeavesTheFileAsItWas) {
  struct Case {
    const char* what;
    std::function<void(FilePrinter&)> set_up = {};
    std::optional<common::WriteStep> fault = {};  // failing with error
    int error = 0;
    const char* said = nullptr;  // nullptr: nothing is said
    const char* cause = "ファイルを最後まで書き込めませんでした";
    bool cancel = false;  // after two pages
  };
  const std::vector<Case> cases{
      {.what = "cancelled half way", .cancel = true},
      {.what = "a new page fails",
       .set_up = [](FilePrinter& p) { p.new_page_ok = false; },
       .said = "作業用のファイルに書き込めません"},
      {.what = "the printer cannot begin",
       .set_up = [](FilePrinter& p) { p.begin_ok = false; },
       .said = "作業用のファイルに書き込めません"},
      {.what = "the job cannot be closed",
       .set_up = [](FilePrinter& p) { p.end_ok = false; },
       .said = "作業用のファイルを書き終えられません"},
      {.what = "no new file may be made beside it",
       .fault = common::WriteStep::Create,
       .error = EACCES,
       .said = "同じフォルダに作業用のファイルを作れません",
       .cause = "書き込みの権限がありません"},
      {.what = "the disk is full part way",
       .fault = common::WriteStep::Write,
       .error = ENOSPC,
       .said = "作業用のファイルに書き込めません",
       .cause = "ディスクに空きがありません"},
      {.what = "an I/O error as the new file is synced",
       .fault = common::WriteStep::Flush,
       .error = EIO,
       .said = "作業用のファイルを書き終えられません",
       .cause = "ディスクの読み書きでエラーが発生しました"},
      {.what = "an I/O error as the new file is closed",
       .fault = common::WriteStep::Close,
       .error = EIO,
       .said = "作業用のファイルを書き終えられません",
       .cause = "ディスクの読み書きでエラーが発生しました"},
      {.what = "the new file cannot take the name",
       .fault = common::WriteStep::Rename,
       .error = EIO,
       .said = "作業用のファイルと置き換えられません",
       .cause = "ディスクの読み書きでエラーが発生しました"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FilePrinter printer(file_);
    if (c.set_up) c.set_up(printer);
    // Two pages fill more than a block, so that writes go before the end.
    printer.padding = std::string(40 * 1024, ' ');
    ReplacingPrint print(printer, file_);
    PrintRun run(layouts_, {{0, 0, -1}}, print);
    {
      std::optional<common::ScopedWriteFault> fault;
      if (c.fault) fault.emplace(*c.fault, c.error);
      if (c.cancel) {
        ASSERT_NO_FATAL_FAILURE(RunUntilPrinted(run, 2));
        run.Cancel();
      } else {
        RunOut(run);
      }
    }
    EXPECT_EQ(run.state(), c.cancel ? PrintRun::State::Cancelled : PrintRun::State::Failed);
    EXPECT_EQ(ReadBytes(file_), kEarlier);
    EXPECT_EQ(Names(), std::vector<std::string>{"報告.pdf"});
    if (c.said) {
      EXPECT_EQ(print.Problem(), "「" + file_.string() + "」に印刷できませんでした。" + c.said +
                                     "（" + c.cause + "）。\n元のファイルはそのままです。");
    } else {
      EXPECT_EQ(print.Problem(), std::nullopt);
    }
  }
}

// A file nobody may write is not replaced, also when the print is run by
// the administrator, whom the system lets write any file; it is told why.
TEST_F(ReplacingPrintTest, WriteProtectedFileIsRefused) {
  fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  FilePrinter printer(file_);
  ReplacingPrint print(printer, file_);
  PrintRun run(layouts_, {{0, 0, -1}}, print);
  RunOut(run);
  EXPECT_EQ(run.state(), PrintRun::State::Failed);
  EXPECT_EQ(run.Printed(), 0);
  EXPECT_EQ(ReadBytes(file_), kEarlier);
  EXPECT_EQ(Names(), std::vector<std::string>{"報告.pdf"});
  ASSERT_TRUE(print.Problem());
  EXPECT_EQ(*print.Problem(),
            "「" + file_.string() +
                "」に印刷できませんでした。ファイルに書き込めません（書き込みの権限"
                "がありません）。\n元のファイルはそのままです。");
  fs::permissions(file_, fs::perms::owner_write, fs::perm_options::add);
}

// A print into a name not taken yet leaves nothing unless it ends.
TEST_F(ReplacingPrintTest, NewNameIsTakenOnlyByAnEndedPrint) {
  const fs::path named = folder_.path() / "new.pdf";
  for (const bool cancel : {true, false}) {
    FilePrinter printer(named);
    ReplacingPrint print(printer, named);
    PrintRun run(layouts_, {{0, 0, -1}}, print);
    ASSERT_NO_FATAL_FAILURE(RunUntilPrinted(run, 1));
    if (cancel) run.Cancel();
    RunOut(run);
    EXPECT_EQ(fs::exists(named), !cancel);
    EXPECT_EQ(Names().size(), cancel ? 1u : 2u);
  }
}

// A print into a link goes to the file it points to, and the link stays.
TEST_F(ReplacingPrintTest, PrintThroughALinkReplacesItsFile) {
  const fs::path link = folder_.path() / "link.pdf";
  fs::create_symlink(file_, link);
  FilePrinter printer(link);
  ReplacingPrint print(printer, link);
  PrintRun run(layouts_, {{0, 0, 0}}, print);
  RunOut(run);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(file_), "page 1\n%%EOF\n");
  EXPECT_EQ(Names(), (std::vector<std::string>{"link.pdf", "報告.pdf"}));
}

}  // namespace
}  // namespace report_viewer
