/*
 * Gathers every embankment block and load with its stage number and days, then reports which
 * stages carry loads and rejects inconsistent stage input. check_stage_numbers requires each stage
 * number within 1 .. kMaxStages, the same start and construction days for all loads of a stage,
 * and used stages without gaps from 1; loaded_stages only marks the stages in range. Each
 * rejection throws FatalError naming the loads or stage concerned.
 */
#include "setleng/results/stage_numbers.h"

#include <string>
#include <vector>

#include "common/format.h"
#include "setleng/geometry/block_outline.h"
#include "setleng/input/notices.h"

namespace setleng {
namespace {

// A block or load that carries a stage number, as the user knows it.
struct staged_load_t {
  std::string name;  // "盛土ブロックM1", "集中荷重 No.2"
  int stage = 0;
  int start_day = 0;
  int build_days = 0;
};

// Every embankment block, then every point, line and strip load, in table
// order: the order in which the stage loop takes a stage's days.
std::vector<staged_load_t> staged_loads(const InputModel& model) {
  std::vector<staged_load_t> loads;
  for (int b = 0; b < within_table(model.emb_count, kMaxBlocks); ++b) {
    const emb_block_t& e = model.emb_blocks[b];
    loads.push_back({common::Format("盛土ブロックM%d", b + 1), e.stage, e.start_day, e.build_days});
  }
  // One loop serves the three load tables, which share the stage, start_day and build_days fields;
  // numbering restarts at 1 for each kind.
  const auto add_loads = [&](const char* kind, const auto& table, int count) {
    for (int k = 0; k < within_table(count, kMaxLoads); ++k)
      loads.push_back({common::Format("%s No.%d", kind, k + 1), table[k].stage, table[k].start_day,
                       table[k].build_days});
  };
  add_loads("集中荷重", model.point_loads, model.point_load_count);
  add_loads("等分布線荷重", model.line_loads, model.line_load_count);
  add_loads("等分布帯状荷重", model.strip_loads, model.strip_load_count);
  return loads;
}

void mark(int stage, std::array<bool, kMaxStages>& loaded) {
  // Stage numbers outside 1 .. kMaxStages are skipped here; check_stage_numbers is what rejects
  // them.
  if (stage >= 1 && stage <= kMaxStages) loaded[stage - 1] = true;
}

[[noreturn]] void stage_out_of_range(const staged_load_t& load) {
  throw FatalError{common::Format("%sの段階載荷番号%dは扱えません。\n"
                                  "段階載荷番号には1～%dを指定してください。",
                                  load.name.c_str(), load.stage, kMaxStages),
                   "error"};
}

[[noreturn]] void stage_days_differ(const staged_load_t& first, const staged_load_t& other) {
  throw FatalError{
      common::Format("段階載荷番号%dの荷重で開始日数または施工日数が異なります"
                     "（%sは開始日数%d日・施工日数%d日、%sは開始日数%d日・施工日数%d日）。"
                     "\n同じ段階の荷重には同じ開始日数と施工日数を指定してください。",
                     first.stage, first.name.c_str(), first.start_day, first.build_days,
                     other.name.c_str(), other.start_day, other.build_days),
      "error"};
}

}  // namespace

std::array<bool, kMaxStages> loaded_stages(const InputModel& model) {
  std::array<bool, kMaxStages> loaded{};
  for (const staged_load_t& load : staged_loads(model)) mark(load.stage, loaded);
  return loaded;
}

void check_stage_numbers(const InputModel& model) {
  const std::vector<staged_load_t> loads = staged_loads(model);
  // The first load of each stage, whose days every other load of the stage
  // must have.
  std::array<const staged_load_t*, kMaxStages> first{};
  for (const staged_load_t& load : loads) {
    // Checked before indexing first, so a stage of 0 or 11 never reaches the array.
    if (load.stage < 1 || load.stage > kMaxStages) stage_out_of_range(load);
    const staged_load_t*& stage_first = first[load.stage - 1];
    if (stage_first == nullptr) {
      // Points into loads, which is not changed again before the function returns, so the pointer
      // stays valid.
      stage_first = &load;
    } else if (load.start_day != stage_first->start_day ||
               load.build_days != stage_first->build_days) {
      // Each load is compared with the first of its stage in table order, so the message names
      // that first load and the first one that differs.
      stage_days_differ(*stage_first, load);
    }
  }
  // 0 means no gap found yet, since stage numbers start at 1.
  int first_missing = 0;
  // A used stage after a gap throws naming the gap: with stages 1 and 3 used, first_missing
  // becomes 2 at s = 2 and s = 3 throws for 2; unused stages only at the end, or no loads at all,
  // pass.
  for (int s = 1; s <= kMaxStages; ++s) {
    if (first[s - 1] == nullptr) {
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
