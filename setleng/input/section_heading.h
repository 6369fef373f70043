#pragma once
// The head of a notice about the vertical section at a calculation
// position: "計算位置(12.000m)の鉛直断面\n" with its x in m. The driver
// says such a notice once for every position whose section meets the same
// cause, under the heading of the first of them.
#include <string>

#include "common/format.h"

namespace setleng {

inline std::string section_heading(double x) {
  return common::Format("計算位置(%1.3lfm)の鉛直断面\n", x);
}

}  // namespace setleng
