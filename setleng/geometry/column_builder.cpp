#include "setleng/geometry/column_builder.h"

#include <array>
#include <cmath>
#include <utility>

#include "common/format.h"
#include "setleng/geometry/block_outline.h"
#include "setleng/geometry/outline_crossings.h"
#include "setleng/geometry/round_to.h"
#include "setleng/input/section_heading.h"

namespace setleng {
namespace {

constexpr double kSameLevel = 0.00001;  // m

// The real-valued per-sublayer fields of each column, so that the sorts and
// the removal below move whole entries of either column.
template <class Column>
constexpr auto kRealFields = 0;
template <>
constexpr auto kRealFields<soil_column_t> =
    std::array{&soil_column_t::top, &soil_column_t::bottom, &soil_column_t::mid_depth,
               &soil_column_t::p0,  &soil_column_t::stress, &soil_column_t::cut_stress,
               &soil_column_t::cv,  &soil_column_t::p_cv};
template <>
constexpr auto kRealFields<cut_column_t> = std::array{&cut_column_t::top, &cut_column_t::bottom,
                                                      &cut_column_t::pressure, &cut_column_t::mid};

template <class Column>
void swap_entries(Column& c, int i, int j) {
  std::swap(c.block[i], c.block[j]);
  for (auto field : kRealFields<Column>) std::swap((c.*field)[i], (c.*field)[j]);
}

template <class Column>
void copy_entry(const Column& from_column, int from, Column& to_column, int to) {
  to_column.block[to] = from_column.block[from];
  for (auto field : kRealFields<Column>) (to_column.*field)[to] = (from_column.*field)[from];
}

// Keeps the marked entries in their order and clears the rest.
template <class Column>
void keep_only(Column& c, const std::array<bool, kMaxSublayers>& keep) {
  static const Column empty{};
  int kept = 0;
  for (int i = 0; i < c.count; ++i) {
    if (!keep[i]) continue;
    if (kept != i) copy_entry(c, i, c, kept);
    ++kept;
  }
  for (int i = kept; i < c.count; ++i) copy_entry(empty, 0, c, i);
  c.count = kept;
}

// A layer that another encloses (a lens drawn inside a layer) is left out;
// every layer is judged against the whole column as sorted. `kind` is the
// label letter of the blocks in the notice.
template <class Column>
void drop_nested(Column& c, double x, Notices* notices, char kind, const char* caption) {
  std::array<bool, kMaxSublayers> keep;
  keep.fill(true);
  for (int i = 0; i < c.count; ++i) {
    for (int j = 0; j < c.count; ++j) {
      if (j == i || !(c.top[j] - c.top[i] > kSameLevel && c.bottom[i] - c.bottom[j] > kSameLevel))
        continue;
      keep[i] = false;
      if (notices != nullptr)
        notices->Notice(
            section_heading(x) + common::Format("%c%dの層内に存在する中間層(%c%d)は省略します。",
                                                kind, c.block[j] + 1, kind, c.block[i] + 1),
            caption);
      break;
    }
  }
  keep_only(c, keep);
}

// Of layers sharing their top or their bottom the thickest stays, and of
// layers sharing both the first (x on a vertical boundary between blocks).
template <class Column>
void drop_shared_boundaries(Column& c) {
  std::array<bool, kMaxSublayers> keep;
  keep.fill(true);
  for (int i = 0; i < c.count; ++i) {
    for (int j = 0; j < c.count; ++j) {
      if (j == i) continue;
      const bool same_top = std::fabs(c.top[j] - c.top[i]) < kSameLevel;
      const bool same_bottom = std::fabs(c.bottom[j] - c.bottom[i]) < kSameLevel;
      const bool thicker = c.top[j] - c.bottom[j] > c.top[i] - c.bottom[i];
      if (((same_top || same_bottom) && thicker) || (same_top && same_bottom && j < i)) {
        keep[i] = false;
        break;
      }
    }
  }
  keep_only(c, keep);
}

}  // namespace

double build_soil_column(const InputModel& model, double x, soil_column_t& column,
                         Notices* notices) {
  column = soil_column_t{};
  double ground = -9999.99;
  const auto raise_ground = [&ground](span_t span) {
    if (std::fabs(span.top - span.bottom) >= 0.001 && span.top >= -9999.9 && span.top > ground)
      ground = span.top;
  };
  const int soil_count = within_table(model.soil_count, kMaxBlocks);
  for (int b = 0; b < soil_count; ++b) raise_ground(add_soil_spans(model, b, x, column));
  const int emb_count = within_table(model.emb_count, kMaxBlocks);
  for (int b = 0; b < emb_count; ++b) raise_ground(embankment_span_at(model, b, x));

  // mid_depth: depth of the sublayer's middle below the ground (m).
  for (int i = 0; i < column.count; ++i)
    column.mid_depth[i] = ground - round_to((column.top[i] + column.bottom[i]) / 2, 0.001);
  for (int i = 0; i < column.count; ++i)
    for (int j = i + 1; j < column.count; ++j)
      if (column.mid_depth[i] >= column.mid_depth[j]) swap_entries(column, i, j);

  drop_nested(column, x, notices, 'S', "土層ブロック注意");
  drop_shared_boundaries(column);
  return ground;
}

bool has_soil_at(const InputModel& model, double x) {
  soil_column_t scratch;
  const int soil_count = within_table(model.soil_count, kMaxBlocks);
  for (int b = 0; b < soil_count; ++b) {
    add_soil_spans(model, b, x, scratch);
    if (scratch.count > 0) return true;
  }
  return false;
}

double build_cut_column(const InputModel& model, double x, cut_column_t& column, Notices* notices) {
  column = cut_column_t{};
  if (model.opt_cut_preload == 0) return 0;
  const int cut_count = within_table(model.cut_count, kMaxBlocks);
  for (int b = 0; b < cut_count; ++b) add_cut_spans(model, b, x, column);

  for (int i = 0; i < column.count; ++i)
    column.mid[i] = round_to((column.top[i] + column.bottom[i]) / 2, 0.001);
  for (int i = 0; i < column.count; ++i)
    for (int j = i + 1; j < column.count; ++j)
      if (column.mid[i] <= column.mid[j]) swap_entries(column, i, j);

  drop_nested(column, x, notices, 'K', "切り土ブロック注意");
  drop_shared_boundaries(column);

  // pressure = gamma * H of the removed soil (kN/m2); pc is their sum.
  double pc = 0;
  for (int i = 0; i < column.count; ++i) {
    const double gamma = model.cut_blocks[column.block[i]].unit_weight;
    column.pressure[i] = round_to((column.top[i] - column.bottom[i]) * gamma, 0.001);
    pc += column.pressure[i];
  }
  return pc;
}

}  // namespace setleng
