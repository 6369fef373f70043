#pragma once
// The stress that each piece of each embankment and cut block adds to each
// sublayer of one column, worked out once for a calculation position and then
// added stage by stage. Adding the stored values piece by piece, in the order
// add_pieces_stress takes them, gives the same sums to the last bit, while
// the ten stages of a position evaluate every piece only once.
#include <array>
#include <vector>

#include "setleng/geometry/block_piece.h"
#include "setleng/geometry/soil_column.h"
#include "setleng/input/input_model.h"
#include "setleng/settlement/divided_blocks.h"
#include "setleng/settlement/stress_increase.h"

namespace setleng {

class PieceStresses {
 public:
  // Room for every piece of the model's blocks (allocated here, once a run).
  PieceStresses(const InputModel& model, const divided_blocks_t& blocks);

  // The pieces' stresses at the middles of the column's sublayers, at x (m).
  void compute(const InputModel& model, const divided_blocks_t& blocks, double x,
               const soil_column_t& column);

  // Adds embankment block b into column.stress, cut block b into
  // column.cut_stress, as computed for that column.
  // The levels are those the values were computed at.
  void add_emb(int b, const sublayer_levels_t& levels, soil_column_t& column) const;
  void add_cut(int b, const sublayer_levels_t& levels, soil_column_t& column) const;

 private:
  void add(int first, int count, std::array<double, kMaxSublayers>& sums, int sublayers) const;

  std::array<int, kMaxBlocks> emb_first_{};  // first piece of each block in values_
  std::array<int, kMaxBlocks> cut_first_{};
  std::array<int, kMaxBlocks> emb_count_{};
  std::array<int, kMaxBlocks> cut_count_{};
  std::vector<std::array<double, kMaxSublayers>> values_;  // kN/m2 per piece and sublayer
};

}  // namespace setleng
