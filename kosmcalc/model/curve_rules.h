#pragma once
// What gives a curve's points a meaning: the rules every curve the user
// types is held to (a soil layer's e-LogP, LogMv-LogP and LogCv-LogP curves,
// the sand curves) and that the default sand curves of "BKHough1.CSV" meet
// before the reset or the sand-curve table takes them.
//
// Every point has its pressure and its values; no pressure and no value is
// below 0; pressures rise from point to point; and a void ratio e does not
// rise with pressure. A curve of two or more points is read between its
// points in log10 P, and a log scale has no 0: there every pressure is
// above 0. A curve of one point is a constant that no pressure is read on,
// so its pressure may be 0.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kosmcalc::model {

// Why a curve was refused, as the section editor says it (for a typed cell
// and for the defaults file alike), followed by the point.
inline constexpr char kCurvePressureBelowZeroMessage[] = "圧力Pには0以上の数値を指定してください";
inline constexpr char kCurvePressureNotAboveZeroMessage[] =
    "圧力Pには0より大きい数値を指定してください（2点以上の曲線は圧力の対数で読むため、"
    "0以下の圧力は使えません）";
inline constexpr char kCurvePressureOrderMessage[] =
    "圧力Pには上の行より大きい値を指定してください（点は圧力の小さい順に入力します）";
inline constexpr char kCurveERisesMessage[] =
    "eには上の行（圧力の小さい点）のe以下の値を指定してください（eは圧力とともに減ります）";

enum class CurveFault {
  kNone,
  kBlank,                 // a pressure or a value missing
  kPressureBelowZero,     // below 0 (a curve of one point)
  kPressureNotAboveZero,  // 0 or below in a curve of two or more points
  kPressureNotRising,     // not above the pressure of the point before
  kValueBelowZero,
  kERises,  // a void ratio above the one of the point before
};

// The first fault of a curve: its point (from 0, as given) and column (0
// the pressure, 1 on the values).
struct CurvePointFault {
  CurveFault fault = CurveFault::kNone;
  int point = 0;
  int column = 0;
  explicit operator bool() const { return fault != CurveFault::kNone; }
};

// Why a curve with that fault is refused: the rules' own words for its
// pressures and for e rising; a blank and a value below 0 in the words of
// the table, which knows what its values are.
std::string CurveFaultReason(CurveFault fault, std::string_view blank,
                             std::string_view value_below_zero);

// One point: its pressure, then its values (one per curve that shares the
// pressure); nothing for a cell left blank.
using CurvePointCells = std::vector<std::optional<double>>;

// The first fault met going down the points, and along each point from its
// pressure to its last value: blanks first, then the pressure, then the
// values. void_ratios: the values are e, which may not rise with pressure.
// Pressures compare in whatever unit they come in, so long as it is
// positive (10 kN/m2 or kN/m2).
CurvePointFault FirstCurveFault(const std::vector<CurvePointCells>& points, bool void_ratios);

}  // namespace kosmcalc::model
