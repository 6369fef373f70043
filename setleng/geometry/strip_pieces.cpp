#include "setleng/geometry/strip_pieces.h"

#include <algorithm>
#include <cmath>

#include "setleng/input/notices.h"

namespace setleng {
namespace {

// Tolerances in mm: two levels closer than kSame are one point; a side
// shorter than kThin gives no piece.
constexpr double kSame = 0.0001;
constexpr double kThin = 0.001;

constexpr int kTriangle = 3;
constexpr int kRectangle = 4;
constexpr int kFullLeft = 0;   // triangle with its full-height side on the left
constexpr int kFullRight = 1;  // ... on the right

// One piece of the strip. cy_sum is the sum of two (rectangle) or three
// (triangle) levels whose mean is the centroid; height and level in mm.
struct piece_shape_t {
  int kind = kRectangle;
  int orientation = 0;
  double cy_sum = 0;
  double height = 0;
  int sign = 1;
  bool has_level = false;
  double level = 0;
};

void append(const strip_t& s, const piece_shape_t& shape, BlockPieces& pieces) {
  block_piece_t& p = pieces.piece[pieces.count];
  p = block_piece_t{};
  p.kind = shape.kind;
  p.width = (s.x_right - s.x_left) / 1000;
  p.left_x = s.x_left / 1000;
  p.height = shape.height / 1000;
  p.sign = shape.sign;
  if (shape.kind == kRectangle) {
    p.cx = (s.x_left + s.x_right) / 2000;
    p.cy = shape.cy_sum / 2000;
  } else {
    // The centroid lies a third of the width from the full-height side.
    p.orientation = shape.orientation;
    p.cx = shape.orientation == kFullRight ? (s.x_left + 2 * s.x_right) / 3000
                                           : (2 * s.x_left + s.x_right) / 3000;
    p.cy = shape.cy_sum / 3000;
  }
  if (shape.has_level) {
    p.level_given = 1;
    p.level = shape.level / 1000;
  }
  ++pieces.count;
  check_piece_limit(pieces.count);
}

piece_shape_t triangle(int orientation, double cy_sum, double height, int sign = 1) {
  return {kTriangle, orientation, cy_sum, height, sign, false, 0};
}

piece_shape_t at_level(piece_shape_t shape, double level) {
  shape.has_level = true;
  shape.level = level;
  return shape;
}

// Both ends have height. The ordinary strip is a top triangle over a
// rectangle over a bottom triangle.
void both_ends_high(const strip_t& s, BlockPieces& pieces) {
  const double bl = s.y_bl, br = s.y_br, tl = s.y_tl, tr = s.y_tr;
  if (bl > tr) {
    // Falls so steeply that the bottom-left lies above the top-right: two
    // triangles reaching past the strip, less their overlap, all acting at
    // the lowest corner.
    append(s, at_level(triangle(kFullLeft, tl + 2 * tr, tl - tr), br), pieces);
    append(s, at_level(triangle(kFullRight, 2 * bl + br, bl - br), br), pieces);
    append(s, at_level({kRectangle, 0, bl + tr, bl - tr, -1, false, 0}, br), pieces);
    return;
  }
  if (br > tl) {
    // The mirror image: rises so steeply that the bottom-right lies above the
    // top-left.
    append(s, at_level(triangle(kFullRight, 2 * tl + tr, tr - tl), bl), pieces);
    append(s, at_level(triangle(kFullLeft, bl + 2 * br, br - bl), bl), pieces);
    append(s, at_level({kRectangle, 0, br + tl, br - tl, -1, false, 0}, bl), pieces);
    return;
  }
  const double t_max = std::max(tl, tr), t_min = std::min(tl, tr);
  const double b_max = std::max(bl, br), b_min = std::min(bl, br);
  if (std::fabs(tr - tl) > kThin)
    append(s, triangle(tl <= tr ? kFullRight : kFullLeft, tr + tl + t_min, t_max - t_min), pieces);
  if (std::fabs(t_min - b_max) > kThin)
    append(s, {kRectangle, 0, t_min + b_max, t_min - b_max, 1, false, 0}, pieces);
  if (std::fabs(br - bl) > kThin)
    append(s, triangle(br <= bl ? kFullRight : kFullLeft, br + bl + b_max, b_max - b_min), pieces);
}

// One end of the strip is the single point at level y0 (tip side), the other
// end runs from bottom to top (full side, orientation `full`).
void one_end_point(const strip_t& s, int full, double y0, double bottom, double top,
                   BlockPieces& pieces) {
  if (std::fabs(top - bottom) <= kThin) return;
  if (std::fabs(y0 - top) < kSame || std::fabs(y0 - bottom) < kSame) {
    append(s, triangle(full, y0 + top + bottom, top - bottom), pieces);
  } else if (bottom < y0 && y0 < top) {
    append(s, triangle(full, 2 * y0 + top, top - y0), pieces);
    append(s, triangle(full, 2 * y0 + bottom, y0 - bottom), pieces);
  } else if (y0 < top) {
    // The point lies below the whole side: the triangle to the top less the
    // triangle to the bottom, both acting at the point.
    append(s, at_level(triangle(full, 2 * y0 + top, top - y0), y0), pieces);
    append(s, at_level(triangle(full, 2 * y0 + bottom, bottom - y0, -1), y0), pieces);
  } else {
    // Above the whole side: acting at the side's bottom.
    append(s, at_level(triangle(full, 2 * y0 + bottom, y0 - bottom), bottom), pieces);
    append(s, at_level(triangle(full, 2 * y0 + top, y0 - top, -1), bottom), pieces);
  }
}

}  // namespace

void check_piece_limit(int count) {
  if (count >= kMaxPieces)
    throw FatalError{"盛土ブロックの分割数が100を超えました。", "ブロック分割"};
}

void add_strip_pieces(const strip_t& s, BlockPieces& pieces) {
  const bool right_is_point = std::fabs(s.y_tr - s.y_br) < kSame;
  const bool left_is_point = std::fabs(s.y_tl - s.y_bl) < kSame;
  if (right_is_point) {
    one_end_point(s, kFullLeft, s.y_tr, s.y_bl, s.y_tl, pieces);
  } else if (left_is_point) {
    one_end_point(s, kFullRight, s.y_tl, s.y_br, s.y_tr, pieces);
  } else {
    both_ends_high(s, pieces);
  }
}

}  // namespace setleng
