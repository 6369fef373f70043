#pragma once
// The check of a station before its fit: the fit window and the setting of
// the chosen prediction target. The caller shows the message (exclamation
// icon, OK button, title kDataErrorTitle) where it wants one.
#include <cstdint>
#include <optional>
#include <string>

#include "brelpred/core/project_data.h"

namespace brelpred {

inline constexpr const char* kDataErrorTitle = "データエラー";

struct StationCheck {
  // 0 the station can be fitted; 1 a record has no date ("No3の日付が不正です")
  // or no settlement ("No3の沈下量が入力されていません"); 2 its window or the
  // chosen option's setting is wrong.
  std::int16_t result = 0;
  std::string message;  // empty when result is 0
};

// What a record that is no reading lacks; a record without either lacks
// its date first.
enum class MissingPart { None, Date, Settlement };

struct IncompleteRecord {
  int record = 0;  // 1-based; 0 when every record is whole
  MissingPart missing = MissingPart::None;
};

// The first record 1..Count without a date or without a settlement. A
// record on the zero date never had a date, one holding kNoSettlement never
// had a settlement: its row was inserted or that cell emptied. A record
// marked invalid (SW 1) counts the same: it stays a record, drawn, stored
// and written like the others, and its date and settlement still place it.
IncompleteRecord FirstIncompleteRecord(const StationRec& station);

// The box of the window a refusal names.
enum class WindowBox { Sa, SaEnd };

struct WindowFault {
  WindowBox box = WindowBox::Sa;
  std::string message;
};

// The fit's tests of the window, in order: Sa >= 1 ("Saが不正です" and why),
// SaEnd > Sa and SaEnd <= Count ("Sa'が不正です" and why). Nothing when the
// window can be fitted.
std::optional<WindowFault> CheckWindow(const StationRec& station);

// How a window is left unchosen, said after a refusal of Save.
inline constexpr const char* kWindowNotChosenYetText =
    "まだ決めないときは、Sa と Sa' を 0 にしてください。";

// The window as a project file keeps it: refused only when both Sa and Sa'
// are set (1 or more) and Sa' is not after Sa (CheckWindow's message, then
// kWindowNotChosenYetText). A window beyond the readings so far, or one
// with a number left 0, is kept as it stands; the fit names it.
std::optional<WindowFault> CheckWindowToKeep(const StationRec& station);

// Tests in order, stopping at the first that fails: every record 1..Count
// has a date and a settlement (FirstIncompleteRecord), the window
// (CheckWindow), then by SettleOption: 0 LeaveDays > 0, 1 0 <= ConsolPercent < 100,
// 2 ResidualSettle > 0 (3 and any other value need nothing).
StationCheck CheckStationData(const StationRec& station, const PredictionSettings& settings);

}  // namespace brelpred
