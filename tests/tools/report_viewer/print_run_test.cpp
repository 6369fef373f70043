#include "tools/report_viewer/print_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/tools/report_viewer/print_steps.h"

namespace report_viewer {
namespace {

using test::RunOut;
using test::RunUntilPrinted;
using test::RunUntilSending;

// The printer as a log of what the run asked of it, one entry a call; each
// sheet by its report's file name and its number ("TK_DATA.PDT ページ 2 / 3").
// Its job ends as end says, and one that is sending stands as ended says.
class RecordingPrinter : public PrintTarget {
 public:
  bool Begin() override { return Log("begin", begin_ok); }
  bool NewPage() override { return Log("page", new_page_ok); }
  void Print(const Sheet& sheet) override {
    std::string file, number;
    for (const SheetText& t : sheet.texts) {
      if (t.style == TextStyle::Footer && t.text.starts_with("ページ")) number = t.text;
      if (t.style == TextStyle::Footer && t.box.y > kSheetHeight / 2) file = t.text;
    }
    log.push_back(file + " " + number);
  }
  void Abort() override { log.push_back("abort"); }
  JobEnd End() override {
    log.push_back("end");
    return end;
  }
  JobEnd Ended() const override { return ended; }

  std::vector<std::string> log;
  bool begin_ok = true;
  bool new_page_ok = true;
  JobEnd end = JobEnd::Sent;
  JobEnd ended = JobEnd::Sending;

 private:
  bool Log(const std::string& call, bool ok) {
    log.push_back(call);
    return ok;
  }
};

class PrintRunTest : public testing::Test {
 protected:
  LayoutCache layouts_ = test::RunFolderLayouts();
  RecordingPrinter printer_;
};

TEST_F(PrintRunTest, PrintsEveryPartInOrderOneSheetToAPage) {
  PrintRun run(layouts_, {{0, 0, -1}, {1, 0, -1}, {2, 0, -1}}, printer_);
  EXPECT_TRUE(printer_.log.empty());  // nothing before the first step
  RunOut(run);
  EXPECT_EQ(run.state(), PrintRun::State::Printed);
  EXPECT_EQ(run.Printed(), 6);
  EXPECT_EQ(printer_.log,
            (std::vector<std::string>{
                "begin", "TK_DATA.PDT ページ 1 / 3", "page", "TK_DATA.PDT ページ 2 / 3", "page",
                "TK_DATA.PDT ページ 3 / 3", "page", "tk_dt_01.pdt ページ 1 / 1", "page",
                "CHK00000.PDT ページ 1 / 2", "page", "CHK00000.PDT ページ 2 / 2", "end"}));
  EXPECT_FALSE(run.Step(std::chrono::milliseconds(0)));  // over: nothing more
  EXPECT_EQ(printer_.log.size(), 13u);
}

TEST_F(PrintRunTest, PrintsARangeOfSheetsAndAReportKeptLaidOut) {
  const auto kept = layouts_.Layout(0);
  PrintRun run(layouts_, {{0, 1, 2}}, printer_);
  RunOut(run);
  EXPECT_EQ(printer_.log, (std::vector<std::string>{"begin", "TK_DATA.PDT ページ 2 / 3", "page",
                                                    "TK_DATA.PDT ページ 3 / 3", "end"}));
  // A range past the report's end prints what there is.
  RecordingPrinter past;
  PrintRun beyond(layouts_, {{2, 1, 7}}, past);
  RunOut(beyond);
  EXPECT_EQ(past.log, (std::vector<std::string>{"begin", "CHK00000.PDT ページ 2 / 2", "end"}));
}

// Copies not collated: each sheet of a part so often in a row, a page each.
TEST_F(PrintRunTest, PrintsEachSheetAsOftenAsItsPartsCopies) {
  PrintRun run(layouts_, {{0, 1, 2, 2}, {1, 0, -1, 2}}, printer_);
  RunOut(run);
  EXPECT_EQ(run.Printed(), 6);
  EXPECT_EQ(printer_.log,
            (std::vector<std::string>{
                "begin", "TK_DATA.PDT ページ 2 / 3", "page", "TK_DATA.PDT ページ 2 / 3", "page",
                "TK_DATA.PDT ページ 3 / 3", "page", "TK_DATA.PDT ページ 3 / 3", "page",
                "tk_dt_01.pdt ページ 1 / 1", "page", "tk_dt_01.pdt ページ 1 / 1", "end"}));
}

// Where the run stands, for the progress the window shows: the part, the
// report and the sheet printed next.
TEST_F(PrintRunTest, TellsWhereItStands) {
  PrintRun run(layouts_, {{3, 0, -1}, {0, 0, -1}}, printer_);
  EXPECT_EQ(run.Where().parts, 2);
  EXPECT_EQ(run.Where().document, 3);
  RunUntilPrinted(run, 3);  // the prediction report's one sheet and two more
  const PrintStep at = run.Where();
  EXPECT_EQ(at.part, 1);
  EXPECT_EQ(at.document, 0);
  EXPECT_EQ(at.sheet, 2);
  EXPECT_EQ(at.sheets, 3);
}

// Cancelling aborts the job wherever the run stands, and never ends it:
// ending would send the sheets printed so far to the printer.
TEST_F(PrintRunTest, CancelAbortsTheJobWhereverTheRunStands) {
  for (int pages : {1, 3, 4, 5}) {
    RecordingPrinter printer;
    PrintRun run(layouts_, {{0, 0, -1}, {1, 0, -1}, {2, 0, -1}}, printer);
    RunUntilPrinted(run, pages);
    run.Cancel();
    EXPECT_EQ(run.state(), PrintRun::State::Cancelled) << pages;
    EXPECT_EQ(printer.log.back(), "abort") << pages;
    EXPECT_FALSE(run.Step(std::chrono::milliseconds(0)));
    run.Cancel();
    EXPECT_EQ(printer.log.back(), "abort") << pages;
    EXPECT_EQ(std::count(printer.log.begin(), printer.log.end(), "abort"), 1) << pages;
    EXPECT_EQ(std::count(printer.log.begin(), printer.log.end(), "end"), 0) << pages;
    EXPECT_EQ(run.Printed(), pages);
  }
}

TEST_F(PrintRunTest, CancelBeforeTheFirstStepOpensNoJob) {
  PrintRun run(layouts_, {{0, 0, -1}}, printer_);
  run.Cancel();
  EXPECT_FALSE(run.Step(std::chrono::milliseconds(0)));
  EXPECT_EQ(run.state(), PrintRun::State::Cancelled);
  EXPECT_TRUE(printer_.log.empty());
}

// A run that goes while its owner goes (the window closed mid-print)
// aborts its job.
TEST_F(PrintRunTest, RunDestroyedMidPrintAbortsItsJob) {
  {
    PrintRun run(layouts_, {{0, 0, -1}, {1, 0, -1}}, printer_);
    RunUntilPrinted(run, 2);
  }
  EXPECT_EQ(printer_.log.back(), "abort");
  // A run that has ended leaves its job alone when it goes.
  RecordingPrinter printed;
  {
    PrintRun run(layouts_, {{1, 0, -1}}, printed);
    RunOut(run);
    EXPECT_EQ(printed.log.back(), "end");
  }
  EXPECT_EQ(printed.log, (std::vector<std::string>{"begin", "tk_dt_01.pdt ページ 1 / 1", "end"}));
}

// A job that takes a while to reach the printer once ended: the run goes on
// being stepped, waiting, until the job has gone or could not go, and
// neither cancelling nor destroying the run aborts the job then, which
// would leave half of it with the print system.
TEST_F(PrintRunTest, JobOnItsWayToThePrinterIsWaitedForAndNotAborted) {
  const std::vector<std::string> ended_log{"begin", "tk_dt_01.pdt ページ 1 / 1", "end"};
  for (auto [ended, state] : {std::pair(JobEnd::Sent, PrintRun::State::Printed),
                              std::pair(JobEnd::Failed, PrintRun::State::Failed)}) {
    RecordingPrinter printer;
    printer.end = JobEnd::Sending;
    PrintRun run(layouts_, {{1, 0, -1}}, printer);
    RunUntilSending(run);
    EXPECT_TRUE(run.Waiting());
    EXPECT_TRUE(run.Step(std::chrono::milliseconds(0)));
    run.Cancel();
    EXPECT_EQ(run.state(), PrintRun::State::Sending);
    printer.ended = ended;
    EXPECT_FALSE(run.Step(std::chrono::milliseconds(0)));
    EXPECT_EQ(run.state(), state);
    EXPECT_FALSE(run.Waiting());
    EXPECT_EQ(printer.log, ended_log);
  }
  RecordingPrinter let_go;
  let_go.end = JobEnd::Sending;
  {
    PrintRun run(layouts_, {{1, 0, -1}}, let_go);
    RunUntilSending(run);
  }
  EXPECT_EQ(let_go.log, ended_log);
}

// A printer that fails on the way has its job aborted, never sent half; a
// run that finds nothing to print sends nothing.
TEST_F(PrintRunTest, FailureAbortsTheJob) {
  struct Case {
    const char* name;
    PrintPart part;
    bool begin_ok, new_page_ok;
    JobEnd end;
    std::vector<std::string> log;
  };
  const std::vector<Case> cases{
      {"cannot begin", {0, 0, -1}, false, true, JobEnd::Sent, {"begin"}},
      {"cannot turn the page",
       {0, 0, -1},
       true,
       false,
       JobEnd::Sent,
       {"begin", "TK_DATA.PDT ページ 1 / 3", "page", "abort"}},
      {"cannot end",
       {1, 0, -1},
       true,
       true,
       JobEnd::Failed,
       {"begin", "tk_dt_01.pdt ページ 1 / 1", "end"}},
      {"no such sheet", {1, 4, 5}, true, true, JobEnd::Sent, {"begin", "abort"}},
  };
  for (const Case& c : cases) {
    RecordingPrinter printer;
    printer.begin_ok = c.begin_ok;
    printer.new_page_ok = c.new_page_ok;
    printer.end = c.end;
    PrintRun run(layouts_, {c.part}, printer);
    RunOut(run);
    EXPECT_EQ(run.state(), PrintRun::State::Failed) << c.name;
    EXPECT_EQ(printer.log, c.log) << c.name;
  }
}

}  // namespace
}  // namespace report_viewer
