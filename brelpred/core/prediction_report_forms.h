#pragma once
// The forms the prediction report "BR_PRD<n>.PDT" names.
#include <array>
#include <cstddef>
#include <string_view>

#include "reportdata/form_names.h"

namespace brelpred {

enum class PredictionForm {
  kStation,     // job and station, above the time-settlement plot
  kRegression,  // the fit's window and results beside the regression plot
  kCount
};

inline constexpr std::array<std::string_view, static_cast<std::size_t>(PredictionForm::kCount)>
    kPredictionReportForms{"VORANDEL.PFM", "KAIKI.PFM"};
static_assert(reportdata::AllFormNames(kPredictionReportForms));

constexpr std::string_view FormName(PredictionForm form) {
  return kPredictionReportForms[static_cast<std::size_t>(form)];
}

}  // namespace brelpred
