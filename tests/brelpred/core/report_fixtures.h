#pragma once
// Stations and helpers of the report tests.
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "brelpred/core/ole_date.h"
#include "brelpred/core/project_data.h"
#include "brelpred/core/report_run.h"
#include "common/cp932.h"
#include "reportdata/pdt_file.h"

namespace brelpred::report_fixture {

inline Date DateOf(const std::string& ymd) {
  auto d = ParseFileDate("#" + ymd + "#");
  if (!d) throw std::invalid_argument("bad fixture date " + ymd);
  return *d;
}

struct Reading {
  const char* date;  // "yyyy-mm-dd"
  double settle;     // m
};

inline StationRec MakeStation(const char* name, std::initializer_list<Reading> readings, int sa,
                              int sa_end) {
  StationRec s;
  s.Name = name;
  s.Count = static_cast<std::int16_t>(readings.size());
  s.ObsDate.assign(readings.size() + 1, kZeroDate);
  s.ObsSettle.assign(readings.size() + 1, 0.0);
  s.ObsNote.assign(readings.size() + 1, "");
  s.ObsSW.assign(readings.size() + 1, 0);
  int j = 1;
  for (const Reading& r : readings) {
    s.ObsDate[j] = DateOf(r.date);
    s.ObsSettle[j] = r.settle;
    ++j;
  }
  s.Sa = static_cast<std::int16_t>(sa);
  s.SaEnd = static_cast<std::int16_t>(sa_end);
  return s;
}

// Readings on the hyperbola s = x / (1.25 + 1.25 x), x in days after record 1
// (s0 = 0): the points x = 1, 3, 9 of records 2..4 give y = x / s = 2.5, 5,
// 12.5 = 1.25 + 1.25 x exactly, so beta = 1.25 1/m, alpha = 1.25 days/m,
// R2 = 1, Sf = 1 / 1.25 = 0.8 m. Record 5 (day 19, outside the window) lies
// on the curve too. With the curve ending beyond 92 % of Sf,
// 0.8 d / (1 + d) > 0.736 first on day 12 (d > 11.5): CurveLast 12,
// CurveFirst 0 (the fit starts at record 1).
inline StationRec HandStation() {
  return MakeStation("No.1 盛土中央",
                     {{"2024-04-01", 0.0},
                      {"2024-04-02", 0.4},
                      {"2024-04-04", 0.6},
                      {"2024-04-10", 0.72},
                      {"2024-04-20", 0.76}},
                     1, 4);
}

// The hand station's project: a leaving period of 5 days as the target.
inline ProjectData HandProject() {
  ProjectData data;
  data.JobName = "試験盛土";
  data.StationCount = 1;
  data.SettleOption = kSettleLeavePeriod;
  data.LeaveDays = 5;
  data.EndConsolPercent = 92;
  data.Station[1] = HandStation();
  return data;
}

class FixedClock final : public ReportClock {
 public:
  explicit FixedClock(reportdata::StampTime t) : t_(t) {}
  reportdata::StampTime Now() const override { return t_; }

 private:
  reportdata::StampTime t_;
};

// Lines (UTF-8) as a file holds them: CP932, each ended by CR LF.
inline std::string FileBytes(std::initializer_list<std::string> lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += common::ToCp932(line) + "\r\n";
  return bytes;
}

// The lines of a file's bytes, back in UTF-8.
inline std::vector<std::string> Utf8Lines(const std::string& cp932) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < cp932.size()) {
    std::size_t end = cp932.find("\r\n", start);
    if (end == std::string::npos) end = cp932.size();
    lines.push_back(common::FromCp932(cp932.substr(start, end - start)));
    start = end + 2;
  }
  return lines;
}

}  // namespace brelpred::report_fixture
