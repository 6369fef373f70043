#pragma once
// Vertical stress increase at the middles of the sublayers of a soil column,
// from block pieces (uniform or triangular strip loads) and from point, line
// and strip loads on an elastic half-space. Stresses in kN/m2, levels and x
// in m with y up; a compressive increase is positive.
//
// Every call only adds: the driver clears column.stress and column.cut_stress
// before it adds the contributions of one profile point or one stage. The
// level of sublayer i is always z = round_to((top + bottom) / 2, 0.001).
#include <array>
#include <vector>

#include "setleng/geometry/block_piece.h"
#include "setleng/geometry/segment_geometry.h"
#include "setleng/geometry/soil_column.h"
#include "setleng/input/input_model.h"
#include "setleng/input/notices.h"

namespace setleng {

// True when the straight line from source to target crosses or touches one
// of the model's sheet piles (vertical segments from top to bottom at x):
// the contribution along that line is cut off.
bool cut_off_by_sheet_pile(const InputModel& model, Point source, Point target);

// The sheet piles (bit j for pile j) that the line from source to a target
// at x may cross, whatever the target's level: the crossing's place along
// the line, and whether the two are parallel, do not depend on that level
// when the pile is vertical, so a pile out of reach at one level is out of
// reach at every level. The test below then gives the same answer for the
// piles in reach only.
using sheet_pile_set_t = unsigned;
sheet_pile_set_t sheet_piles_in_reach(const InputModel& model, Point source, double x);
bool cut_off_by_sheet_pile(const InputModel& model, sheet_pile_set_t piles, Point source,
                           Point target);

// Uniform strip load q (kN/m2) from xa to xb acting at level base, at the
// point (x, z):
//   A = atan((x - xa) / (z - base)), B = atan((x - xb) / (z - base)),
//   alpha = B - A, stress = q / pi * (alpha + sin(alpha) * cos(A + B)).
// On the level itself (z == base) the stress is the limit from below: q
// between the ends, q/2 at an end, 0 outside.
double strip_stress(double q, double xa, double xb, double base, double x, double z);

// Triangular strip load rising from 0 to q (kN/m2) between xa and xb at
// level base. Orientation 0: full height at xa, tip at xb,
//   A = atan((x - xa) / (z - base)), B = atan((x - xb) / (z - base));
// orientation 1: tip at xa, full height at xb,
//   A = atan((x - xb) / (base - z)), B = atan((x - xa) / (base - z));
//   alpha = A - B,
//   stress = q / pi * (alpha * sin(B) * cos(A) / sin(alpha) - sin(A) * cos(A)),
// with alpha / sin(alpha) taken as its limit 1 when alpha is 0. On the level
// itself the limit from below: the local intensity, half of it at an end.
double triangle_stress(double q, int orientation, double xa, double xb, double base, double x,
                       double z);

// Which sum of the column a block adds into.
enum class StressSum {
  kLoad,  // column.stress: embankment blocks
  kCut,   // column.cut_stress: cut blocks
};

// The level z of every sublayer of the column (unused entries 0).
using sublayer_levels_t = std::array<double, kMaxSublayers>;
sublayer_levels_t sublayer_levels(const soil_column_t& column);

// A block piece as its stress formula takes it. Its values depend only on
// the piece and the block's unit weight, so a run prepares every piece once.
struct load_piece_t {
  bool triangle = false;
  int orientation = 0;
  double q = 0;     // kN/m2 at the full-height side: round_to(h gamma, 0.001)
  double test = 0;  // the piece acts on middles strictly below this level, m
  double base = 0;  // level L of the formula, m
  double xa = 0;    // ends of the piece, m
  double xb = 0;
  double middle = 0;  // (xa + xb) / 2: the cut-off line starts at (middle, base)
  double sign = 1;
};
using prepared_pieces_t = std::vector<load_piece_t>;

load_piece_t prepare_piece(const block_piece_t& piece, double unit_weight);
prepared_pieces_t prepare_pieces(const BlockPieces& pieces, double unit_weight);

// The signed stress one piece adds at the point (x, z): false when it does
// not act there. A piece acts on a sublayer only when its load level (the
// given level, else its own base) lies strictly above the sublayer's middle,
// and when no sheet pile lies between the middle of its base and (x, z);
// piles: the piles in reach from the piece at x.
bool piece_stress_at(const InputModel& model, const load_piece_t& piece, double x, double z,
                     sheet_pile_set_t piles, double& stress);
sheet_pile_set_t sheet_piles_in_reach(const InputModel& model, const load_piece_t& piece, double x);

// Adds the stress of the pieces of one divided block at position x, sublayer
// by sublayer and piece by piece in their order.
void add_prepared_stress(const InputModel& model, const prepared_pieces_t& pieces, double x,
                         const sublayer_levels_t& levels, StressSum into, soil_column_t& column);

// The same for the pieces of a block of unit weight gamma (kN/m3).
void add_pieces_stress(const InputModel& model, const BlockPieces& pieces, double unit_weight,
                       double x, StressSum into, soil_column_t& column);

// Point load P (kN) at (xp, yp): 3P / (2 pi) * d^3 / R^5, with d = yp - z and
// R = round_to(sqrt(dx^2 + d^2), 0.001), for every sublayer strictly below
// yp. A middle within half a millimetre of the load (R rounds to 0) has no
// finite stress; it gets nothing and notices, when given, hear of it once.
void add_point_load_stress(const InputModel& model, int index, double x, soil_column_t& column,
                           Notices* notices);
void add_point_load_stress(const InputModel& model, int index, double x,
                           const sublayer_levels_t& levels, soil_column_t& column,
                           Notices* notices);

// Line load q (kN/m) at (xp, yp): 2q / pi * d^3 / R^4, otherwise as the point
// load.
void add_line_load_stress(const InputModel& model, int index, double x, soil_column_t& column,
                          Notices* notices);
void add_line_load_stress(const InputModel& model, int index, double x,
                          const sublayer_levels_t& levels, soil_column_t& column, Notices* notices);

// Strip load q (kN/m2) from (xL, yL) to (xR, yR), acting at the level
// round_to((yL + yR) / 2, 0.001) on every sublayer strictly below it; the
// cut-off line starts at the middle of the strip.
void add_strip_load_stress(const InputModel& model, int index, double x, soil_column_t& column);
void add_strip_load_stress(const InputModel& model, int index, double x,
                           const sublayer_levels_t& levels, soil_column_t& column);

}  // namespace setleng
