#include "tools/report_viewer/replacing_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/tools/report_viewer/file_printer.h"
#include "tests/tools/report_viewer/print_steps.h"

namespace report_viewer {
namespace {

namespace fs = std::filesystem;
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

// An earlier print in the file, as bytes that no print writes.
const std::string kEarlier = std::string("%PDF-1.4 earlier\r\n\0\xff", 20);

using test::FilePrinter;

// A print of the first report of the run folder (three sheets) into a
// file that holds an earlier print.
class ReplacingPrintTest : public testing::Test {
 protected:
  ReplacingPrintTest() { WriteBytes(file_, kEarlier); }

  // The names in the folder, in order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  LayoutCache layouts_ = test::RunFolderLayouts();
  test::TempFolder folder_;
  const fs::path file_ = folder_.path() / "報告.pdf";
};

// The earlier print stays whole while the new one is printed beside it,
// and the new one takes its name, and whom it may be read by, once ended.
TEST_F(ReplacingPrintTest, EndedPrintTakesTheFilesPlace) {
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const std::optional<fs::path> part = NewFileBeside(file_);
  ASSERT_TRUE(part);
  EXPECT_EQ(part->parent_path(), folder_.path());
  FilePrinter printer(*part);
  ReplacingPrint print(printer, *part, file_);
  PrintRun run(layouts_, {{0, 0, -1}}, print);
  RunUntilPrinted(run, 2);
  EXPECT_EQ(ReadBytes(file_), kEarlier);
  EXPECT_EQ(Names().size(), 2u);
  RunOut(run);
  EXPECT_EQ(run.state(), PrintRun::State::Printed);
  EXPECT_EQ(ReadBytes(file_), "page 1\npage 2\npage 3\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"報告.pdf"});
  EXPECT_EQ(fs::status(file_).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(print.Problem(), std::nullopt);
}

// However a print fails to end, the earlier file stays byte for byte and
// the new one goes; where the print can say why, it names the file and the
// cause.
TEST_F(ReplacingPrintTest, PrintThatDoesNotEndLeavesTheFileAsItWas) {
  struct Case {
    const char* what;
    std::function<void(FilePrinter&, const fs::path& part)> set_up;
    bool cancel = false;  // after two pages
    bool no_part = false;
    PrintRun::State state = PrintRun::State::Failed;
    const char* cause = "ファイルを最後まで書き込めませんでした";  // nullptr: says nothing
  };
  const std::vector<Case> cases{
      {"cancelled half way", {}, true, false, PrintRun::State::Cancelled, nullptr},
      {"a new page fails", [](FilePrinter& p, const fs::path&) { p.new_page_ok = false; }},
      {"the disk is full part way",
       [](FilePrinter& p, const fs::path&) {
         p.new_page_ok = false;
         p.failure = ENOSPC;
       },
       false, false, PrintRun::State::Failed, "ディスクに空きがありません"},
      {"the new file cannot be closed", [](FilePrinter& p, const fs::path&) { p.end_ok = false; }},
      {"an I/O error as the new file is closed",
       [](FilePrinter& p, const fs::path&) {
         p.end_ok = false;
         p.failure = EIO;
       },
       false, false, PrintRun::State::Failed, "ディスクの読み書きでエラーが発生しました"},
      {"the printer cannot begin", [](FilePrinter& p, const fs::path&) { p.begin_ok = false; }},
      {"the new file is gone before it takes the name",
       [](FilePrinter& p, const fs::path& part) { p.at_end = [part] { fs::remove(part); }; }, false,
       false, PrintRun::State::Failed, "保存先のフォルダがありません"},
      {"no new file may be made beside it",
       {},
       false,
       true,
       PrintRun::State::Failed,
       "書き込みの権限がありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path part = c.no_part ? fs::path() : NewFileBeside(file_).value_or(fs::path());
    ASSERT_EQ(part.empty(), c.no_part);
    FilePrinter printer(part);
    if (c.set_up) c.set_up(printer, part);
    ReplacingPrint print(printer, part, file_, c.no_part ? EACCES : 0);
    PrintRun run(layouts_, {{0, 0, -1}}, print);
    if (c.cancel) {
      RunUntilPrinted(run, 2);
      run.Cancel();
    } else {
      RunOut(run);
    }
    EXPECT_EQ(run.state(), c.state);
    EXPECT_EQ(ReadBytes(file_), kEarlier);
    EXPECT_EQ(Names(), std::vector<std::string>{"報告.pdf"});
    if (c.cause) {
      ASSERT_TRUE(print.Problem());
      EXPECT_EQ(print.Problem()->find("「" + file_.string() + "」に印刷できませんでした。"), 0u);
      EXPECT_NE(print.Problem()->find(std::string("（") + c.cause), std::string::npos)
          << *print.Problem();
      EXPECT_NE(print.Problem()->find("\n元のファイルはそのままです。"), std::string::npos);
    } else {
      EXPECT_EQ(print.Problem(), std::nullopt);
    }
  }
}

// A file nobody may write is not replaced, also when the print is run by
// the administrator, whom the system lets write any file; it is told why.
TEST_F(ReplacingPrintTest, WriteProtectedFileIsRefused) {
  fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const fs::path part = NewFileBeside(file_).value_or(fs::path());
  FilePrinter printer(part);
  ReplacingPrint print(printer, part, file_);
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
    const fs::path part = NewFileBeside(named).value_or(fs::path());
    FilePrinter printer(part);
    ReplacingPrint print(printer, part, named);
    PrintRun run(layouts_, {{0, 0, -1}}, print);
    RunUntilPrinted(run, 1);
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
  const fs::path part = NewFileBeside(link).value_or(fs::path());
  EXPECT_EQ(part.parent_path(), folder_.path());
  FilePrinter printer(part);
  ReplacingPrint print(printer, part, link);
  PrintRun run(layouts_, {{0, 0, 0}}, print);
  RunOut(run);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(file_), "page 1\n");
  EXPECT_EQ(Names(), (std::vector<std::string>{"link.pdf", "報告.pdf"}));
}

TEST(NewFileBeside, MakesAnotherEmptyFileEachTimeOrNone) {
  test::TempFolder folder;
  const fs::path file = folder.path() / "a.pdf";
  const std::optional<fs::path> one = NewFileBeside(file);
  const std::optional<fs::path> two = NewFileBeside(file);
  ASSERT_TRUE(one && two);
  EXPECT_NE(*one, *two);
  EXPECT_EQ(fs::file_size(*one), 0u);
  EXPECT_EQ(fs::file_size(*two), 0u);
  EXPECT_FALSE(fs::exists(file));
  int error = 0;
  EXPECT_EQ(NewFileBeside(folder.path() / "no" / "a.pdf", &error), std::nullopt);
  EXPECT_EQ(error, ENOENT);
}

}  // namespace
}  // namespace report_viewer
