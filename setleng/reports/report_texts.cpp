/*
 * Maps input codes to the words the reports print, using fixed tables and switches. A code out of
 * range gives nothing, or a fixed fallback where the caller needs some text.
 */
#include "setleng/reports/report_texts.h"

#include <array>

namespace setleng {
namespace {

// Method texts by code; the sand methods have their own row for the case
// that sand does not settle.
struct MethodRow {
  std::string_view text;
  bool needs_sand_immediate;
};
// Rows are indexed by method code. A row flagged needs_sand_immediate reads kNonConsolidating
// unless opt_sand_immediate is 1, so code 3 without immediate sand settlement prints 非圧密層.
inline constexpr std::array<MethodRow, 6> kMethods{{
    {"Δｅ法", false},
    {"Ｃｃ法", false},
    {"Ｍｖ法", false},
    {"B.K.Hough", true},
    {"非圧密層", false},
    {"DeBeer", true},
}};
inline constexpr std::string_view kNonConsolidating = "非圧密層";

inline constexpr std::array<std::string_view, 5> kDensityClasses{{
    "：非常にゆるい砂",
    "：ゆるい砂",
    "：中位に締った砂",
    "：締った砂",
    "：非常に締った砂",
}};

}  // namespace

std::string_view soil_type_text(int soil_type) {
  return soil_type == 0 ? "粘性土" : "砂質土";
}

std::string_view drainage_text(int drainage) {
  return drainage == 0 ? " 両面 " : " 片面 ";
}

std::optional<std::string_view> method_text(int method, int opt_sand_immediate) {
  // A negative code, or one of 6 or more, returns nothing before the table is indexed.
  if (method < 0 || method >= static_cast<int>(kMethods.size())) return std::nullopt;
  const MethodRow& row = kMethods[static_cast<std::size_t>(method)];
  if (row.needs_sand_immediate && opt_sand_immediate != 1) return kNonConsolidating;
  return row.text;
}

std::string_view sublayer_method_text(int method, int opt_sand_immediate) {
  return method_text(method, opt_sand_immediate).value_or(kNonConsolidating);
}

std::optional<std::string_view> drain_pattern_short_text(int improvement) {
  switch (improvement) {
    case 1:
      return "ドレーン三角";
    case 2:
      return "ドレーン四角";
    default:
      return std::nullopt;
  }
}

std::optional<std::string_view> drain_pattern_text(int improvement) {
  switch (improvement) {
    case 0:
      return "      無処理";
    case 1:
      return "ドレーン三角形配置";
    case 2:
      return "ドレーン正方形配置";
    default:
      return std::nullopt;
  }
}

std::string_view density_class_text(int hough_class) {
  // Out-of-range classes are clamped: class 0 prints the first text and class 7 the fifth.
  if (hough_class < 1) hough_class = 1;
  if (hough_class > 5) hough_class = 5;
  return kDensityClasses[static_cast<std::size_t>(hough_class - 1)];
}

}  // namespace setleng
