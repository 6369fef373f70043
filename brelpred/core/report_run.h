#pragma once
// The report run of the prediction program's calculate command. With at
// least one station the window first stores the window numbers of TS and TE
// and its observation table in the current station, then calls
// RefitAllStations and shows the messages it returns in station order, then
// WritePredictionReports with the program folder, reports its failures
// once, and last shows the current station's results and redraws its charts.
#include <filesystem>
#include <string>
#include <vector>

#include "brelpred/core/prediction.h"
#include "brelpred/core/project_data.h"
#include "brelpred/core/station_plot.h"
#include "common/replace_file.h"
#include "reportdata/pdt_file.h"

namespace brelpred {

// The date and time a report is stamped with.
class ReportClock {
 public:
  virtual ~ReportClock() = default;
  virtual reportdata::StampTime Now() const = 0;
};

// The computer's local date and time.
class LocalClock final : public ReportClock {
 public:
  reportdata::StampTime Now() const override;
};

// Fits stations 1..StationCount in turn (CalcPrediction); element i - 1
// holds the outcome of station i, whose message (for Refused and Failed) the
// window shows in that order. Nothing is fitted when there is no station.
std::vector<FitOutcome> RefitAllStations(ProjectData& data);

enum class ReportFault {
  OutOfRange,   // a plot coordinate does not fit 16 bits
  ZeroDivisor,  // a plot scale divides by 0
  BadData,      // the station's results do not match its records (not fitted by CalcPrediction)
  BadRecord,    // an observation record cannot be drawn (record and record_fault say which, why)
  WriteFailed,  // a file could not be written
};

struct StationReportFailure {
  int station = 0;
  ReportFault fault = ReportFault::WriteFailed;
  int record = 0;  // BadRecord: the record (1-based)
  RecordFault record_fault = RecordFault::None;
  common::FileWrite write;  // WriteFailed: the file and why
  bool operator==(const StationReportFailure&) const = default;
};

struct ReportRunResult {
  std::vector<int> written;                    // stations that got all three files, ascending
  std::vector<StationReportFailure> failures;  // stations that got none, ascending
  std::vector<std::string> undeleted;          // stale report files that could not be deleted
  bool Complete() const { return failures.empty() && undeleted.empty(); }
};

// With at least one station: deletes every stale report file in app_dir
// (DeleteReportFiles), then writes for each station i in turn that has a
// predicted curve (CurveLast >= 1) "YOSOKU<i>.PZK", "KAIKI_<i>.PZK" and last
// "BR_PRD<i>.PDT", stamped with clock.Now(). Each station gets either all
// three files, each written whole, or none: a station whose plots or report
// cannot be written is listed in failures and the run goes on. With no
// station nothing is deleted or written.
ReportRunResult WritePredictionReports(const ProjectData& data, const ReportClock& clock,
                                       const std::filesystem::path& app_dir);

}  // namespace brelpred
