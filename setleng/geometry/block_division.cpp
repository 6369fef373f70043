#include "setleng/geometry/block_division.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "setleng/geometry/strip_pieces.h"

namespace setleng {
namespace {

// The division works in mm so that its tolerances read as fractions of the
// settlement program's 1 mm grid.
constexpr double kSame = 0.0001;  // mm: one point, one x
constexpr double kThin = 0.001;   // mm: a neighbour at another x
constexpr double kPi = std::numbers::pi;

// The polygon being divided, in mm, with a flag per vertex that the next
// compaction drops.
struct polygon_t {
  int n = 0;
  std::array<double, kMaxOutlineVertices> x;
  std::array<double, kMaxOutlineVertices> y;
  std::array<bool, kMaxOutlineVertices> removed;
};

int before(const polygon_t& p, int i) {
  return i == 0 ? p.n - 1 : i - 1;
}
int after(const polygon_t& p, int i) {
  return i + 1 == p.n ? 0 : i + 1;
}
Point at(const polygon_t& p, int i) {
  return {p.x[i], p.y[i]};
}

void compact(polygon_t& p) {
  int kept = 0;
  for (int i = 0; i < p.n; ++i) {
    if (p.removed[i]) continue;
    p.x[kept] = p.x[i];
    p.y[kept] = p.y[i];
    p.removed[kept] = false;
    ++kept;
  }
  p.n = kept;
}

// A vertex on one line with its two neighbours: on one vertical, on one
// horizontal, or on one sloping line (which also catches a vertex that
// repeats a neighbour and a spike running back along its own edge). A
// near-horizontal sliver below 0.001 mm has no defined slope test and stays.
bool is_degenerate(const polygon_t& p, int i) {
  const int prev = before(p, i), next = after(p, i);
  const double dx1 = p.x[next] - p.x[prev], dy1 = p.y[next] - p.y[prev];
  const double dx2 = p.x[i] - p.x[prev], dy2 = p.y[i] - p.y[prev];
  if (std::fabs(dx1) < kSame && std::fabs(dx2) < kSame) return true;
  if (std::fabs(dy1) < kSame && std::fabs(dy2) < kSame) return true;
  double t;
  if (std::fabs(dy2) > kThin) {
    t = dx2 * dy1 / dy2 - dx1;
  } else if (std::fabs(dy1) > kThin) {
    t = dx1 * dy2 / dy1 - dx2;
  } else {
    return false;
  }
  return std::fabs(t) < kSame;
}

bool drop_first_degenerate(polygon_t& p) {
  for (int i = 0; i < p.n; ++i) {
    if (is_degenerate(p, i)) {
      p.removed[i] = true;
      return true;
    }
  }
  return false;
}

// A strip that may be clipped at vertex P. The vertical run of P (P and its
// neighbours within 0.001 mm in x) is q1 .. q2 in walk order, between the
// neighbours prev and next at other x. A left cut takes the strip right of
// P, a right cut the strip left of it; the cut line is the vertical through
// the neighbour nearer in x, and the edge to the farther neighbour is cut
// there, the cut point replacing run vertex `e`.
struct strip_cut_t {
  int prev = 0, next = 0, q1 = 0, q2 = 0;
  bool has_cut_point = false;
  int e = 0;
  Point cut;
  Point bl, br, tl, tr;  // the strip's corners
};

// The first vertex from i, stepping by `after` or `before`, whose x differs
// from x(i) by more than kThin; -1 when every vertex lies on i's vertical.
template <class Step>
int off_vertical(const polygon_t& p, int i, Step step) {
  int k = i;
  for (int s = 1; s < p.n; ++s) {
    k = step(p, k);
    if (std::fabs(p.x[k] - p.x[i]) > kThin) return k;
  }
  return -1;
}

// Whether P = vertex i is a convex, locally leftmost or rightmost corner
// of the clockwise (y up) walk; fills the strip that it would cut.
bool plan_cut(const polygon_t& p, int i, strip_cut_t& c) {
  c.prev = off_vertical(p, i, before);
  c.next = off_vertical(p, i, after);
  if (c.prev < 0 || c.next < 0) return false;
  const double dxp = p.x[c.prev] - p.x[i];
  const double dxn = p.x[c.next] - p.x[i];
  const bool left = dxp > 0 && dxn > 0;
  const bool right = dxp < 0 && dxn < 0;
  if (!left && !right) return false;
  // Slope to prev less slope to next: negative at a convex corner.
  const double d = (p.y[c.prev] - p.y[i]) / dxp - (p.y[c.next] - p.y[i]) / dxn;
  if (!(d < 0 || std::fabs(d) < kSame)) return false;

  c.q1 = after(p, c.prev);
  c.q2 = before(p, c.next);
  const double x_prev = p.x[c.prev], x_next = p.x[c.next];
  const double xc = left ? std::min(x_prev, x_next) : std::max(x_prev, x_next);
  c.has_cut_point = x_prev != x_next;
  bool cut_towards_prev = false;
  if (c.has_cut_point) {
    cut_towards_prev = left ? x_prev > x_next : x_prev < x_next;
    const int f = cut_towards_prev ? c.prev : c.next;
    c.e = cut_towards_prev ? c.q1 : c.q2;
    c.cut = {xc, p.y[f] - (p.x[f] - xc) * (p.y[f] - p.y[c.e]) / (p.x[f] - p.x[c.q1])};
  }
  const Point at_prev = c.has_cut_point && cut_towards_prev ? c.cut : at(p, c.prev);
  const Point at_next = c.has_cut_point && !cut_towards_prev ? c.cut : at(p, c.next);
  if (left) {
    c.bl = at(p, c.q1);
    c.tl = at(p, c.q2);
    c.br = at_prev;
    c.tr = at_next;
  } else {
    c.br = at(p, c.q2);
    c.tr = at(p, c.q1);
    c.tl = at_prev;
    c.bl = at_next;
  }
  return true;
}

// Whether vertex k lies inside the strip: the winding of the strip's
// corners seen from k. A vertex on the strip's left side whose neighbours
// both lie at or left of it, and one on the right side whose neighbours
// lie at or right of it, belong to the rest of the polygon.
bool blocks(const polygon_t& p, const strip_cut_t& c, int k) {
  const double xl = c.bl.x, xr = c.br.x;
  const double xk = p.x[k], yk = p.y[k];
  const double theta[4] = {
      std::atan2(c.bl.y - yk, c.bl.x - xk), std::atan2(c.tl.y - yk, c.tl.x - xk),
      std::atan2(c.tr.y - yk, c.tr.x - xk), std::atan2(c.br.y - yk, c.br.x - xk)};
  double sum = 0;
  for (int a = 0; a < 4; ++a) {
    double turn = theta[(a + 1) % 4] - theta[a];
    if (turn < -kPi) {
      turn += 2 * kPi;
    } else if (turn > kPi) {
      turn -= 2 * kPi;
    }
    sum += turn;
  }
  if (std::fabs(sum) <= kPi) return false;

  const int code_prev = classify_on_interval(xl, xr, p.x[before(p, k)]);
  const int code_next = classify_on_interval(xl, xr, p.x[after(p, k)]);
  if (std::fabs(xk - xl) < kSame && code_prev <= 1 && code_next <= 1) return false;
  if (std::fabs(xk - xr) < kSame) {
    if (code_next < 3) return true;
    return !(code_next <= 3 && code_prev <= 3);
  }
  return true;
}

bool is_blocked(const polygon_t& p, const strip_cut_t& c) {
  const double xl = c.bl.x, xr = c.br.x;
  for (int k = 0; k < p.n; ++k) {
    if (k == c.prev || k == c.next || k == c.q1 || k == c.q2) continue;
    if (p.x[k] < xl || p.x[k] > xr) continue;
    if (blocks(p, c, k)) return true;
  }
  return false;
}

// Clips the strip off the polygon: the run drops out at the next
// compaction, the cut point takes the place of its run vertex.
void clip(polygon_t& p, const strip_cut_t& c) {
  for (int k = c.q1; k != c.next; k = after(p, k)) p.removed[k] = true;
  if (c.has_cut_point) {
    p.removed[c.e] = false;
    p.x[c.e] = c.cut.x;
    p.y[c.e] = c.cut.y;
  }
}

// Cuts the first acceptable corner in walk order; false when there is none.
bool cut_one_strip(polygon_t& p, BlockPieces& pieces) {
  strip_cut_t c;
  for (int i = 0; i < p.n; ++i) {
    if (!plan_cut(p, i, c) || is_blocked(p, c)) continue;
    add_strip_pieces({c.bl.x, c.br.x, c.bl.y, c.br.y, c.tl.y, c.tr.y}, pieces);
    clip(p, c);
    return true;
  }
  return false;
}

// Left to right by the strip's left x; within one strip the higher centroid
// first (an exchange sort: equal keys swap, as the stress sums expect).
void sort_pieces(BlockPieces& pieces) {
  for (int i = 0; i < pieces.count; ++i) {
    for (int j = i + 1; j < pieces.count; ++j) {
      const block_piece_t& a = pieces.piece[i];
      const block_piece_t& b = pieces.piece[j];
      if (b.left_x < a.left_x || (b.left_x == a.left_x && a.cy <= b.cy))
        std::swap(pieces.piece[i], pieces.piece[j]);
    }
  }
}

}  // namespace

int classify_on_interval(double a, double b, double v) {
  if (std::fabs(v - a) < kSame) return 1;
  if (std::fabs(v - b) < kSame) return 3;
  if (v < a) return 0;
  if (v > b) return 4;
  return 2;
}

bool divide_block(const block_outline_t& outline, BlockPieces& pieces) {
  pieces = BlockPieces{};
  polygon_t p;
  p.n = std::clamp(outline.count, 0, kMaxOutlineVertices);
  for (int i = 0; i < p.n; ++i) {
    p.x[i] = outline.x[i] * 1000;
    p.y[i] = outline.y[i] * 1000;
    p.removed[i] = false;
  }
  // Each pass drops a degenerate vertex or clips a strip, which takes the
  // vertical through P out of the polygon; strips with pieces count towards
  // the limit of 100. The cap only guards against an endless run of
  // piece-less slivers, and reaching it counts as a block that cannot be
  // divided.
  const int max_passes = 8 * (p.n + kMaxPieces);
  for (int pass = 0;; ++pass) {
    compact(p);
    if (p.n < 3) break;
    if (drop_first_degenerate(p)) continue;
    if (pass >= max_passes || !cut_one_strip(p, pieces)) return false;
  }
  sort_pieces(pieces);
  return true;
}

}  // namespace setleng
