/*
 * Caches, for one x and one column, the signed stress of every embankment and cut piece at every
 * sublayer middle. The stresses live in one flat vector, where each block owns a run of rows
 * starting at its first index. The constructor lays out those runs. compute must run for the
 * column before add_emb or add_cut, which sum one block's rows into column.stress or
 * column.cut_stress.
 */
#include "setleng/settlement/piece_stresses.h"

#include <algorithm>

#include "setleng/geometry/block_outline.h"
#include "setleng/settlement/stress_increase.h"

namespace setleng {

PieceStresses::PieceStresses(const InputModel& model, const divided_blocks_t& blocks) {
  int total = 0;
  // Embankment pieces take the first rows and cut pieces follow. A block with no pieces gets a
  // count of 0 and adds nothing.
  for (int b = 0; b < within_table(model.emb_count, kMaxBlocks); ++b) {
    emb_first_[b] = total;
    emb_count_[b] = static_cast<int>(blocks.emb_loads[b].size());
    total += emb_count_[b];
  }
  for (int b = 0; b < within_table(model.cut_count, kMaxBlocks); ++b) {
    cut_first_[b] = total;
    cut_count_[b] = static_cast<int>(blocks.cut_loads[b].size());
    total += cut_count_[b];
  }
  values_.resize(total);
}

void PieceStresses::compute(const InputModel& model, const divided_blocks_t& blocks, double x,
                            const soil_column_t& column) {
  // Each piece alone into an empty sum: 0 + its signed stress is the very
  // term the block's own sum would add, or nothing where the piece does not
  // act.
  const sublayer_levels_t levels = sublayer_levels(column);
  const int sublayers = std::clamp(column.count, 0, kMaxSublayers);
  const auto each_piece = [&](const prepared_pieces_t& pieces, int first, int count) {
    for (int k = 0; k < count; ++k) {
      std::array<double, kMaxSublayers>& sums = values_[first + k];
      // Each piece's row is cleared first, so a sublayer the piece does not act on holds 0 rather
      // than a value left from an earlier x.
      sums.fill(0);
      const sheet_pile_set_t reach = sheet_piles_in_reach(model, pieces[k], x);
      for (int i = 0; i < sublayers; ++i) {
        double ds;
        if (piece_stress_at(model, pieces[k], x, levels[i], reach, ds)) sums[i] += ds;
      }
    }
  };
  for (int b = 0; b < within_table(model.emb_count, kMaxBlocks); ++b)
    each_piece(blocks.emb_loads[b], emb_first_[b], emb_count_[b]);
  for (int b = 0; b < within_table(model.cut_count, kMaxBlocks); ++b)
    each_piece(blocks.cut_loads[b], cut_first_[b], cut_count_[b]);
}

void PieceStresses::add(int first, int count, std::array<double, kMaxSublayers>& sums,
                        int sublayers) const {
  // Sublayer outer and piece inner, the same order as add_prepared_stress, so each sum takes its
  // terms in the same sequence and rounds identically.
  for (int i = 0; i < sublayers; ++i)
    for (int k = 0; k < count; ++k) sums[i] += values_[first + k][i];
}

void PieceStresses::add_emb(int b, const sublayer_levels_t&, soil_column_t& column) const {
  add(emb_first_[b], emb_count_[b], column.stress, std::clamp(column.count, 0, kMaxSublayers));
}

void PieceStresses::add_cut(int b, const sublayer_levels_t&, soil_column_t& column) const {
  add(cut_first_[b], cut_count_[b], column.cut_stress, std::clamp(column.count, 0, kMaxSublayers));
}

}  // namespace setleng
