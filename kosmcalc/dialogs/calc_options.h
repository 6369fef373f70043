#pragma once
// Dialog13 "沈下量・沈下時間の予測": the calculation and report options the
// calculation run shows before every calculation. This is what the form's
// controls hold and how they come from and go back to the conditions record;
// the Qt form only mirrors CalcOptionsView.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kosmcalc/model/pick_mode.h"
#include "kosmcalc/model/project.h"

namespace kosmcalc::dialogs {

inline constexpr char kCalcOptionsCaption[] = "沈下量・沈下時間の予測";
// The two items of both pressure lists, in list order (position = rule value).
inline constexpr std::string_view kPressureRuleItems[2] = {"P=P0+ΔP/2", "P=√(P0*(P0+ΔP))"};

// An option pair's selected button: 0 or 1, or kNoneSelected.
inline constexpr int kNoneSelected = -1;

struct CalcOptionsView {
  int MvRuleItem = 0;              // cmb_dg12(0), list position
  int CvRuleItem = 0;              // cmb_dg12(1)
  std::string LeavePeriodText;     // txt_dg12(0), days
  std::string ResidualText;        // txt_dg12(1), m
  bool CutPreload = false;         // chk_dg12(0)
  int CutStressOption = 0;         // kirido(0) / kirido(1)
  bool SandImmediate = false;      // chk_dg12(1)
  int TimeOption = 0;              // opt_dg12(0) / opt_dg12(1)
  bool SeparateAxisScale = false;  // chk_dg12(2)
  bool SoilNameLabels = false;     // chk_dg12(5)
  bool EmbNameLabels = false;      // chk_dg12(6)
};

// Form_Load: every control from its field. A value other than 0 or 1 (only a
// project file can bring one) shows as the second list item, a ticked box,
// and an option pair with neither button selected.
CalcOptionsView LoadCalcOptions(const model::CalcConditions& conditions);

// The two text boxes, as their refusals name them.
inline constexpr int kLeavePeriodBox = 0;  // txt_dg12(0)
inline constexpr int kResidualBox = 1;     // txt_dg12(1)
inline constexpr const char* kCalcOptionBoxNames[2] = {"放置期間（日）", "残留沈下量（m）"};

// A text box whose typed text "計算" refuses, and why (naming the box and
// the text).
struct CalcOptionsRefusal {
  int box = kLeavePeriodBox;
  std::string message;
};

// "計算": every field from its control. A text box whose text is still the
// one the dialog opened with, and an option pair with neither button
// selected, leave their fields as they were (a value from the file is never
// refused). A typed leave period is a whole number of days from 1 to
// 32767; a typed residual settlement is wholly a number (an empty box reads
// 0 m). Anything else is refused and nothing is stored.
std::optional<CalcOptionsRefusal> StoreCalcOptions(const CalcOptionsView& view,
                                                   model::CalcConditions& conditions);

// "ｷｬﾝｾﾙ", Escape and the close box: tells the waiting calculation run that
// the user cancelled. Nothing is stored.
void CancelCalcOptions(model::PickModePort& modes);

// How the calculation run shows the dialog: modal over the main window; the
// run reads cmd_mode afterwards (below 0: cancelled).
class CalcOptionsDialogPort {
 public:
  virtual ~CalcOptionsDialogPort() = default;
  virtual void ShowModal() = 0;
};

}  // namespace kosmcalc::dialogs
