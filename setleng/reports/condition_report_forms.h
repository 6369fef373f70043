#pragma once
// The forms the condition report "TK_DATA.PDT" names, and the viewer's own
// plot that its last plot page shows beside one of them.
#include <array>
#include <cstddef>
#include <string_view>

#include "reportdata/form_names.h"

namespace setleng {

enum class ConditionForm {
  kJob,
  kLayerHead,
  kLayerRow,
  kTableEnd,
  kDrainHead,
  kDrainRow,
  kDrainEnd,
  kCurveHead,
  kCurveRow,
  kSandCurveHead,
  kSandCurveRow,
  kEmbankmentHead,
  kEmbankmentRow,
  kPointLoadHead,
  kLoadRow,  // point and line loads
  kLineLoadHead,
  kStripLoadHead,
  kStripLoadRow,
  kTimeCorrection,
  kResultsWithLeave,
  kResultRowWithLeave,
  kResults,
  kResultRow,
  kCount
};

inline constexpr std::array<std::string_view, static_cast<std::size_t>(ConditionForm::kCount)>
    kConditionReportForms{
        "SJK_0000.PFM", "SJK_0001.PFM", "SJK_0002.PFM", "SJK_0003.PFM", "SJK_0004.PFM",
        "SJK_0005.PFM", "SJK_0006.PFM", "SJK_0010.PFM", "SJK_0011.PFM", "SJK_0013.PFM",
        "SJK_0014.PFM", "SJK_0020.PFM", "SJK_0021.PFM", "SJK_0030.PFM", "SJK_0031.PFM",
        "SJK_0033.PFM", "SJK_0040.PFM", "SJK_0041.PFM", "TIJ_0003.PFM", "SJK_0050.PFM",
        "SJK_0051.PFM", "SJK_0052.PFM", "SJK_0053.PFM",
    };
static_assert(reportdata::AllFormNames(kConditionReportForms));

constexpr std::string_view form_name(ConditionForm form) {
  return kConditionReportForms[static_cast<std::size_t>(form)];
}

// Shipped with the viewer's forms; no program writes it.
inline constexpr std::string_view kTimeCorrectionPlot = "TIJ_0003.PZK";

}  // namespace setleng
