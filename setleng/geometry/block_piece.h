#pragma once
// One strip piece of a divided block: a uniform rectangle or a right triangle
// whose load grows linearly from zero to its full height.
#include <array>

namespace setleng {

inline constexpr int kMaxPieces = 100;  // a block may give at most 99

struct block_piece_t {
  double cx = 0;  // centroid, m
  double cy = 0;
  double width = 0;     // horizontal extent b, m
  double height = 0;    // vertical extent h at the full-height side, m
  int kind = 0;         // 3 triangle, 4 rectangle
  int orientation = 0;  // triangles: 0 full-height side on the left, 1 on the right
  int sign = 1;         // +1 adds its load, -1 subtracts it
  int level_given = 0;  // 1 when level is the elevation at which the load acts
  double level = 0;     // m, used only when level_given is 1
  double left_x = 0;    // left x of the strip that produced the piece; sort key
};

struct BlockPieces {
  std::array<block_piece_t, kMaxPieces> piece{};
  int count = 0;
};

}  // namespace setleng
