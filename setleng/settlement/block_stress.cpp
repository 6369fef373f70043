/*
 * Works out the stress of one embankment or cut block at x. It loads the block's outline, divides
 * it into strip pieces and adds the pieces' stress, weighted by the block's unit weight, to the
 * column. The division is redone on every call.
 */
#include "setleng/settlement/block_stress.h"

#include "setleng/geometry/block_division.h"
#include "setleng/geometry/block_outline.h"
#include "setleng/settlement/stress_increase.h"

namespace setleng {

void add_embankment_stress(const InputModel& model, int index, double x, soil_column_t& column,
                           Notices* notices) {
  block_outline_t outline;
  load_emb_outline(model, index, outline);
  BlockPieces pieces;
  divide_block(outline, pieces, notices);
  add_pieces_stress(model, pieces, model.emb_blocks[index].unit_weight, x, StressSum::kLoad,
                    column);
}

void add_cut_stress(const InputModel& model, int index, double x, soil_column_t& column,
                    Notices* notices) {
  block_outline_t outline;
  load_cut_outline(model, index, outline);
  BlockPieces pieces;
  divide_block(outline, pieces, notices);
  // Cut blocks add into the cut sum, which the consolidation step can take as the relief pressure.
  add_pieces_stress(model, pieces, model.cut_blocks[index].unit_weight, x, StressSum::kCut, column);
}

}  // namespace setleng
