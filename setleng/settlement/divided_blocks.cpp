#include "setleng/settlement/divided_blocks.h"

#include "setleng/geometry/block_division.h"
#include "setleng/geometry/block_outline.h"

namespace setleng {

void divide_blocks(const InputModel& model, divided_blocks_t& blocks, Notices* notices) {
  block_outline_t outline;
  BlockPieces pieces;
  for (int b = 0; b < within_table(model.emb_count, kMaxBlocks); ++b) {
    load_emb_outline(model, b, outline);
    divide_block(outline, pieces, notices);
    blocks.emb_loads[b] = prepare_pieces(pieces, model.emb_blocks[b].unit_weight);
  }
  for (int b = 0; b < within_table(model.cut_count, kMaxBlocks); ++b) {
    load_cut_outline(model, b, outline);
    divide_block(outline, pieces, notices);
    blocks.cut_loads[b] = prepare_pieces(pieces, model.cut_blocks[b].unit_weight);
  }
}

}  // namespace setleng
