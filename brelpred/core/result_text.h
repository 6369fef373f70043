#pragma once
// The texts of a station's result labels beside the captions β (1/m),
// α (日/m), 最終沈下量 (m) and 直線回帰率.
#include <string>

#include "brelpred/core/project_data.h"

namespace brelpred {

struct ResultTexts {
  std::string Beta;         // "#0.0000"
  std::string Alpha;        // "#0.0000"
  std::string FinalSettle;  // "#0.000 " (with a trailing blank)
  std::string R2;           // "#0.0000"
};

// Each value formatted by its mask and right-aligned in 13 characters,
// blanks on the left (a longer text stays whole).
ResultTexts StationResultTexts(const StationRec& station);

}  // namespace brelpred
