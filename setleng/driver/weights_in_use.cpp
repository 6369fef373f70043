/*
 * Decides which soil blocks' unit weights a calculation uses. reads_overburden judges each block
 * by its method and the options. Only when some block does not read its own overburden are columns
 * built at every profile x and position x, to mark the blocks at or above a read sublayer.
 */
#include "setleng/driver/weights_in_use.h"

#include <algorithm>
#include <memory>

#include "setleng/driver/profile.h"
#include "setleng/geometry/block_outline.h"
#include "setleng/geometry/column_builder.h"
#include "setleng/results/result_records.h"
#include "setleng/settlement/final_settlement.h"

namespace setleng {
namespace {

// Marks the blocks of the column's sublayers that lie at or above the top
// of a sublayer whose overburden is read.
void mark_above_read(const InputModel& model, const soil_column_t& column,
                     std::array<bool, kMaxBlocks>& in_use) {
  const int count = std::clamp(column.count, 0, kMaxSublayers);
  bool any_read = false;
  double lowest_read_top = 0;  // m
  for (int i = 0; i < count; ++i) {
    if (!reads_overburden(model, model.soil_blocks[column.block[i]])) continue;
    // With read tops of -2 and -8 this is -8, so the marking below takes a sublayer with top -5
    // and not one with top -10.
    lowest_read_top = any_read ? std::min(lowest_read_top, column.top[i]) : column.top[i];
    any_read = true;
  }
  if (!any_read) return;
  for (int j = 0; j < count; ++j)
    if (column.top[j] >= lowest_read_top) in_use[column.block[j]] = true;
}

}  // namespace

bool reads_overburden(const InputModel& model, const soil_block_t& block) {
  switch (block.method) {
    case kMethodELogP:
    case kMethodCc:
    case kMethodMv:
      return true;
    case kMethodHough:
    case kMethodDeBeer:
      // Without immediate sand settlement, these methods fall through to the general rule below.
      if (model.opt_sand_immediate == 1) return true;
      break;
    default:
      break;
  }
  return block.soil_type != 1 && block.method != kMethodNone;
}

std::array<bool, kMaxBlocks> soil_weights_in_use(const InputModel& model) {
  std::array<bool, kMaxBlocks> in_use{};
  const int blocks = within_table(model.soil_count, kMaxBlocks);
  bool all_known = true;
  for (int b = 0; b < blocks; ++b) {
    in_use[b] = reads_overburden(model, model.soil_blocks[b]);
    all_known = all_known && in_use[b];
  }
  // With no blocks (soil_count 0), this returns every flag false without building a column.
  if (all_known) return in_use;
  auto column = std::make_unique<soil_column_t>();
  auto look_at = [&](double x) {
    build_soil_column(model, x, *column, nullptr);
    mark_above_read(model, *column, in_use);
  };
  for (int i = 0; i < kProfilePoints; ++i) look_at(profile_x(model, i));
  for (int p = 0; p < within_table(model.position_count, kMaxPositions); ++p)
    look_at(model.positions[p].x);
  return in_use;
}

}  // namespace setleng
