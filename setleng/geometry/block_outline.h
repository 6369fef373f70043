#pragma once
// A block's polygon as coordinates, looked up from the boundary points that
// its vertex numbers name. The walk is clockwise with y up and carries no
// closing copy of the first vertex.
#include <array>

#include "setleng/geometry/segment_geometry.h"
#include "setleng/input/input_model.h"

namespace setleng {

// Room for the longest vertex table of the model (cut blocks).
inline constexpr int kMaxOutlineVertices = kCutVertexSlots;

struct block_outline_t {
  int count = 0;
  // m; only the first count entries are set. Left without initialisers so
  // that a scratch outline on the stack costs nothing to create.
  std::array<double, kMaxOutlineVertices> x;
  std::array<double, kMaxOutlineVertices> y;
};

// The boundary point that a vertex number names. A number outside the point
// table names the unused slot 0, so a damaged condition file cannot make the
// engine read past the table.
inline Point vertex_point(const InputModel& model, int number) {
  const bool in_table = number >= 0 && number < kMaxPoints;
  const boundary_point_t& p = model.points[in_table ? number : 0];
  return {p.x, p.y};
}

// A count of used entries as far as its table reaches (0 .. slots): the
// counts come from the condition file, the tables have fixed bounds.
inline int within_table(int count, int slots) {
  return count < 0 ? 0 : (count > slots ? slots : count);
}

// The outline of emb_blocks[index] or cut_blocks[index].
void load_emb_outline(const InputModel& model, int index, block_outline_t& outline);
void load_cut_outline(const InputModel& model, int index, block_outline_t& outline);

}  // namespace setleng
