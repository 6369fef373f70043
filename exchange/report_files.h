#pragma once
// The names of the report files the programs leave in the program folder for
// the report viewer: report data (".PDT"), plot files (".PZK") and the check
// list's page files (".PFM"). The viewer finds a program's reports by these
// names, and each program deletes its earlier ones by patterns built from
// them. Names are matched without regard to case; the spelling here is the
// one a new file gets.
#include <string>
#include <string_view>

namespace exchange {

// A name made of a prefix, a number with at least min_digits digits (zeros
// in front) and an extension, one file per calculation position or station.
struct NumberedFile {
  std::string_view prefix;
  int min_digits;
  std::string_view extension;

  // The file of number n: "TK_DT_05.PDT" for n = 5.
  std::string Name(int n) const {
    std::string digits = std::to_string(n);
    if (n >= 0 && digits.size() < static_cast<std::size_t>(min_digits)) {
      digits.insert(0, static_cast<std::size_t>(min_digits) - digits.size(), '0');
    }
    return std::string(prefix) + digits + std::string(extension);
  }
  // Every file of the kind, whatever its number: "TK_DT_*.PDT".
  std::string AnyNumber() const { return std::string(prefix) + "*" + std::string(extension); }
  // Every file whose number has exactly min_digits digits: "TK_DT_??.PDT".
  std::string ShortNumber() const {
    return std::string(prefix) + std::string(static_cast<std::size_t>(min_digits), '?') +
           std::string(extension);
  }
};

// Written by the engine; a position's number is its index + 1.
inline constexpr char kConditionReport[] = "TK_DATA.PDT";            // summary of the run
inline constexpr NumberedFile kPositionReport{"TK_DT_", 2, ".PDT"};  // one per position
inline constexpr char kSectionPlot[] = "KT_ZUMEN.PZK";               // the section
inline constexpr char kGreatestSettlementPlot[] = "TNK_MAX.PZK";     // greatest of all positions
inline constexpr NumberedFile kSettlementPlot{"TNK_Z_", 2, ".PZK"};  // one per position
inline constexpr NumberedFile kTimeCurvePlot{"TNJ_H_", 2, ".PZK"};   // positions with a time part

// Written by the section editor from the engine's check list: the report
// and its pages, numbered from 0.
inline constexpr char kCheckListReport[] = "CHK00000.PDT";
inline constexpr NumberedFile kCheckListPage{"C_LIST", 2, ".PFM"};

// Written by the prediction program, one set per station with a predicted
// curve, numbered by station without zeros in front.
inline constexpr NumberedFile kPredictionReport{"BR_PRD", 1, ".PDT"};
inline constexpr NumberedFile kTimeSettlementPlot{"YOSOKU", 1, ".PZK"};
inline constexpr NumberedFile kRegressionPlot{"KAIKI_", 1, ".PZK"};

}  // namespace exchange
