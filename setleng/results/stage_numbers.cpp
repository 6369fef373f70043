#include "setleng/results/stage_numbers.h"

#include "common/format.h"
#include "setleng/geometry/block_outline.h"
#include "setleng/input/notices.h"

namespace setleng {
namespace {

void mark(int stage, std::array<bool, kMaxStages>& loaded) {
  if (stage >= 1 && stage <= kMaxStages) loaded[stage - 1] = true;
}

}  // namespace

std::array<bool, kMaxStages> loaded_stages(const InputModel& model) {
  std::array<bool, kMaxStages> loaded{};
  for (int b = 0; b < within_table(model.emb_count, kMaxBlocks); ++b)
    mark(model.emb_blocks[b].stage, loaded);
  for (int k = 0; k < within_table(model.point_load_count, kMaxLoads); ++k)
    mark(model.point_loads[k].stage, loaded);
  for (int k = 0; k < within_table(model.line_load_count, kMaxLoads); ++k)
    mark(model.line_loads[k].stage, loaded);
  for (int k = 0; k < within_table(model.strip_load_count, kMaxLoads); ++k)
    mark(model.strip_loads[k].stage, loaded);
  return loaded;
}

void check_stage_numbers(const InputModel& model) {
  const std::array<bool, kMaxStages> loaded = loaded_stages(model);
  int first_missing = 0;
  for (int s = 1; s <= kMaxStages; ++s) {
    if (!loaded[s - 1]) {
      if (first_missing == 0) first_missing = s;
    } else if (first_missing != 0) {
      throw FatalError{common::Format("段階載荷番号%dの荷重がありません。\n"
                                      "段階載荷番号は1から順に欠番なく指定してください。",
                                      first_missing),
                       "error"};
    }
  }
}

}  // namespace setleng
