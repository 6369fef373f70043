#pragma once
// The engine's input: everything the condition file "CAL_TNK.DAT" carries, in
// tables with fixed bounds. Filled once by the condition reader at the start
// of a run and read by every later step; the driver changes only a
// position's pc, the cut-block count and the sand blocks' method.
//
// Units after reading: lengths and coordinates m, unit weights kN/m3,
// pressures and strip loads kN/m2, point loads kN, line loads kN/m,
// Mv m2/kN, Cv m2/day, days. Names are raw CP932 bytes.
#include <array>
#include <cstdint>
#include <string>

namespace setleng {

inline constexpr int kMaxPoints = 501;  // slots 1..500 used, by number
inline constexpr int kMaxBlocks = 100;  // per kind of block
inline constexpr int kMaxPositions = 40;
inline constexpr int kMaxCurves = 100;  // slots 1..99 used, by number
inline constexpr int kMaxCurvePoints = 50;
inline constexpr int kMaxLoads = 5;  // per kind of load
inline constexpr int kMaxSheetPiles = 4;
inline constexpr int kSoilVertexSlots = 591;
inline constexpr int kEmbVertexSlots = 118;
inline constexpr int kCutVertexSlots = 593;
inline constexpr int kHoughClasses = 5;             // slots 1..5 of hough_curves
inline constexpr std::size_t kNameBytes = 127;      // job and position names
inline constexpr std::size_t kBlockNameBytes = 24;  // block names

// What the reader accepts beyond the tables' bounds. Every real is finite;
// every coordinate and level (points, label points, positions, loads, sheet
// piles) lies within +-1000 km, far beyond any section and small enough that
// the plots, the rounding and the profile stay well inside their ranges.
// Day counts (leave period, start and construction days) lie within the
// 16-bit range in which the settlement program keeps them, well inside what
// the time pass reaches, so no sum of days can overflow.
inline constexpr double kMaxCoordinate = 1e6;  // m
inline constexpr int kMinDay = -32768;
inline constexpr int kMaxDay = 32767;

struct boundary_point_t {
  double x = 0;
  double y = 0;
};

struct soil_block_t {
  std::int16_t soil_type = 0;  // 0 clay, 1 sand
  std::string name;            // at most 24 bytes
  double unit_weight = 0;      // effective unit weight, kN/m3
  double centre_x = 0;
  double centre_y = 0;
  std::int16_t vertex_count = 0;
  double n_value = 0;
  std::int16_t method = 0;    // 0 e-LogP, 1 Cc, 2 Mv, 3 B.K.Hough, 4 none, 5 DeBeer
  std::int16_t drainage = 0;  // 0 both faces, 1 one face
  std::int16_t elogp_curve = 0;
  std::int16_t mv_curve = 0;
  std::int16_t cv_curve = 0;
  double cc = 0;
  double cc2 = 0;                                // read, not used
  double cc3 = 0;                                // read, not used
  std::array<int, kSoilVertexSlots> vertices{};  // boundary-point numbers
  std::int16_t improvement = 0;                  // 0 none, 1 drains triangular, 2 drains square
  double drain_spacing = 0;                      // d, m
  double drain_diameter = 0;                     // dw, m
  double ch_ratio = 0;                           // alpha
  double kc_kw = 0;                              // permeability ratio kc/kw
  double stress_ratio = 0;                       // n (printed only)
  double replace_ratio = 0;                      // as (printed only)
  double reduction_factor = 0;                   // beta, multiplies every sublayer settlement
};

// Whether the block is improved with vertical drains (either pattern).
inline bool has_drains(const soil_block_t& b) {
  return b.improvement != 0;
}

struct emb_block_t {
  std::string name;  // at most 24 bytes
  double unit_weight = 0;
  double centre_x = 0;
  double centre_y = 0;
  std::int16_t vertex_count = 0;
  std::array<int, kEmbVertexSlots> vertices{};
  std::int16_t stage = 0;  // loading stage 1..10
  int start_day = 0;
  int build_days = 0;
};

struct cut_block_t {
  std::string name;  // at most 24 bytes
  double unit_weight = 0;
  double centre_x = 0;
  double centre_y = 0;
  std::int16_t vertex_count = 0;
  std::array<int, kCutVertexSlots> vertices{};
};

struct calc_position_t {
  std::string name;  // at most 127 bytes
  double x = 0;
  double pc = 0;  // cut overburden at x, kN/m2; set by the driver
};

struct soil_curve_t {
  int count = 0;
  int tag = 0;                                  // B.K.Hough class index as written; never used
  std::array<double, kMaxCurvePoints> value{};  // e, Mv (m2/kN) or Cv (m2/day)
  std::array<double, kMaxCurvePoints> p{};      // pressure, kN/m2
};

struct point_load_t {  // point loads (kN) and line loads (kN/m)
  double x = 0;
  double y = 0;
  double value = 0;
  std::int16_t stage = 0;
  int start_day = 0;
  int build_days = 0;
};

struct strip_load_t {
  double x_left = 0;
  double y_left = 0;
  double x_right = 0;
  double y_right = 0;
  double value = 0;  // kN/m2
  std::int16_t stage = 0;
  int start_day = 0;
  int build_days = 0;
};

struct sheet_pile_t {
  double x = 0;
  double top = 0;
  double bottom = 0;
};

struct InputModel {
  std::string project_name;  // at most 127 bytes
  int leave_days = 0;
  double target_residual = 0;  // m

  int opt_time_mode = 0;       // 0 leave period given, 1 residual settlement given
  int opt_sand_immediate = 0;  // 1 sand settles at once
  int opt_cut_preload = 0;     // 1 cut blocks act
  int opt_cut_stress = 0;      // 0 subtract pc, 1 subtract each sublayer's cut stress
  int opt_mv_pressure = 0;     // 0 P0 + dP/2, 1 sqrt(P0 (P0 + dP))
  int opt_cv_pressure = 0;     // as opt_mv_pressure, for Cv
  int opt_plot_scale = 0;      // 0 one scale for both axes
  int opt_soil_labels = 0;     // 0 "S%d"/"K%d", else names
  int opt_emb_labels = 0;      // 0 "M%d", else names

  int position_count = 0;
  int point_count = 0;
  int soil_count = 0;
  int emb_count = 0;
  int cut_count = 0;
  int point_load_count = 0;
  int line_load_count = 0;
  int strip_load_count = 0;
  int sheet_pile_count = 0;

  double x_min = 0;  // extent of the soil-block vertices; the profile runs between
  double x_max = 0;

  std::array<boundary_point_t, kMaxPoints> points{};
  std::array<soil_block_t, kMaxBlocks> soil_blocks{};
  std::array<emb_block_t, kMaxBlocks> emb_blocks{};
  std::array<cut_block_t, kMaxBlocks> cut_blocks{};
  std::array<calc_position_t, kMaxPositions> positions{};
  std::array<soil_curve_t, kMaxCurves> elogp_curves{};
  std::array<soil_curve_t, kMaxCurves> mv_curves{};
  std::array<soil_curve_t, kMaxCurves> cv_curves{};
  std::array<soil_curve_t, kMaxCurves> hough_curves{};
  std::array<point_load_t, kMaxLoads> point_loads{};
  std::array<point_load_t, kMaxLoads> line_loads{};
  std::array<strip_load_t, kMaxLoads> strip_loads{};
  std::array<sheet_pile_t, kMaxSheetPiles> sheet_piles{};
};

}  // namespace setleng
