#pragma once
// The forms the settlement part of the position report "TK_DT_%02d.PDT"
// names. Forms with "Cut" are those of cut-stress mode 1, which prints each
// sublayer's cut stress in an extra column.
#include <array>
#include <cstddef>
#include <string_view>

#include "reportdata/form_names.h"

namespace setleng {

enum class PositionForm {
  kPosition,
  kColumnHead,
  kColumnRow,
  kSpacer,
  kStressHead,
  kStressHeadSecond,  // stages 6 .. 10
  kStressRow,
  kCutStressHead,
  kCutStressHeadSecond,
  kCutStressRow,
  kStagePage,
  kStageRow,
  kCutStagePage,
  kCutStageRow,
  kSettlementHead,
  kSettlementRow,
  kSettlementTotal,
  kNoteClayOnly,  // sand does not settle
  kNoteWithSand,  // sand settles at once
  kCutNoteClayOnly,
  kCutNoteWithSand,
  kSummaryHead,
  kSummaryHeadSecond,  // stages 6 .. 10
  kSummaryRow,
  kSummaryTotal,
  kCount
};

inline constexpr std::array<std::string_view, static_cast<std::size_t>(PositionForm::kCount)>
    kPositionReportForms{
        "SOU_0000.PFM", "SOU_0001.PFM", "SOU_0002.PFM", "TNK_0002.PFM", "SOU_0010.PFM",
        "SOU_0110.PFM", "SOU_0011.PFM", "SOU_0020.PFM", "SOU_0120.PFM", "SOU_0021.PFM",
        "TNK_0000.PFM", "TNK_0001.PFM", "TNK_0003.PFM", "TNK_0004.PFM", "TNK_0010.PFM",
        "TNK_0011.PFM", "TNK_0012.PFM", "TNK_0013.PFM", "TNK_0014.PFM", "TNK_0015.PFM",
        "TNK_0016.PFM", "TNK_0020.PFM", "TNK_0120.PFM", "TNK_0021.PFM", "TNK_0022.PFM",
    };
static_assert(reportdata::AllFormNames(kPositionReportForms));

constexpr std::string_view form_name(PositionForm form) {
  return kPositionReportForms[static_cast<std::size_t>(form)];
}

}  // namespace setleng
