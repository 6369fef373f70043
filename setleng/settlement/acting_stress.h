#pragma once
// The stress increase of everything that acts at one x of the section, in the
// order that the sums are taken: embankment blocks, cut blocks, point loads,
// line loads, strip loads, each in table order.
#include <limits>

#include "setleng/geometry/block_outline.h"
#include "setleng/geometry/soil_column.h"
#include "setleng/input/input_model.h"
#include "setleng/input/notices.h"
#include "setleng/settlement/divided_blocks.h"
#include "setleng/settlement/stress_increase.h"

namespace setleng {

// The stage argument of the profile: every block and load acts, whatever its
// stage number, and none starts a stage.
inline constexpr int kEveryStage = std::numeric_limits<int>::max();

// What starts stage s: how many embankment blocks and loads carry its number,
// and the start day and construction days of the last of them (in the order
// embankments, point, line, strip loads).
struct stage_start_t {
  int loaded = 0;
  int start_day = 0;   // days
  int build_days = 0;  // days
};

// The stress of the blocks' pieces computed at x as it is needed.
class PiecesAtX {
 public:
  PiecesAtX(const InputModel& model, const divided_blocks_t& blocks, double x)
      : model_(model), blocks_(blocks), x_(x) {}
  void add_emb(int b, const sublayer_levels_t& levels, soil_column_t& column) const {
    add_prepared_stress(model_, blocks_.emb_loads[b], x_, levels, StressSum::kLoad, column);
  }
  void add_cut(int b, const sublayer_levels_t& levels, soil_column_t& column) const {
    add_prepared_stress(model_, blocks_.cut_loads[b], x_, levels, StressSum::kCut, column);
  }

 private:
  const InputModel& model_;
  const divided_blocks_t& blocks_;
  double x_;
};

namespace acting_detail {

// Whether an item of stage number item.stage acts at stage s; counts it when
// it starts that stage.
template <class Item>
bool acts(const Item& item, int s, stage_start_t& start) {
  if (item.stage > s) return false;
  if (item.stage == s) {
    ++start.loaded;
    start.start_day = item.start_day;
    start.build_days = item.build_days;
  }
  return true;
}

}  // namespace acting_detail

// Adds into column.stress the stress of every embankment block and load whose
// stage number is at most s, and into column.cut_stress that of every cut
// block, at x (m); the column's sums are not cleared first. BlockStress adds
// a whole block (PiecesAtX, or the stored piece stresses of a position).
template <class BlockStress>
stage_start_t add_acting_stress(const InputModel& model, const BlockStress& block_stress, double x,
                                int s, soil_column_t& column, Notices* notices) {
  using acting_detail::acts;
  stage_start_t start;
  const sublayer_levels_t levels = sublayer_levels(column);
  for (int b = 0; b < within_table(model.emb_count, kMaxBlocks); ++b)
    if (acts(model.emb_blocks[b], s, start)) block_stress.add_emb(b, levels, column);
  for (int b = 0; b < within_table(model.cut_count, kMaxBlocks); ++b)
    block_stress.add_cut(b, levels, column);
  for (int k = 0; k < within_table(model.point_load_count, kMaxLoads); ++k)
    if (acts(model.point_loads[k], s, start))
      add_point_load_stress(model, k, x, levels, column, notices);
  for (int k = 0; k < within_table(model.line_load_count, kMaxLoads); ++k)
    if (acts(model.line_loads[k], s, start))
      add_line_load_stress(model, k, x, levels, column, notices);
  for (int k = 0; k < within_table(model.strip_load_count, kMaxLoads); ++k)
    if (acts(model.strip_loads[k], s, start)) add_strip_load_stress(model, k, x, levels, column);
  return start;
}

}  // namespace setleng
