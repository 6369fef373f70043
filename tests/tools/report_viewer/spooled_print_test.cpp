#include "tools/report_viewer/spooled_print.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/tools/report_viewer/file_printer.h"
#include "tests/tools/report_viewer/held_hand_over.h"
#include "tests/tools/report_viewer/print_steps.h"

namespace report_viewer {
namespace {

using test::RunOut;
using test::RunUntilPrinted;
using test::RunUntilSending;

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

using test::FilePrinter;

// The print system as a log of what was handed to it: the command's
// arguments and what the file held then.
struct RecordingHandOver : test::HeldHandOver {
  RecordingHandOver() {
    seen = [this](const PrinterJob& job, const std::filesystem::path& file) {
      handed.push_back({PrintCommandArguments(job, file), ReadText(file)});
    };
  }

  struct Handed {
    std::vector<std::string> arguments;
    std::string file_text;
  };
  std::vector<Handed> handed;
};

class SpooledPrintTest : public testing::Test {
 protected:
  // Whether the print left nothing behind in its folder.
  bool FolderEmpty() const { return std::filesystem::is_empty(folder_.path()); }

  LayoutCache layouts_ = test::RunFolderLayouts();
  test::TempFolder folder_;
  const std::filesystem::path file_ = folder_.path() / "print.pdf";
  FilePrinter file_printer_{file_};
  RecordingHandOver hand_over_;
  const PrinterJob job_{"事務所 A3", "TK_DATA.PDT", 2, true, PaperSides::TwoLongEdge, "A3"};
  SpooledPrint spooled_{file_printer_, file_, job_, hand_over_};
  // Three reports, six sheets.
  const std::vector<PrintPart> parts_{{0, 0, -1}, {1, 0, -1}, {2, 0, -1}};
};

TEST_F(SpooledPrintTest, FinishedPrintIsHandedOverOnceWholeAndItsFileGoes) {
  PrintRun run(layouts_, parts_, spooled_);
  RunOut(run);
  EXPECT_EQ(run.state(), PrintRun::State::Printed);
  ASSERT_EQ(hand_over_.handed.size(), 1u);
  EXPECT_EQ(hand_over_.handed[0].arguments,
            (std::vector<std::string>{"-d", "事務所 A3", "-n", "2", "-o",
                                      "sides=two-sided-long-edge", "-o", "collate=true", "-o",
                                      "media=A3", "-t", "TK_DATA.PDT", "--", file_.string()}));
  EXPECT_EQ(hand_over_.handed[0].file_text,
            "page 1\npage 2\npage 3\npage 4\npage 5\npage 6\n%%EOF\n");
  EXPECT_EQ(spooled_.Problem(), std::nullopt);
  EXPECT_TRUE(FolderEmpty());
}

// Cancelled wherever the run stands, even just before the last sheet, the
// print sends nothing and leaves no file.
TEST_F(SpooledPrintTest, CancelledPrintSendsNothing) {
  for (int pages : {0, 1, 3, 5}) {
    {
      PrintRun run(layouts_, parts_, spooled_);
      ASSERT_NO_FATAL_FAILURE(RunUntilPrinted(run, pages)) << pages;
      run.Cancel();
      EXPECT_EQ(run.state(), PrintRun::State::Cancelled) << pages;
      EXPECT_TRUE(FolderEmpty()) << pages;
    }
    EXPECT_TRUE(hand_over_.handed.empty()) << pages;
  }
}

// The window closed mid-print: the run goes with it, and nothing is sent.
TEST_F(SpooledPrintTest, ClosedPrintSendsNothing) {
  {
    PrintRun run(layouts_, parts_, spooled_);
    ASSERT_NO_FATAL_FAILURE(RunUntilPrinted(run, 4));
    ASSERT_FALSE(FolderEmpty());  // the pages so far
  }
  EXPECT_TRUE(hand_over_.handed.empty());
  EXPECT_TRUE(FolderEmpty());
}

// A print that fails on the way sends nothing, and says why when its file
// could not be written or the print system does not take it. Either way
// its file goes.
TEST_F(SpooledPrintTest, FailedPrintSendsNothingAndSaysWhy) {
  struct Case {
    const char* name;
    bool begin_ok, new_page_ok, end_ok;
    std::optional<std::string> refused;
    std::size_t handed;
    std::optional<int> failure = std::nullopt;  // of writing the file
    std::optional<std::string> problem = refused;
  };
  const std::vector<Case> cases{
      {"file cannot be opened", false, true, true, std::nullopt, 0},
      {"page cannot be turned", true, false, true, std::nullopt, 0},
      {"file cannot be closed", true, true, false, std::nullopt, 0},
      {"print system refuses", true, true, true, "プリンタが見つかりません", 1},
      {"folder gone before the file is opened", false, true, true, std::nullopt, 0, ENOENT,
       "印刷用の一時ファイルを書き込めませんでした（保存先のフォルダがありません）。"},
      {"disk full part way", true, false, true, std::nullopt, 0, ENOSPC,
       "印刷用の一時ファイルを書き込めませんでした（ディスクに空きがありません）。"},
      {"I/O error as the file is closed", true, true, false, std::nullopt, 0, EIO,
       "印刷用の一時ファイルを書き込めませんでした（ディスクの読み書きでエラーが発生しました）。"},
  };
  for (const Case& c : cases) {
    test::TempFolder folder;
    const std::filesystem::path file = folder.path() / "print.pdf";
    FilePrinter printer(file);
    printer.begin_ok = c.begin_ok;
    printer.new_page_ok = c.new_page_ok;
    printer.end_ok = c.end_ok;
    if (c.failure) printer.failure = FileFailure{FileFailure::Step::Write, *c.failure};
    RecordingHandOver hand_over;
    hand_over.refusal = c.refused;
    SpooledPrint spooled(printer, file, job_, hand_over);
    PrintRun run(layouts_, parts_, spooled);
    RunOut(run);
    EXPECT_EQ(run.state(), PrintRun::State::Failed) << c.name;
    EXPECT_EQ(hand_over.handed.size(), c.handed) << c.name;
    EXPECT_EQ(spooled.Problem(), c.problem) << c.name;
    EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << c.name;
  }
}

// The print system takes the file behind the run: until it has, the run is
// sending and the file stays for it to read; cancelling does not take the
// print back. Once it has taken the file or not, the file goes.
TEST_F(SpooledPrintTest, FileStaysUntilThePrintSystemHasTakenIt) {
  for (const std::optional<std::string>& refused :
       {std::optional<std::string>(), std::optional<std::string>("プリンタが見つかりません")}) {
    test::TempFolder folder;
    const std::filesystem::path file = folder.path() / "print.pdf";
    FilePrinter printer(file);
    RecordingHandOver hand_over;
    hand_over.held = true;
    hand_over.refusal = refused;
    SpooledPrint spooled(printer, file, job_, hand_over);
    PrintRun run(layouts_, parts_, spooled);
    ASSERT_NO_FATAL_FAILURE(RunUntilSending(run));
    ASSERT_EQ(hand_over.handed.size(), 1u);
    EXPECT_TRUE(run.Step(std::chrono::milliseconds(0)));
    run.Cancel();
    EXPECT_TRUE(run.Step(std::chrono::milliseconds(0)));
    EXPECT_EQ(ReadText(file), hand_over.handed[0].file_text);
    EXPECT_EQ(spooled.Problem(), std::nullopt);

    hand_over.End();
    EXPECT_FALSE(run.Step(std::chrono::milliseconds(0)));
    EXPECT_EQ(run.state(), refused ? PrintRun::State::Failed : PrintRun::State::Printed);
    EXPECT_EQ(spooled.Problem(), refused);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  }
}

// The window closed while the print system takes the file: the hand-over
// is let go before the file goes, never the other way round.
TEST_F(SpooledPrintTest, ClosedWhileSendingLetsTheHandOverGoBeforeTheFile) {
  RecordingHandOver hand_over;
  hand_over.held = true;
  {
    SpooledPrint spooled(file_printer_, file_, job_, hand_over);
    {
      PrintRun run(layouts_, parts_, spooled);
      ASSERT_NO_FATAL_FAILURE(RunUntilSending(run));
    }
    // The run has gone, the hand-over goes on.
    EXPECT_TRUE(hand_over.let_go.empty());
    EXPECT_TRUE(std::filesystem::exists(file_));
  }
  EXPECT_EQ(hand_over.let_go, std::vector<bool>{true});
  EXPECT_TRUE(FolderEmpty());
}

// Whatever the dialog's names hold, each stays one argument after its
// option, and the file comes after "--".
TEST(PrintCommandArguments, EveryChoiceAndNoNameBecomesAnOption) {
  // A paper name that is not one word is left out.
  const std::filesystem::path file = "/tmp/print-x/print.pdf";
  struct Case {
    const char* name;
    PrinterJob job;
    std::vector<std::string> arguments;
  };
  const std::vector<Case> cases{
      {"one copy, one side",
       {"LBP", "帳票ビューア", 1, true, PaperSides::One, "A4"},
       {"-d", "LBP", "-n", "1", "-o", "sides=one-sided", "-o", "media=A4", "-t", "帳票ビューア",
        "--", file}},
      {"copies side by side, short edge",
       {"LBP", "a", 3, false, PaperSides::TwoShortEdge, ""},
       {"-d", "LBP", "-n", "3", "-o", "sides=two-sided-short-edge", "-t", "a", "--", file}},
      {"the default printer",
       {"", "a", 0, false, PaperSides::One, ""},
       {"-n", "1", "-o", "sides=one-sided", "-t", "a", "--", file}},
      {"names that look like options or commands",
       {"-o", "-- $(rm -rf ~); `x` 'y' \"z\"", 1, false, PaperSides::One, "A4 sides=one-sided"},
       {"-d", "-o", "-n", "1", "-o", "sides=one-sided", "-t", "-- $(rm -rf ~); `x` 'y' \"z\"", "--",
        file}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrintCommandArguments(c.job, file), c.arguments) << c.name;
  }
}

}  // namespace
}  // namespace report_viewer
