/*
 * Sums, at one x, the stress of the blocks and loads that act at stage s into a soil column, and
 * reports what begins that stage. The acts helper both filters by stage and records each item
 * whose number equals s, so the loop order decides whose start and construction days the result
 * keeps.
 */
#include "setleng/acting_stress.h"

#include "setleng/block_outline.h"
#include "setleng/block_stress.h"
#include "setleng/stress_increase.h"

namespace setleng {
namespace {

// Whether an item of stage number `stage` acts at stage s, and counts it
// when it starts that stage.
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

}  // namespace

stage_start_t add_acting_stress(const InputModel& model, double x, int s, soil_column_t& column,
                                Notices* notices) {
  stage_start_t start;
  for (int b = 0; b < within_table(model.emb_count, kMaxBlocks); ++b)
    if (acts(model.emb_blocks[b], s, start)) add_embankment_stress(model, b, x, column, notices);
  // Cut blocks have no stage test: each cut block adds to the column at every stage and never
  // counts towards start.loaded.
  for (int b = 0; b < within_table(model.cut_count, kMaxBlocks); ++b)
    add_cut_stress(model, b, x, column, notices);
  for (int k = 0; k < within_table(model.point_load_count, kMaxLoads); ++k)
    if (acts(model.point_loads[k], s, start)) add_point_load_stress(model, k, x, column, notices);
  for (int k = 0; k < within_table(model.line_load_count, kMaxLoads); ++k)
    if (acts(model.line_loads[k], s, start)) add_line_load_stress(model, k, x, column, notices);
  for (int k = 0; k < within_table(model.strip_load_count, kMaxLoads); ++k)
    if (acts(model.strip_loads[k], s, start)) add_strip_load_stress(model, k, x, column);
  return start;
}

}  // namespace setleng
