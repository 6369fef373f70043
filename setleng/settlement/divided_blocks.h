#pragma once
// The strip pieces of every embankment and cut block, divided once per run.
// A block's division depends only on its outline, not on the x at which its
// stress is wanted, so the profile's 1000 points and every stage of every
// position reuse the same pieces.
#include <array>

#include "setleng/geometry/block_piece.h"
#include "setleng/input/input_model.h"
#include "setleng/settlement/stress_increase.h"

namespace setleng {

// Each block's pieces as the stress formulas take them, with the block's
// unit weight.
struct divided_blocks_t {
  std::array<prepared_pieces_t, kMaxBlocks> emb_loads;
  std::array<prepared_pieces_t, kMaxBlocks> cut_loads;
};

// Divides every embankment block and every cut block the model counts (the
// cut-block count as the run options left it). A block that gives 100 pieces
// ends the run (FatalError); so does one that cannot be divided, with a
// message that names it (kind, number and name), says that its outline
// cannot be divided into strips and what the user can do about it.
void divide_blocks(const InputModel& model, divided_blocks_t& blocks);

}  // namespace setleng
