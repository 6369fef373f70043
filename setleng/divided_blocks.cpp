/*
 * Divides each embankment and cut block outline into pieces and prepares those pieces with the
 * block's unit weight, storing both per block; one outline record is reloaded for every block.
 */
#include "setleng/divided_blocks.h"

#include "setleng/block_division.h"
#include "setleng/block_outline.h"

namespace setleng {

void divide_blocks(const InputModel& model, divided_blocks_t& blocks, Notices* notices) {
  block_outline_t outline;
  for (int b = 0; b < within_table(model.emb_count, kMaxBlocks); ++b) {
    load_emb_outline(model, b, outline);
    divide_block(outline, blocks.emb[b], notices);
    blocks.emb_loads[b] = prepare_pieces(blocks.emb[b], model.emb_blocks[b].unit_weight);
  }
  for (int b = 0; b < within_table(model.cut_count, kMaxBlocks); ++b) {
    load_cut_outline(model, b, outline);
    divide_block(outline, blocks.cut[b], notices);
    blocks.cut_loads[b] = prepare_pieces(blocks.cut[b], model.cut_blocks[b].unit_weight);
  }
}

}  // namespace setleng
