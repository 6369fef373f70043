#pragma once
// The words the engine's reports print for the codes of the input model, and
// the dash runs that fill an empty cell of a report form. All UTF-8; the
// report writer turns them into CP932.
#include <optional>
#include <string_view>

namespace setleng {

// Empty cells: a run of "─" whose length belongs to the form's column.
inline constexpr std::string_view kDash2 = "──";
inline constexpr std::string_view kDash3 = "───";
inline constexpr std::string_view kDash4 = "────";
inline constexpr std::string_view kDash5 = "─────";

// 0 clay "粘性土", any other sand "砂質土".
std::string_view soil_type_text(int soil_type);

// 0 both faces " 両面 ", any other one face " 片面 " (a blank on each side).
std::string_view drainage_text(int drainage);

// The settlement method by its code 0 .. 5; B.K.Hough (3) and DeBeer (5)
// settle only with immediate sand settlement (opt_sand_immediate 1) and read
// "非圧密層" otherwise. Nothing for a code outside 0 .. 5.
std::optional<std::string_view> method_text(int method, int opt_sand_immediate);

// The same, with "非圧密層" for a code outside 0 .. 5 (the position report).
std::string_view sublayer_method_text(int method, int opt_sand_immediate);

// Drain pattern in the condition report's drain table: 1 "ドレーン三角",
// 2 "ドレーン四角", nothing otherwise.
std::optional<std::string_view> drain_pattern_short_text(int improvement);

// Drain pattern in the position report's unit table: 0 "      無処理",
// 1 "ドレーン三角形配置", 2 "ドレーン正方形配置", nothing otherwise.
std::optional<std::string_view> drain_pattern_text(int improvement);

// B.K.Hough density class 1 .. 5 with its leading colon, "：非常にゆるい砂"
// .. "：非常に締った砂".
std::string_view density_class_text(int hough_class);

}  // namespace setleng
