#pragma once
// The forms the consolidation part of the position report names. Forms with
// "Cut" are those of cut-stress mode 1.
#include <array>
#include <cstddef>
#include <string_view>

#include "reportdata/form_names.h"

namespace setleng {

enum class ConsolidationForm {
  kCvPage,
  kCvRow,
  kCvNote,
  kCutCvNote,
  kCutCvPage,
  kCutCvRow,
  kUnitHead,
  kUnitRow,
  kUnitEnd,
  kDrainUnitHead,
  kDrainUnitRow,
  kDrainUnitEnd,
  kDrainFactorHead,
  kDrainFactorRow,
  kDrainFactorEnd,
  kStageDecileHead,
  kDecileRow,             // stage and total tables
  kStageDecileEndMarked,  // a day within construction was printed
  kStageDecileEnd,
  kTotalDecilePage,
  kTotalDecileHead,
  kTotalDecileEnd,
  kCount
};

inline constexpr std::array<std::string_view, static_cast<std::size_t>(ConsolidationForm::kCount)>
    kConsolidationReportForms{
        "KCV_0000.PFM", "KCV_0001.PFM", "KCV_0002.PFM", "KCV_0003.PFM", "KCV_0004.PFM",
        "KCV_0005.PFM", "KCV_0010.PFM", "KCV_0011.PFM", "KCV_0012.PFM", "KCV_0020.PFM",
        "KCV_0021.PFM", "KCV_0022.PFM", "KCV_0023.PFM", "KCV_0024.PFM", "KCV_0025.PFM",
        "TIJ_0000.PFM", "TIJ_0001.PFM", "TIJ_0002.PFM", "TIJ_0022.PFM", "TIJ_0010.PFM",
        "TIJ_0011.PFM", "TIJ_0012.PFM",
    };
static_assert(reportdata::AllFormNames(kConsolidationReportForms));

constexpr std::string_view form_name(ConsolidationForm form) {
  return kConsolidationReportForms[static_cast<std::size_t>(form)];
}

}  // namespace setleng
