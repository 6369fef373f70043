#pragma once
// "BKHough1.CSV": the default sand e-logP curves in the program folder.
//
// Item file (comma and line end both end an item): first the row count n,
// then n rows of six numbers: P in kN/m2 and the void ratio e of the five
// N-value classes 0～4, 4～10, 10～30, 30～50, >50. The sand-curve dialog
// writes P with one decimal and e with three where that is the number
// itself, and every other number in full, so the file holds what was stored.
// Curves that have no meaning (curve_rules.h) are refused, as the sand-curve
// table refuses them when typed.
#include <filesystem>
#include <string>

#include "kosmcalc/model/curve_rules.h"
#include "kosmcalc/model/project.h"
#include "ports/message_box.h"

namespace kosmcalc::model {

inline constexpr const char* kSandCurveFileName = "BKHough1.CSV";
inline constexpr const char* kSandCurveReadFailure = "条件ﾌｧｲﾙ(BKHough1.CSV)が読み込み出来ません。";

inline constexpr char kSandBlankMessage[] = "圧力Pと5つのeをすべて入力してください";
inline constexpr char kSandEBelowZeroMessage[] = "eには0以上の数値を指定してください";

// Why sand curves with that fault are refused (curve_rules.h).
std::string SandCurveFaultReason(CurveFault fault);

enum class SandCurveRead {
  Ok,
  NotOpened,  // missing or unreadable: the curves are unchanged
  Failed,     // bad item, early end, or a count outside 0..21
};

// Reads the file's text into entries 0..4 of curves, item by item. All five
// counts become the number of rows read whole (at most 21; unchanged when
// the count item itself cannot be read); the P of a row goes to every curve.
// Rows beyond the count keep what they held, except the slots of a row that
// was cut short.
SandCurveRead ReadSandCurves(const std::string& text, SandCurveTable& curves);

// Reads "BKHough1.CSV" from folder (name compared without regard to case)
// into curves, when the whole file reads and its curves have a meaning.
// Otherwise shows the read failure message (warning icon, OK, the program's
// title; for curves without meaning followed by the file, the point and
// why) and returns false, the curves as they were.
bool LoadSandCurves(const std::filesystem::path& folder, SandCurveTable& curves,
                    ports::MessageBoxPort& messages);

// The file's text (UTF-8, CR LF) for the first count points of entries 0..4:
// the count, then per point P as "0.0" and the five e as "0.000", each in
// full where that form would round it (1000.04, 0.8246).
std::string SandCurveFileText(const SandCurveTable& curves, int count);

}  // namespace kosmcalc::model
