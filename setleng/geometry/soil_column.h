#pragma once
// The vertical stacks of sublayers at one x of the section: the soil column
// (soil-layer blocks) and the cut column (cut blocks). All settlement work of
// the engine is one-dimensional on these stacks, ordered from the top down.
#include <array>

namespace setleng {

inline constexpr int kMaxSublayers = 40;

struct soil_column_t {
  int count = 0;                                   // sublayers in use, 0..40
  std::array<int, kMaxSublayers> block{};          // soil-block index (0-based)
  std::array<double, kMaxSublayers> top{};         // elevation of the upper boundary, m
  std::array<double, kMaxSublayers> bottom{};      // elevation of the lower boundary, m
  std::array<double, kMaxSublayers> mid_depth{};   // depth of the middle below ground, m
  std::array<double, kMaxSublayers> p0{};          // effective overburden, kN/m2
  std::array<double, kMaxSublayers> stress{};      // increase from embankments and loads, kN/m2
  std::array<double, kMaxSublayers> cut_stress{};  // increase from cut blocks, kN/m2
  std::array<double, kMaxSublayers> cv{};          // coefficient of consolidation, m2/day
  std::array<double, kMaxSublayers> p_cv{};        // pressure at which cv was read, kN/m2
};

struct cut_column_t {
  int count = 0;
  std::array<int, kMaxSublayers> block{};        // cut-block index
  std::array<double, kMaxSublayers> top{};       // m
  std::array<double, kMaxSublayers> bottom{};    // m
  std::array<double, kMaxSublayers> pressure{};  // gamma * H, kN/m2
  std::array<double, kMaxSublayers> mid{};       // elevation of the middle, m
};

}  // namespace setleng
