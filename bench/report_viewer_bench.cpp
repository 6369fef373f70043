// The report viewer on the largest project's reports (the engine's 41
// documents, some 2,700 sheets): the time from starting to the window shown
// with its first sheet painted, the memory it then holds, and printing every
// report to a PDF file. The reports are made once, by running the engine on
// the benchmark's largest project in a temporary folder.
//
//   build/bench/report_viewer_bench --benchmark_filter=Open
//
// Run one benchmark per process for the memory counters: the allocator
// keeps what an earlier one freed.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPrinter>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/largest_project.h"
#include "common/line_file.h"
#include "exchange/exchanged_files.h"
#include "tests/support/temp_folder.h"
#include "tools/report_viewer/layout_cache.h"
#include "tools/report_viewer/print_run.h"
#include "tools/report_viewer/qt/sheet_painter.h"
#include "tools/report_viewer/qt/sheet_printer.h"
#include "tools/report_viewer/qt/sheet_view.h"
#include "tools/report_viewer/qt/viewer_window.h"

namespace {

const std::filesystem::path kProgramFolder = SUITE_PROGRAM_DIR;

// The folder holding the largest project's reports, made on first use.
const std::filesystem::path& ReportFolder() {
  static test::TempFolder folder;
  static bool made = [] {
    if (!common::WriteFileBytes(folder.path() / exchange::kConditionFile,
                                bench::LargestProject().Bytes())) {
      return false;
    }
    // The engine program itself, which writes the reports and plots.
    QProcess engine;
    engine.setWorkingDirectory(QString::fromStdString(folder.path().string()));
    engine.start(QString::fromStdString((kProgramFolder / "SETLENG").string()), {});
    return engine.waitForFinished(600000) && engine.exitStatus() == QProcess::NormalExit &&
           engine.exitCode() == 0;
  }();
  static const std::filesystem::path none;
  return made ? folder.path() : none;
}

// Resident memory of this process in MB.
double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// From reading the folder to the window shown with its first sheet painted,
// as the viewer program starts; the memory held then and once the
// background count has reached every report.
void BM_OpenLargestProjectReports(benchmark::State& state) {
  const std::filesystem::path& folder = ReportFolder();
  if (folder.empty()) {
    state.SkipWithError("the engine could not make the reports");
    return;
  }
  double shown_mb = 0, counted_mb = 0, documents = 0;
  for (auto _ : state) {
    auto window = std::make_unique<report_viewer::qt::ViewerWindow>(
        report_viewer::ReportShelf::Open(folder, kProgramFolder, report_viewer::ReportOwner::Any),
        report_viewer::FormLibrary(kProgramFolder));
    window->show();
    QApplication::processEvents();
    state.PauseTiming();
    shown_mb = std::max(shown_mb, ResidentMegabytes());
    while (!window->AllSheetsCounted()) {
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    QApplication::processEvents();
    counted_mb = std::max(counted_mb, ResidentMegabytes());
    documents = window->Documents();
    window.reset();
    state.ResumeTiming();
  }
  state.counters["documents"] = documents;
  state.counters["MB_shown"] = shown_mb;
  state.counters["MB_counted"] = counted_mb;
}
BENCHMARK(BM_OpenLargestProjectReports)->Unit(benchmark::kMillisecond)->Iterations(3);

// Processor time of this process, all its threads, in seconds.
double CpuSeconds() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
         static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

// Ends loop when the widget it watches is first painted.
class FirstPaint : public QObject {
 public:
  FirstPaint(QObject* watched, QEventLoop& loop) : loop_(loop) {
    watched->installEventFilter(this);
  }
  bool Seen() const { return seen_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      loop_.quit();
    }
    return false;
  }

 private:
  QEventLoop& loop_;
  bool seen_ = false;
};

// Runs loop until it is ended or ms milliseconds have passed.
void RunFor(QEventLoop& loop, qint64 ms) {
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer.start(static_cast<int>(std::max<qint64>(ms, 0)));
  loop.exec();
}

// The viewer's start as its users meet it: the time from opening the folder
// to the first sheet painted, and the processor time the whole process
// (the background work included) takes in its first second, which competes
// with that painting. The event loop waits for events, as the program's
// does.
void BM_StartToFirstPaint(benchmark::State& state) {
  const std::filesystem::path& folder = ReportFolder();
  if (folder.empty()) {
    state.SkipWithError("the engine could not make the reports");
    return;
  }
  double first_paint_ms = 0, cpu_to_first_paint = 0, cpu_first_second = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    const double cpu_at_start = CpuSeconds();
    auto window = std::make_unique<report_viewer::qt::ViewerWindow>(
        report_viewer::ReportShelf::Open(folder, kProgramFolder, report_viewer::ReportOwner::Any),
        report_viewer::FormLibrary(kProgramFolder));
    QEventLoop loop;
    const FirstPaint paint(window->View(), loop);
    window->show();
    RunFor(loop, 10000);
    first_paint_ms = std::max(first_paint_ms, static_cast<double>(clock.elapsed()));
    cpu_to_first_paint = std::max(cpu_to_first_paint, CpuSeconds() - cpu_at_start);
    RunFor(loop, 1000 - clock.elapsed());
    cpu_first_second = std::max(cpu_first_second, CpuSeconds() - cpu_at_start);
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
  state.counters["ms_first_paint"] = first_paint_ms;
  state.counters["cpu_s_to_first_paint"] = cpu_to_first_paint;
  state.counters["cpu_s_first_second"] = cpu_first_second;
}
BENCHMARK(BM_StartToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the background count of the contents list costs on its thread:
// reading every report and counting its sheets without drawing them (1),
// against laying each out in full (0).
void BM_CountEverySheet(benchmark::State& state) {
  const std::filesystem::path& folder = ReportFolder();
  if (folder.empty()) {
    state.SkipWithError("the engine could not make the reports");
    return;
  }
  const bool count_only = state.range(0) == 1;
  double sheets = 0;
  for (auto _ : state) {
    const auto shelf =
        report_viewer::ReportShelf::Open(folder, kProgramFolder, report_viewer::ReportOwner::Any);
    report_viewer::FormLibrary forms(kProgramFolder);
    sheets = 0;
    for (int d = 0; d < shelf->Documents(); ++d) {
      const auto doc = shelf->Document(d);
      sheets += count_only ? report_viewer::CountSheets(*doc, forms)
                           : static_cast<double>(LayOutDocument(*doc, forms).sheets.size());
    }
  }
  state.counters["sheets"] = sheets;
}
BENCHMARK(BM_CountEverySheet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// Sets printer up to print on A4, the whole paper, into the PDF file pdf.
void PrintIntoPdf(QPrinter& printer, const std::filesystem::path& pdf) {
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setFullPage(true);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
}

// Every report printed to a PDF file, laid out report by report as the
// print-all command does it.
void BM_PrintAllToPdf(benchmark::State& state) {
  const std::filesystem::path& folder = ReportFolder();
  if (folder.empty()) {
    state.SkipWithError("the engine could not make the reports");
    return;
  }
  test::TempFolder out;
  int pages = 0;
  for (auto _ : state) {
    report_viewer::LayoutCache layouts(
        report_viewer::ReportShelf::Open(folder, kProgramFolder, report_viewer::ReportOwner::Any),
        report_viewer::FormLibrary(kProgramFolder));
    std::vector<report_viewer::PrintPart> parts;
    for (int d = 0; d < layouts.Documents(); ++d) parts.push_back({d, 0, -1});
    QPrinter printer(QPrinter::HighResolution);
    PrintIntoPdf(printer, out.path() / "all.pdf");
    report_viewer::qt::SheetPrinter target(printer, out.path() / "all.pdf");
    report_viewer::PrintRun run(layouts, parts, target);
    while (run.Step(std::chrono::milliseconds(30))) QApplication::processEvents();
    pages = run.Printed();
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintAllToPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

// Reading the reports and the plots they name, the part of the open that
// comes before any layout.
void BM_LoadReportBook(benchmark::State& state) {
  const std::filesystem::path& folder = ReportFolder();
  if (folder.empty()) {
    state.SkipWithError("the engine could not make the reports");
    return;
  }
  double mb = 0;
  for (auto _ : state) {
    const report_viewer::ReportBook book = report_viewer::LoadReportBook(folder, kProgramFolder);
    state.PauseTiming();
    mb = std::max(mb, ResidentMegabytes());
    state.ResumeTiming();
  }
  state.counters["MB"] = mb;
}
BENCHMARK(BM_LoadReportBook)->Unit(benchmark::kMillisecond)->Iterations(3);

// For comparison, the way the viewer worked before: every report laid out
// before the window could show (timed), and printing from those sheets.
void BM_LayOutEveryReportFirst(benchmark::State& state) {
  const std::filesystem::path& folder = ReportFolder();
  if (folder.empty()) {
    state.SkipWithError("the engine could not make the reports");
    return;
  }
  double sheets = 0, mb = 0;
  for (auto _ : state) {
    const report_viewer::ReportBook book = report_viewer::LoadReportBook(folder, kProgramFolder);
    report_viewer::FormLibrary forms(kProgramFolder);
    std::vector<report_viewer::DocumentLayout> layouts;
    for (const auto& doc : book.documents) layouts.push_back(LayOutDocument(doc, forms));
    state.PauseTiming();
    mb = std::max(mb, ResidentMegabytes());
    sheets = 0;
    for (const auto& l : layouts) sheets += static_cast<double>(l.sheets.size());
    state.ResumeTiming();
  }
  state.counters["sheets"] = sheets;
  state.counters["MB"] = mb;
}
BENCHMARK(BM_LayOutEveryReportFirst)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PrintAllToPdfFromLaidOutSheets(benchmark::State& state) {
  const std::filesystem::path& folder = ReportFolder();
  if (folder.empty()) {
    state.SkipWithError("the engine could not make the reports");
    return;
  }
  const report_viewer::ReportBook book = report_viewer::LoadReportBook(folder, kProgramFolder);
  report_viewer::FormLibrary forms(kProgramFolder);
  std::vector<report_viewer::DocumentLayout> layouts;
  for (const auto& doc : book.documents) layouts.push_back(LayOutDocument(doc, forms));
  std::vector<const report_viewer::Sheet*> sheets;
  for (const auto& l : layouts) {
    for (const auto& s : l.sheets) sheets.push_back(&s);
  }
  test::TempFolder out;
  int pages = 0;
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    PrintIntoPdf(printer, out.path() / "all.pdf");
    pages = report_viewer::qt::PrintSheets(printer, sheets);
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintAllToPdfFromLaidOutSheets)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
