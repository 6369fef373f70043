/*
 * Adds vertical stress increases at the sublayer middles of a column into column.stress or
 * column.cut_stress. The loads are block pieces (rectangle strips or triangles), point loads, line
 * loads and strip loads. Block pieces are first turned into load_piece_t, with their ends, base
 * and intensity rounded to 0.001. Sheet piles can cut a load off from a sublayer.
 * sheet_piles_in_reach first picks, as a bit set, the piles lying between the source and x at the
 * source's level. cut_off_by_sheet_pile then tests only those piles against the segment to each
 * sublayer.
 */
#include "setleng/settlement/stress_increase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "common/format.h"
#include "setleng/geometry/round_to.h"
#include "setleng/input/section_heading.h"

namespace setleng {
namespace {

constexpr double kPi = std::numbers::pi;

double r3(double v) {
  return round_to(v, 0.001);
}

// On the load's own level the angles of the strip formulas are +-pi/2 and
// the formulas degenerate. Their limit from below is the load itself: the
// intensity q * share(x) between the ends, half of it at an end, 0 outside.
template <typename Share>
double on_load_level(double q, double xa, double xb, double x, Share share) {
  const double lo = std::min(xa, xb);
  const double hi = std::max(xa, xb);
  // A zero-width load gives 0 here, which also keeps the triangle share from dividing by xb - xa =
  // 0.
  if (x < lo || x > hi || lo == hi) return 0;
  const double sense = xa <= xb ? 1.0 : -1.0;  // a reversed strip loads negatively
  // Example: q = 20 on a strip from 0 to 4 gives 20 at x = 2, 10 at x = 0 and 0 at x = 5.
  const double at_end = x == lo || x == hi ? 0.5 : 1.0;
  return sense * at_end * q * share(x);
}

int sublayer_count(const soil_column_t& column) {
  return std::clamp(column.count, 0, kMaxSublayers);
}

enum class Concentrated { kPoint, kLine };

// Point and line loads share everything but the kernel and the notice.
void add_concentrated_stress(const InputModel& model, const point_load_t& load, int index,
                             Concentrated kind, double x, const sublayer_levels_t& levels,
                             soil_column_t& column, Notices* notices) {
  const double dx = std::fabs(x - load.x);
  const sheet_pile_set_t reach = sheet_piles_in_reach(model, Point{load.x, load.y}, x);
  bool too_near = false;
  const int count = sublayer_count(column);
  for (int i = 0; i < count; ++i) {
    const double z = levels[i];
    // Only sublayers strictly below the load's level take stress; the negated test also skips a
    // NaN level.
    if (!(z < load.y)) continue;
    const double d = load.y - z;
    // d is positive here, so r can be 0 only when the rounded distance is 0. Such a sublayer
    // counts as too near instead of being divided by.
    const double r = r3(std::sqrt(dx * dx + d * d));
    // The sheet-pile test comes before the distance test, so a cut-off sublayer never raises the
    // notice.
    if (cut_off_by_sheet_pile(model, reach, {load.x, load.y}, {x, z})) continue;
    if (r <= 0) {
      too_near = true;
      continue;
    }
    if (kind == Concentrated::kPoint) {
      // Example of the point kernel: value 10 straight above at d = 2 gives r = 2, and 3*10/(2pi)
      // * 8 / 32 ≈ 1.194 kN/m2.
      column.stress[i] += 3 * load.value / (2 * kPi) * (d * d * d) / std::pow(r, 5);
    } else {
      column.stress[i] += 2 * load.value / kPi * (d * d * d) / std::pow(r, 4);
    }
  }
  // One notice per call at most, however many sublayers were too near, and only when notices are
  // given.
  if (too_near && notices != nullptr) {
    const char* what = kind == Concentrated::kPoint ? "点荷重" : "線荷重";
    notices->Notice(section_heading(x) + common::Format("%s%dが土層の中心に重なるため、"
                                                        "その応力増分は0とします。",
                                                        what, index + 1),
                    "上載荷重注意");
  }
}

}  // namespace

sublayer_levels_t sublayer_levels(const soil_column_t& column) {
  sublayer_levels_t levels{};
  const int count = sublayer_count(column);
  // Each middle is rounded to 0.001. The same levels are passed to every add, so cached piece
  // stresses and direct sums see the same z.
  for (int i = 0; i < count; ++i) levels[i] = r3((column.top[i] + column.bottom[i]) / 2);
  return levels;
}

load_piece_t prepare_piece(const block_piece_t& p, double unit_weight) {
  load_piece_t out;
  // Kind 3 is taken as a triangle; every other kind is a rectangle strip.
  out.triangle = p.kind == 3;
  out.orientation = p.orientation;
  out.q = r3(p.height * unit_weight);
  out.sign = p.sign;
  if (out.triangle) {
    // The triangle's base lies a third of its height below the centroid cy. Its ends lie a third
    // and two thirds of the width from cx. With orientation 0 the near end is xa, the full-height
    // side that triangle_stress uses: cx = 3 and width 6 give xa = 1 and xb = 7.
    out.base = r3(p.cy - p.height / 3);
    if (p.orientation == 0) {
      out.xa = r3(p.cx - p.width / 3);
      out.xb = r3(p.cx + 2 * p.width / 3);
    } else {
      out.xa = r3(p.cx - 2 * p.width / 3);
      out.xb = r3(p.cx + p.width / 3);
    }
  } else {
    out.base = r3(p.cy - p.height / 2);
    out.xa = r3(p.cx - p.width / 2);
    out.xb = r3(p.cx + p.width / 2);
  }
  out.middle = (out.xa + out.xb) / 2;
  // piece_stress_at lets the piece act only on levels strictly below test.
  out.test = p.level_given == 1 ? p.level : out.base;
  return out;
}

prepared_pieces_t prepare_pieces(const BlockPieces& pieces, double unit_weight) {
  // The count is clamped, so a negative count gives no pieces.
  const int n = std::clamp(pieces.count, 0, kMaxPieces);
  prepared_pieces_t out;
  out.reserve(n);
  for (int k = 0; k < n; ++k) out.push_back(prepare_piece(pieces.piece[k], unit_weight));
  return out;
}

sheet_pile_set_t sheet_piles_in_reach(const InputModel& model, Point source, double x) {
  // intersect_segments with the pile from C = (px, top) to D = (px, bottom)
  // and the target B = (x, z): det = (xB - xA)(yD - yC) - (yB - yA) * 0 and
  // the numerator of t = (xC - xA)(yD - yC) - (yC - yA) * 0, so the level z
  // drops out of both (a zero product subtracted leaves the other as it is).
  // Out of reach: parallel (code -1) or t outside 0 .. 1 (code 1 or 3).
  const Point level_target{x, source.y};
  sheet_pile_set_t piles = 0;
  // Pile j is bit j of the returned set.
  const int n = std::max(0, std::min(model.sheet_pile_count, kMaxSheetPiles));
  for (int j = 0; j < n; ++j) {
    const sheet_pile_t& pile = model.sheet_piles[j];
    const Point c{pile.x, pile.top};
    const Point d{pile.x, pile.bottom};
    const double det = cross2(source, level_target, c, d);
    // det is (x - source.x) times the pile's height. It vanishes when x is the source's own x, or
    // when the pile has no height, and then that pile is not in reach.
    if (std::fabs(det) < 1e-10) continue;
    const double t = cross2(source, c, c, d) / det;
    // t = (pile.x - source.x) / (x - source.x). Example: source at 0 and x = 10 give t = 0.4 for a
    // pile at 4, which is in reach, and t = 1.2 for a pile at 12, which is not.
    if (t < 0 || t > 1) continue;
    piles |= 1u << j;
  }
  return piles;
}

bool cut_off_by_sheet_pile(const InputModel& model, sheet_pile_set_t piles, Point source,
                           Point target) {
  // Bits are taken from the lowest up, and the walk stops once none remain; the first pile the
  // segment crosses decides.
  for (int j = 0; piles != 0; ++j, piles >>= 1) {
    if ((piles & 1u) == 0) continue;
    const sheet_pile_t& pile = model.sheet_piles[j];
    if (crosses_vertical(source, target, pile.x, pile.top, pile.bottom)) return true;
  }
  return false;
}

bool cut_off_by_sheet_pile(const InputModel& model, Point source, Point target) {
  const int n = std::max(0, std::min(model.sheet_pile_count, kMaxSheetPiles));
  // All n piles as a set, e.g. n = 3 gives binary 111.
  const sheet_pile_set_t all = n == 0 ? 0 : (1u << n) - 1;
  return cut_off_by_sheet_pile(model, all, source, target);
}

sheet_pile_set_t sheet_piles_in_reach(const InputModel& model, const load_piece_t& piece,
                                      double x) {
  // A piece is traced from the middle of its width at its base.
  return sheet_piles_in_reach(model, Point{piece.middle, piece.base}, x);
}

double strip_stress(double q, double xa, double xb, double base, double x, double z) {
  if (z == base) return on_load_level(q, xa, xb, x, [](double) { return 1.0; });
  // z - base is negative below the load, which makes alpha positive. Example: the strip 0..2 with
  // x = 1 at depth 1 gives a = -pi/4, b = pi/4 and alpha = pi/2, so the stress is q/pi * (pi/2 +
  // 1) ≈ 0.818 q.
  const double a = std::atan((x - xa) / (z - base));
  const double b = std::atan((x - xb) / (z - base));
  const double alpha = b - a;
  return q / kPi * (alpha + std::sin(alpha) * std::cos(a + b));
}

double triangle_stress(double q, int orientation, double xa, double xb, double base, double x,
                       double z) {
  if (z == base) {
    // The share of the full height at x: 1 at the full-height side, 0 at the tip.
    return on_load_level(q, xa, xb, x, [&](double at) {
      return orientation == 0 ? (xb - at) / (xb - xa) : (at - xa) / (xb - xa);
    });
  }
  double a;
  double b;
  if (orientation == 0) {
    a = std::atan((x - xa) / (z - base));
    b = std::atan((x - xb) / (z - base));
  } else {
    a = std::atan((x - xb) / (base - z));
    b = std::atan((x - xa) / (base - z));
  }
  const double alpha = a - b;
  const double s = std::sin(alpha);
  // alpha / sin(alpha) tends to 1 as alpha goes to 0, which replaces the 0/0.
  const double alpha_over_sin = s == 0 ? 1.0 : alpha / s;
  return q / kPi * (alpha_over_sin * std::sin(b) * std::cos(a) - std::sin(a) * std::cos(a));
}

bool piece_stress_at(const InputModel& model, const load_piece_t& p, double x, double z,
                     sheet_pile_set_t piles, double& stress) {
  // The negated test also skips a NaN level.
  if (!(p.test > z)) return false;
  // The formulas are pure, so testing the sheet piles first only saves them
  // for the pieces that are cut off.
  if (piles != 0 && cut_off_by_sheet_pile(model, piles, {p.middle, p.base}, {x, z})) return false;
  const double ds = p.triangle ? triangle_stress(p.q, p.orientation, p.xa, p.xb, p.base, x, z)
                               : strip_stress(p.q, p.xa, p.xb, p.base, x, z);
  // The formula's value is scaled by the piece's stored sign.
  stress = p.sign * ds;
  return true;
}

void add_prepared_stress(const InputModel& model, const prepared_pieces_t& pieces, double x,
                         const sublayer_levels_t& levels, StressSum into, soil_column_t& column) {
  auto& sums = into == StressSum::kCut ? column.cut_stress : column.stress;
  const int count = sublayer_count(column);
  // The count is clamped to kMaxPieces so the reach array cannot overflow.
  const int n = std::min(static_cast<int>(pieces.size()), kMaxPieces);
  std::array<sheet_pile_set_t, kMaxPieces> reach;
  // The reach does not depend on the level, so it is worked out once per piece instead of once per
  // sublayer.
  for (int k = 0; k < n; ++k) reach[k] = sheet_piles_in_reach(model, pieces[k], x);
  for (int i = 0; i < count; ++i) {
    for (int k = 0; k < n; ++k) {
      double ds;
      if (piece_stress_at(model, pieces[k], x, levels[i], reach[k], ds)) sums[i] += ds;
    }
  }
}

void add_pieces_stress(const InputModel& model, const BlockPieces& pieces, double unit_weight,
                       double x, StressSum into, soil_column_t& column) {
  add_prepared_stress(model, prepare_pieces(pieces, unit_weight), x, sublayer_levels(column), into,
                      column);
}

void add_point_load_stress(const InputModel& model, int index, double x,
                           const sublayer_levels_t& levels, soil_column_t& column,
                           Notices* notices) {
  add_concentrated_stress(model, model.point_loads[index], index, Concentrated::kPoint, x, levels,
                          column, notices);
}

void add_point_load_stress(const InputModel& model, int index, double x, soil_column_t& column,
                           Notices* notices) {
  add_point_load_stress(model, index, x, sublayer_levels(column), column, notices);
}

void add_line_load_stress(const InputModel& model, int index, double x,
                          const sublayer_levels_t& levels, soil_column_t& column,
                          Notices* notices) {
  add_concentrated_stress(model, model.line_loads[index], index, Concentrated::kLine, x, levels,
                          column, notices);
}

void add_line_load_stress(const InputModel& model, int index, double x, soil_column_t& column,
                          Notices* notices) {
  add_line_load_stress(model, index, x, sublayer_levels(column), column, notices);
}

void add_strip_load_stress(const InputModel& model, int index, double x, soil_column_t& column) {
  add_strip_load_stress(model, index, x, sublayer_levels(column), column);
}

void add_strip_load_stress(const InputModel& model, int index, double x,
                           const sublayer_levels_t& levels, soil_column_t& column) {
  const strip_load_t& load = model.strip_loads[index];
  // The strip load is taken as horizontal at the mean of its two end levels, rounded to 0.001.
  const double yq = r3((load.y_left + load.y_right) / 2);
  const Point source{(load.x_left + load.x_right) / 2, yq};
  const sheet_pile_set_t reach = sheet_piles_in_reach(model, source, x);
  const int count = sublayer_count(column);
  for (int i = 0; i < count; ++i) {
    const double z = levels[i];
    if (!(z < yq)) continue;
    // The stress is worked out before the sheet-pile test here; the formula is pure, so the order
    // does not change the sums.
    const double ds = strip_stress(load.value, load.x_left, load.x_right, yq, x, z);
    if (cut_off_by_sheet_pile(model, reach, source, {x, z})) continue;
    column.stress[i] += ds;
  }
}

}  // namespace setleng
