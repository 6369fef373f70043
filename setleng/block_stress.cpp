/*
 * Adds the stress of one embankment or cut block at x to a soil column. The block's vertex numbers
 * become coordinates from the model's point table, the outline is divided into pieces, and the
 * pieces' stress goes into the load or the cut sum. Embankment and cut differ only in their vertex
 * slot limit and in the sum they feed.
 */
#include "setleng/block_stress.h"

#include <algorithm>
#include <array>

#include "setleng/block_division.h"
#include "setleng/stress_increase.h"

namespace setleng {
namespace {

// Room for the largest vertex table of any block kind; the division works in
// the caller's lists, so they are fresh copies on every call.
inline constexpr int kMaxBlockVertices = kCutVertexSlots;

void add_block_stress(const InputModel& model, const int* vertices, int vertex_count,
                      double unit_weight, double x, StressSum into, soil_column_t& column,
                      Notices* notices) {
  // Clamping keeps the count within the fixed arrays below; a negative count gives an empty
  // outline.
  const int n = std::clamp(vertex_count, 0, kMaxBlockVertices);
  std::array<double, kMaxBlockVertices> xs;
  std::array<double, kMaxBlockVertices> ys;
  collect_block_vertices(model, vertices, n, xs.data(), ys.data());
  BlockPieces pieces;
  divide_block(xs.data(), ys.data(), n, pieces, notices);
  add_pieces_stress(model, pieces, unit_weight, x, into, column);
}

}  // namespace

void collect_block_vertices(const InputModel& model, const int* vertices, int vertex_count,
                            double* xs, double* ys) {
  for (int k = 0; k < vertex_count; ++k) {
    const int number = vertices[k];
    // A vertex number outside 0..kMaxPoints-1 reads as (0, 0) instead of indexing the point table.
    const bool known = number >= 0 && number < kMaxPoints;
    xs[k] = known ? model.points[number].x : 0;
    ys[k] = known ? model.points[number].y : 0;
  }
}

void add_embankment_stress(const InputModel& model, int index, double x, soil_column_t& column,
                           Notices* notices) {
  const emb_block_t& block = model.emb_blocks[index];
  add_block_stress(model, block.vertices.data(), std::min<int>(block.vertex_count, kEmbVertexSlots),
                   block.unit_weight, x, StressSum::kLoad, column, notices);
}

void add_cut_stress(const InputModel& model, int index, double x, soil_column_t& column,
                    Notices* notices) {
  const cut_block_t& block = model.cut_blocks[index];
  add_block_stress(model, block.vertices.data(), std::min<int>(block.vertex_count, kCutVertexSlots),
                   block.unit_weight, x, StressSum::kCut, column, notices);
}

}  // namespace setleng
