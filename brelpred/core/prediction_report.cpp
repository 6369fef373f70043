/*
 * Builds the report data of one fitted station, but only when the window's first and last records
 * both carry a writable date; otherwise no writer comes back at all. The station page is opened
 * first with the job and station names, then the time-settlement plot block and the regression
 * block follow. The field numbers written after the regression block go to that block. Its numbers
 * are right-aligned to kValueWidth characters.
 */
#include "brelpred/core/prediction_report.h"

#include <string>

#include "brelpred/core/ole_date.h"
#include "brelpred/core/prediction_report_forms.h"
#include "brelpred/core/report_files.h"
#include "common/format.h"

namespace brelpred {
namespace {

constexpr std::size_t kValueWidth = 11;  // the numbers of the KAIKI form

// text preceded by as many blanks as make it width characters (a longer
// text stays whole).
std::string RightAligned(std::string text, std::size_t width) {
  // For example "0.1234" (6 characters) gets 5 leading blanks to fill 11.
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// "yyyy年mm月dd日" of the record's date.
std::optional<std::string> RecordDateText(const StationRec& s, int record) {
  // The size test keeps the index inside ObsDate even when Count claims more records than the
  // array holds.
  if (record < 1 || record > s.Count || static_cast<std::size_t>(record) >= s.ObsDate.size()) {
    return std::nullopt;
  }
  auto p = SplitDate(s.ObsDate[record]);
  if (!p) return std::nullopt;
  return common::Format("%04d年%02d月%02d日", p->year, p->month, p->day);
}

}  // namespace

std::optional<reportdata::PdtWriter> PredictionReportData(const ProjectData& data, int station,
                                                          const reportdata::StampTime& now) {
  const StationRec& s = data.Station[station];
  auto first = RecordDateText(s, s.Sa);
  auto last = RecordDateText(s, s.SaEnd);
  // Checked before the writer exists, so a bad date never leaves a half-written report.
  if (!first || !last) return std::nullopt;

  reportdata::PdtWriter w("沈下算出点-No." + std::to_string(station),
                          reportdata::PredictionStampLine(now));
  w.Page(FormName(PredictionForm::kStation));
  w.Field(0, data.JobName);
  w.Field(1, s.Name);
  w.Block("", TimeSettlementPlotName(station));
  w.Block(FormName(PredictionForm::kRegression), RegressionPlotName(station));
  w.Field(1, *first);
  w.Field(2, *last);
  // beta (field 04) comes before alpha (03).
  w.Field(4, RightAligned(common::FormatMask(s.Beta, "#0.0000"), kValueWidth));
  w.Field(3, RightAligned(common::FormatMask(s.Alpha, "#0.0000"), kValueWidth));
  w.Field(5, RightAligned(common::FormatMask(s.R2, "#0.0000"), kValueWidth));
  // The unit "m" counts toward the width: "1.234m" gets 5 blanks.
  w.Field(6, RightAligned(common::FormatMask(s.FinalSettle, "#0.000") + "m", kValueWidth));
  return w;
}

}  // namespace brelpred
