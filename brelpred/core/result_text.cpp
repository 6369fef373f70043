/*
 * Formats a station's four fit results with fixed masks and left-pads each to a common width of 13
 * characters.
 */
#include "brelpred/core/result_text.h"

#include "common/format.h"

namespace brelpred {
namespace {

constexpr std::size_t kLabelWidth = 13;

std::string RightAligned(std::string text) {
  // For example, "0.1234" (6 characters) gets 7 blanks; FinalSettle's trailing blank counts
  // towards the width.
  if (text.size() < kLabelWidth) text.insert(0, kLabelWidth - text.size(), ' ');
  return text;
}

}  // namespace

ResultTexts StationResultTexts(const StationRec& s) {
  return {RightAligned(common::FormatMask(s.Beta, "#0.0000")),
          RightAligned(common::FormatMask(s.Alpha, "#0.0000")),
          RightAligned(common::FormatMask(s.FinalSettle, "#0.000") + " "),
          RightAligned(common::FormatMask(s.R2, "#0.0000"))};
}

}  // namespace brelpred
