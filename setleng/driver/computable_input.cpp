#include "setleng/driver/computable_input.h"

#include <string>

#include "common/cp932.h"
#include "common/format.h"
#include "setleng/geometry/block_outline.h"
#include "setleng/input/notices.h"
#include "setleng/settlement/curve_lookup.h"
#include "setleng/settlement/final_settlement.h"

namespace setleng {
namespace {

// Whether a block settles by the run's options, and the curve its method
// reads (none for DeBeer).
struct settling_t {
  bool settles = false;
  const char* method = nullptr;  // as the soil-layer table names it
  const char* curve = nullptr;   // as the user enters it
  const soil_curve_t* points = nullptr;
};

// The sand blocks' method becomes non-consolidating later in the run when
// sand does not settle at once; here it is still the method as read, for
// the condition echo.
settling_t settling_of(const InputModel& model, const soil_block_t& block) {
  const bool sand_settles = model.opt_sand_immediate == 1;
  if (!sand_settles && block.soil_type != 0) return {};
  switch (block.method) {
    case kMethodELogP:
      return {true, "e-LogP法", "e-logP曲線", &curve_number(model.elogp_curves, block.elogp_curve)};
    case kMethodCc:
      return {true, "Cc法", "e-logP曲線", &curve_number(model.elogp_curves, block.elogp_curve)};
    case kMethodMv:
      return {true, "Mv法", "LogMv-LogP曲線", &curve_number(model.mv_curves, block.mv_curve)};
    case kMethodHough:
      if (!sand_settles) return {};
      return {true, "B.K.Hough", "砂層のe-LogP曲線",
              &model.hough_curves[static_cast<std::size_t>(hough_class(block.n_value))]};
    case kMethodDeBeer:
      return {sand_settles};
    default:
      return {};
  }
}

std::string block_name(const soil_block_t& block, int b) {
  return common::Format("S%d（%s）", b + 1, common::FromCp932(block.name).c_str());
}

void check_curve(const InputModel& model, const soil_block_t& block, int b) {
  const settling_t needed = settling_of(model, block);
  if (needed.points == nullptr || needed.points->count > 0) return;
  std::string curve = needed.curve;
  if (block.method == kMethodHough)
    curve += common::Format("（%s）", hough_class_name(hough_class(block.n_value)));
  throw FatalError{
      common::Format("%sの沈下計算方法%sに必要な%sに点がないため、"
                     "沈下量を計算できません。\n%sを入力してください。",
                     block_name(block, b).c_str(), needed.method, curve.c_str(), curve.c_str()),
      "error"};
}

void check_reduction_factor(const InputModel& model, const soil_block_t& block, int b) {
  if (block.reduction_factor > 0 || !settling_of(model, block).settles) return;
  throw FatalError{
      common::Format("%sの沈下低減係数β（%.6g）が0以下のため、沈下量を計算できません。\n"
                     "促進工法の入力を開いてOKを押すと、応力分担比nと砂杭置換率asから"
                     "求め直されます。",
                     block_name(block, b).c_str(), block.reduction_factor),
      "error"};
}

}  // namespace

void check_computable_input(const InputModel& model) {
  const int count = within_table(model.soil_count, kMaxBlocks);
  for (int b = 0; b < count; ++b) check_curve(model, model.soil_blocks[b], b);
  for (int b = 0; b < count; ++b) check_reduction_factor(model, model.soil_blocks[b], b);
}

}  // namespace setleng
