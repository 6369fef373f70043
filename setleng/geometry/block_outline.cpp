/*
 * Turns an embankment or cut block's vertex numbers into coordinates, in walk order, through one
 * template shared by both block kinds' vertex tables.
 */
#include "setleng/geometry/block_outline.h"

namespace setleng {
namespace {

template <std::size_t Slots>
void load_outline(const InputModel& model, const std::array<int, Slots>& vertices, int vertex_count,
                  block_outline_t& outline) {
  // Keeps every vertex slot within the outline's fixed arrays.
  static_assert(Slots <= kMaxOutlineVertices);
  // A negative vertex_count gives an empty outline, and one past the table stops at Slots.
  outline.count = within_table(vertex_count, static_cast<int>(Slots));
  for (int k = 0; k < outline.count; ++k) {
    const Point p = vertex_point(model, vertices[k]);
    outline.x[k] = p.x;
    outline.y[k] = p.y;
  }
}

}  // namespace

void load_emb_outline(const InputModel& model, int index, block_outline_t& outline) {
  const emb_block_t& block = model.emb_blocks[index];
  load_outline(model, block.vertices, block.vertex_count, outline);
}

void load_cut_outline(const InputModel& model, int index, block_outline_t& outline) {
  const cut_block_t& block = model.cut_blocks[index];
  load_outline(model, block.vertices, block.vertex_count, outline);
}

}  // namespace setleng
