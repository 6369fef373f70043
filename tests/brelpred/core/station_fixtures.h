#pragma once
// Stations used by the fit and file tests, with their records as text.
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "brelpred/core/ole_date.h"
#include "brelpred/core/project_data.h"

namespace brelpred::fixture {

struct Record {
  const char* date;  // "yyyy-mm-dd", or "" for the zero date
  double settle;     // m
  int sw = 0;        // 1 = invalid
  const char* note = "";
};

inline Date DateOf(const std::string& ymd) {
  if (ymd.empty()) return kZeroDate;
  auto d = ParseFileDate("#" + ymd + "#");
  if (!d) throw std::invalid_argument("bad fixture date " + ymd);
  return *d;
}

inline StationRec MakeStation(const char* name, std::initializer_list<Record> records, int sa,
                              int sa_end) {
  StationRec s;
  s.Name = name;
  s.Count = static_cast<std::int16_t>(records.size());
  s.ObsDate.assign(records.size() + 1, kZeroDate);
  s.ObsSettle.assign(records.size() + 1, 0.0);
  s.ObsNote.assign(records.size() + 1, "");
  s.ObsSW.assign(records.size() + 1, 0);
  int j = 1;
  for (const Record& r : records) {
    s.ObsDate[j] = DateOf(r.date);
    s.ObsSettle[j] = r.settle;
    s.ObsNote[j] = r.note;
    s.ObsSW[j] = static_cast<std::int16_t>(r.sw);
    ++j;
  }
  s.Sa = static_cast<std::int16_t>(sa);
  s.SaEnd = static_cast<std::int16_t>(sa_end);
  return s;
}

// Readings on the hyperbola s = 0.1 + x / (20 + 2x), x in days after record
// 2 (day 10): y = x / (s - 0.1) = 20 + 2x exactly, so beta = 2 1/m,
// alpha = 20 days/m, R2 = 1 and Sf = 0.1 + 1/2 = 0.6 m.
inline StationRec ExactStation() {
  return MakeStation("No.1 盛土中央",
                     {{"2020-04-01", 0.02, 0, "着工"},
                      {"2020-04-11", 0.1},
                      {"2020-04-21", 0.35},                               // x = 10
                      {"2020-05-11", 0.475},                              // x = 30
                      {"2020-05-21", 0.5},                                // x = 40
                      {"2020-06-20", 0.5375},                             // x = 70
                      {"2020-07-10", 0.55},                               // x = 90
                      {"2020-10-18", 0.575},                              // x = 190
                      {"2021-05-06", 0.5875, 0, "2.5m, \"盛土\" 完了"}},  // x = 390
                     2, 9);
}

// Scattered readings, window records 2..8: record 2 (invalid) moves the start
// to record 3 (day 30, s0 = 0.3), record 8 (invalid) moves the end to record
// 7, and record 5 (invalid, settled exactly s0) is left out. Points
// (x, s - s0): (10, 0.2), (20, 0.25), (40, 0.4), so y = 50, 80, 100.
inline StationRec ScatteredStation() {
  return MakeStation("No.2",
                     {{"2021-01-10", 0.05},
                      {"2021-01-20", 0.2, 1},
                      {"2021-02-09", 0.3},
                      {"2021-02-19", 0.5},
                      {"2021-02-24", 0.3, 1, "欠測"},
                      {"2021-03-01", 0.55},
                      {"2021-03-21", 0.7},
                      {"2021-04-01", 0.3, 1},
                      {"2021-05-01", 0.75}},
                     2, 8);
}

}  // namespace brelpred::fixture
