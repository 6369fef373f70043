/*
 * Keeps, for one vertical section, the stress that each embankment and cut piece adds to every
 * sublayer, so that a block's share can be added to a column without computing it again. The
 * constructor lays all pieces out in one flat table, embankment blocks first and cut blocks after,
 * and records each block's first slot and count. compute then fills the table for position x, and
 * add_emb and add_cut add a block's rows into the column's stress or cut_stress, so compute must
 * run before either.
 */
#include "setleng/piece_stresses.h"

#include <algorithm>

#include "setleng/block_outline.h"
#include "setleng/stress_increase.h"

namespace setleng {

// Piece counts are clamped to 0..kMaxPieces, so a block with a negative count takes no slots; for
// example, blocks of 3 and 2 pieces get first slots 0 and 3, and a total of 5.
PieceStresses::PieceStresses(const InputModel& model, const divided_blocks_t& blocks) {
  int total = 0;
  for (int b = 0; b < within_table(model.emb_count, kMaxBlocks); ++b) {
    emb_first_[b] = total;
    emb_count_[b] = std::clamp(blocks.emb[b].count, 0, kMaxPieces);
    total += emb_count_[b];
  }
  for (int b = 0; b < within_table(model.cut_count, kMaxBlocks); ++b) {
    cut_first_[b] = total;
    cut_count_[b] = std::clamp(blocks.cut[b].count, 0, kMaxPieces);
    total += cut_count_[b];
  }
  values_.resize(total);
}

void PieceStresses::compute(const InputModel& model, const divided_blocks_t& blocks, double x,
                            const soil_column_t& column) {
  // Each piece alone into empty sums: 0 + sign * stress is the very term the
  // block's own sum would add, or nothing where the piece does not act.
  scratch_ = column;
  one_.count = 1;
  const auto each_piece = [&](const BlockPieces& pieces, int first, int count, double gamma,
                              StressSum into) {
    auto& sums = into == StressSum::kLoad ? scratch_.stress : scratch_.cut_stress;
    for (int k = 0; k < count; ++k) {
      one_.piece[0] = pieces.piece[k];
      // The sums are cleared before each piece, so the stored row holds that piece's stress alone.
      sums.fill(0);
      add_pieces_stress(model, one_, gamma, x, into, scratch_);
      values_[first + k] = sums;
    }
  };
  for (int b = 0; b < within_table(model.emb_count, kMaxBlocks); ++b)
    each_piece(blocks.emb[b], emb_first_[b], emb_count_[b], model.emb_blocks[b].unit_weight,
               StressSum::kLoad);
  for (int b = 0; b < within_table(model.cut_count, kMaxBlocks); ++b)
    each_piece(blocks.cut[b], cut_first_[b], cut_count_[b], model.cut_blocks[b].unit_weight,
               StressSum::kCut);
}

void PieceStresses::add(int first, int count, std::array<double, kMaxSublayers>& sums,
                        int sublayers) const {
  for (int i = 0; i < sublayers; ++i)
    for (int k = 0; k < count; ++k) sums[i] += values_[first + k][i];
}

void PieceStresses::add_emb(int b, soil_column_t& column) const {
  add(emb_first_[b], emb_count_[b], column.stress, std::clamp(column.count, 0, kMaxSublayers));
}

void PieceStresses::add_cut(int b, soil_column_t& column) const {
  add(cut_first_[b], cut_count_[b], column.cut_stress, std::clamp(column.count, 0, kMaxSublayers));
}

}  // namespace setleng
