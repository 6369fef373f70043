#include "tools/report_viewer/qt/print_output.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "common/line_file.h"
#include "common/replace_file.h"
#include "tests/support/qt_app.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/report_viewer/held_hand_over.h"
#include "tests/tools/report_viewer/qt/pdf_text.h"
#include "tests/tools/report_viewer/qt/run_events.h"
#include "tools/report_viewer/qt/lp_hand_over.h"
#include "tools/report_viewer/qt/print_job.h"

namespace report_viewer::qt {
namespace {

const std::filesystem::path kRun = std::filesystem::path(SUITE_FIXTURES) / "report_viewer" / "run";
const std::filesystem::path kProgramFolder = std::filesystem::path(SUITE_PROGRAM_DIR);

// The print system as a log: the jobs handed to it, each file kept as
// handed_n.pdf in keep.
struct KeepingHandOver : test::HeldHandOver {
  explicit KeepingHandOver(std::filesystem::path keep) {
    seen = [this, keep = std::move(keep)](const PrinterJob& job,
                                          const std::filesystem::path& file) {
      jobs.push_back(job);
      files.push_back(keep / ("handed_" + std::to_string(jobs.size()) + ".pdf"));
      std::error_code missing;  // a file that is not there is not kept
      std::filesystem::copy_file(file, files.back(), missing);
    };
  }

  std::vector<PrinterJob> jobs;
  std::vector<std::filesystem::path> files;
};

// The size of the first page of pdf as pdfinfo (poppler-utils) gives it:
// "842 x 595 pts (A4)".
std::string PageSize(const std::filesystem::path& pdf) {
  QProcess pdfinfo;
  pdfinfo.start(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())});
  EXPECT_TRUE(pdfinfo.waitForFinished()) << "pdfinfo (poppler-utils) is not installed";
  for (const QString& line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split('\n')) {
    if (line.startsWith(QStringLiteral("Page size:"))) {
      return line.mid(10).trimmed().toStdString();
    }
  }
  return {};
}

// A print for a printer, its printer set up by the dialog for A4 across,
// with the temporary files of the test's own folder.
class PrinterOutputTest : public testing::Test {
 protected:
  PrinterOutputTest()
      : layouts_(ReportShelf::Open(kRun, kProgramFolder, ReportOwner::Any),
                 FormLibrary(kProgramFolder)) {}

  std::unique_ptr<PrintJob> Start(std::vector<PrintPart> parts) {
    return Start(std::move(parts), hand_over_);
  }
  std::unique_ptr<PrintJob> Start(std::vector<PrintPart> parts, PrintHandOver& hand_over) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Landscape);
    printer->setFullPage(true);
    printer->setDocName(QStringLiteral("TK_DATA.PDT"));
    auto output = std::make_unique<PrintOutput>(std::move(printer), job_, hand_over);
    return std::make_unique<PrintJob>(std::move(output), layouts_, std::move(parts),
                                      [this](const PrintRun& run) { printed_ = run.Printed(); });
  }

  // The files in the temporary folders.
  int TemporaryFiles() const {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temp_.path())) {
      if (entry.is_regular_file()) ++files;
    }
    return files;
  }
  // Whether the print left nothing behind, not even its folder.
  bool TemporaryFolderEmpty() const { return std::filesystem::is_empty(temp_.path()); }

  QApplication& app_ = test::QtApp();
  LayoutCache layouts_;
  test::TempFolder kept_;
  test::TempFolder temp_;
  test::ScopedEnv tmpdir_{"TMPDIR", temp_.path().c_str()};
  KeepingHandOver hand_over_{kept_.path()};
  const PrinterJob job_{"事務所", "TK_DATA.PDT", 1, false, PaperSides::One, "A4"};
  int printed_ = 0;
};

TEST_F(PrinterOutputTest, FinishedPrintIsHandedOverAsOnePdfOnThePaperChosen) {
  auto job = Start({{0, 0, -1}, {2, 0, -1}});
  test::RunEventsWhile([&] { return job->Run().state() == PrintRun::State::Printing; });
  ASSERT_EQ(job->Run().state(), PrintRun::State::Printed);
  EXPECT_EQ(job->Problem(), std::nullopt);
  ASSERT_EQ(hand_over_.jobs.size(), 1u);
  EXPECT_EQ(hand_over_.jobs[0].printer, "事務所");
  const std::string text = test::PdfText(hand_over_.files[0]);
  EXPECT_LT(text.find("ページ 1 / 3"), text.find("ページ 3 / 3"));
  EXPECT_LT(text.find("ページ 3 / 3"), text.find("ページ 2 / 2"));
  EXPECT_NE(text.find("ページ 2 / 2"), std::string::npos);
  EXPECT_EQ(PageSize(hand_over_.files[0]), "842 x 595 pts (A4)");
  EXPECT_EQ(TemporaryFiles(), 0);
  job.reset();
  EXPECT_TRUE(TemporaryFolderEmpty());
}

TEST_F(PrinterOutputTest, CancelledPrintHandsOverNothingAndLeavesNoFile) {
  auto job = Start(std::vector<PrintPart>(20, {0, 0, -1}));
  test::RunEventsWhile([&] { return printed_ < 2; });
  ASSERT_EQ(job->Run().state(), PrintRun::State::Printing);
  EXPECT_EQ(TemporaryFiles(), 1);  // the pages so far
  job->Cancel();
  EXPECT_EQ(TemporaryFiles(), 0);
  job.reset();
  EXPECT_TRUE(hand_over_.jobs.empty());
  EXPECT_TRUE(TemporaryFolderEmpty());
}

// With no temporary folder to print into, the print fails before a sheet
// is printed, and nothing is sent.
TEST_F(PrinterOutputTest, PrintFailsWithoutATemporaryFolder) {
  const std::filesystem::path blocker = kept_.path() / "a file";
  std::ofstream(blocker) << "where the temporary folders should be";
  const test::ScopedEnv nowhere("TMPDIR", blocker.c_str());
  auto job = Start({{0, 0, -1}});
  test::RunEventsWhile([&] { return job->Run().state() == PrintRun::State::Printing; });
  EXPECT_EQ(job->Run().state(), PrintRun::State::Failed);
  EXPECT_EQ(job->Run().Printed(), 0);
  EXPECT_TRUE(hand_over_.jobs.empty());
  EXPECT_TRUE(TemporaryFolderEmpty());
}

// The finished print waits for the print system to take its file, which
// stays until then; meanwhile the event loop turns. Then the file goes, and
// its folder with the job.
TEST_F(PrinterOutputTest, FinishedPrintWaitsForThePrintSystemAndThenLeavesNoFile) {
  hand_over_.held = true;
  auto job = Start({{0, 0, -1}});
  test::RunEventsWhile([&] { return !hand_over_.Holding(); });
  ASSERT_EQ(job->Run().state(), PrintRun::State::Sending);
  EXPECT_EQ(job->Printer(), "事務所");
  QTest::qWait(100);  // the print system is slow
  EXPECT_EQ(job->Run().state(), PrintRun::State::Sending);
  job->Cancel();  // too late: the print has ended
  QTest::qWait(50);
  EXPECT_EQ(job->Run().state(), PrintRun::State::Sending);
  EXPECT_EQ(TemporaryFiles(), 1);  // for the print system to read
  hand_over_.End();
  test::RunEventsWhile([&] { return job->Run().state() == PrintRun::State::Sending; });
  EXPECT_EQ(job->Run().state(), PrintRun::State::Printed);
  EXPECT_EQ(TemporaryFiles(), 0);
  EXPECT_TRUE(hand_over_.let_go.empty());
  job.reset();
  EXPECT_TRUE(TemporaryFolderEmpty());
}

// The job goes (the window closed) while the print system takes its file:
// the hand-over is let go first, and only then do the file and its folder
// go.
TEST_F(PrinterOutputTest, JobGoneWhileSendingLetsTheHandOverGoBeforeItsFile) {
  hand_over_.held = true;
  auto job = Start({{0, 0, -1}});
  test::RunEventsWhile([&] { return !hand_over_.Holding(); });
  ASSERT_EQ(job->Run().state(), PrintRun::State::Sending);
  job.reset();
  EXPECT_EQ(hand_over_.let_go, std::vector<bool>{true});
  EXPECT_TRUE(TemporaryFolderEmpty());
}

// The print command slow to queue the file holds up nothing: the event
// loop keeps turning until it has, and then the print has ended.
TEST_F(PrinterOutputTest, SlowPrintCommandHoldsUpNothing) {
  const std::filesystem::path lp = kept_.path() / "lp";
  std::ofstream(lp) << "#!/bin/sh\nsleep 1\n";
  std::filesystem::permissions(lp, std::filesystem::perms::owner_all);
  LpHandOver slow(QString::fromStdString(lp.string()));
  QElapsedTimer clock;
  clock.start();
  auto job = Start({{1, 0, -1}}, slow);
  const qint64 longest_turn =
      test::RunEventsWhile([&] { return job->Run().state() != PrintRun::State::Printed; });
  EXPECT_EQ(job->Run().state(), PrintRun::State::Printed);
  EXPECT_GE(clock.elapsed(), 900);
  EXPECT_LT(longest_turn, 500);
  job.reset();
  EXPECT_TRUE(TemporaryFolderEmpty());
}

// The names in folder, in order.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A print into a PDF file that holds an earlier print (the print dialog set
// up for it), from the run folder's reports.
class FileOutputTest : public testing::Test {
 protected:
  FileOutputTest() { common::WriteFileBytes(pdf_, kEarlier); }

  std::unique_ptr<PrintOutput> Output() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(pdf_.string()));
    return std::make_unique<PrintOutput>(std::move(printer), std::nullopt, unused_);
  }
  // Prints parts into the file to the print's end; stepped is called after
  // every step.
  std::unique_ptr<PrintJob> PrintOut(std::vector<PrintPart> parts,
                                     std::function<void()> stepped = {}) {
    auto job = std::make_unique<PrintJob>(Output(), layouts_, std::move(parts),
                                          [stepped](const PrintRun&) {
                                            if (stepped) stepped();
                                          });
    test::RunEventsWhile([&] { return job->Run().state() == PrintRun::State::Printing; });
    return job;
  }
  std::string Earlier() const { return common::ReadFileBytes(pdf_).value_or(""); }

  static constexpr const char* kEarlier = "%PDF earlier";
  QApplication& app_ = test::QtApp();
  const LayoutCache layouts_{ReportShelf::Open(kRun, kProgramFolder, ReportOwner::Any),
                             FormLibrary(kProgramFolder)};
  test::TempFolder folder_;
  const std::filesystem::path pdf_ = folder_.path() / "all.pdf";
  test::HeldHandOver unused_;
};

// Dropped before its first step (the window closed at once), or before a
// job was made of it, the print has made nothing, and the earlier file
// stays as it was.
TEST_F(FileOutputTest, PrintDroppedBeforeItStartsLeavesNoNewFile) {
  for (const bool job : {false, true}) {
    SCOPED_TRACE(job ? "a job made" : "no job made");
    auto output = Output();
    if (job) {
      PrintJob dropped(std::move(output), layouts_, {{0, 0, -1}}, {});
      EXPECT_EQ(dropped.Run().Printed(), 0);
    }
    output.reset();
    EXPECT_EQ(NamesIn(folder_.path()), std::vector<std::string>{"all.pdf"});
    EXPECT_EQ(Earlier(), kEarlier);
  }
}

unsigned ModeOf(const std::filesystem::path& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

// A PDF kept from other users (0600) stays theirs to read only: the new
// file the pages go into is never readable by more, at any step of the
// print, also where every new file would be readable by all; the print
// takes the name with the file's mode.
TEST_F(FileOutputTest, PrintIntoAFileOthersMayNotReadNeverShowsItToThem) {
  std::filesystem::permissions(pdf_, std::filesystem::perms(0600));
  const mode_t mask = ::umask(0);
  std::vector<unsigned> seen;  // the modes of the new file, step by step
  auto job = PrintOut(std::vector<PrintPart>(10, {0, 0, -1}), [&] {
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
      if (entry.path() != pdf_) seen.push_back(ModeOf(entry.path()));
    }
  });
  ::umask(mask);
  EXPECT_EQ(job->Run().state(), PrintRun::State::Printed);
  EXPECT_EQ(job->Problem(), std::nullopt);
  ASSERT_GT(seen.size(), 1u);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 0600u), static_cast<long>(seen.size()));
  EXPECT_EQ(NamesIn(folder_.path()), std::vector<std::string>{"all.pdf"});
  EXPECT_EQ(ModeOf(pdf_), 0600u);
  EXPECT_NE(test::PdfText(pdf_).find("ページ 3 / 3"), std::string::npos);
}

// The sync and the close of the print's file are those of the save step,
// and a failure there (made through the save's test seam) fails the print,
// which says so naming the file and the cause; the earlier file stays.
TEST_F(FileOutputTest, SaveFaultsReachThePrintsSyncAndClose) {
  for (const common::WriteStep step : {common::WriteStep::Flush, common::WriteStep::Close}) {
    SCOPED_TRACE(static_cast<int>(step));
    const common::ScopedWriteFault fault(step, EIO);
    auto job = PrintOut({{0, 0, -1}});
    EXPECT_EQ(job->Run().state(), PrintRun::State::Failed);
    EXPECT_EQ(job->Problem(), "「" + pdf_.string() +
                                  "」に印刷できませんでした。作業用のファイルを書き終えられません（"
                                  "ディスクの読み書きでエラーが発生しました）。\n"
                                  "元のファイルはそのままです。");
    EXPECT_EQ(Earlier(), kEarlier);
    EXPECT_EQ(NamesIn(folder_.path()), std::vector<std::string>{"all.pdf"});
  }
}

TEST_F(PrinterOutputTest, PdfFileIsNoPrinter) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  EXPECT_EQ(PrinterJobOf(printer), std::nullopt);
}

}  // namespace
}  // namespace report_viewer::qt
