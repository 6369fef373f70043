#include "tools/dxf_fixup/segment_noding.h"

#include <algorithm>
#include <tuple>

#include "tools/dxf_fixup/point_snapper.h"
#include "tools/dxf_fixup/segment_grid.h"

namespace dxf_fixup {
namespace {

// Step 4 repeats steps 2 and 3 at most this often.
constexpr int kMaxRounds = 4;

// A piece of an input segment between two vertices.
struct Edge {
  int a;
  int b;
  int owner;  // the input segment
};

struct Split {
  int edge;
  double t;  // along the edge, 0 at its start
  int vertex;
};

PlanePoint LowerLeft(std::span<const PlaneSegment> segments, double tol) {
  PlanePoint corner = segments.empty() ? PlanePoint{} : segments[0].a;
  for (const PlaneSegment& s : segments) {
    corner.x = std::min({corner.x, s.a.x, s.b.x});
    corner.y = std::min({corner.y, s.a.y, s.b.y});
  }
  return {corner.x - 2.0 * tol, corner.y - 2.0 * tol};
}

class Noder {
 public:
  Noder(std::span<const PlaneSegment> segments, double tol, const NodingLimits& limits)
      : input_(segments),
        tol_(tol),
        limits_(limits),
        snapper_(LowerLeft(segments, tol), tol) {}

  NodedSegments Run() {
    SnapEnds();
    // In the first round every edge and vertex is new; later rounds test
    // only what the round before changed: edges it split, vertices it added.
    std::vector<bool> new_edge(edges_.size(), true);
    int first_new_vertex = 0;
    for (int round = 0; round < kMaxRounds; ++round) {
      std::vector<PlaneSegment> geometry;
      geometry.reserve(edges_.size());
      for (const Edge& e : edges_) geometry.push_back({Vertex(e.a), Vertex(e.b)});
      // The grid's margin takes in a point just beyond tol through rounding.
      const SegmentGrid grid(geometry, tol_ * 1.01);
      const int vertices_before = static_cast<int>(snapper_.vertices().size());
      if (!FindCrossings(grid, geometry, new_edge) ||
          !FindTouches(grid, geometry, new_edge, first_new_vertex)) {
        NodedSegments given_up;
        given_up.vertices = snapper_.vertices();
        given_up.over_budget = true;
        return given_up;
      }
      if (splits_.empty()) break;
      new_edge = SplitEdges();
      first_new_vertex = vertices_before;
    }
    return Chains();
  }

 private:
  PlanePoint Vertex(int v) const { return snapper_.vertices()[v]; }

  // Step 1.
  void SnapEnds() {
    ends_.reserve(input_.size());
    for (const PlaneSegment& s : input_) {
      const int a = snapper_.Snap(s.a);
      const int b = snapper_.Snap(s.b);
      if (a != b) edges_.push_back({a, b, static_cast<int>(ends_.size())});
      ends_.push_back({a, b});
    }
  }

  void AddSplit(int edge, const PlaneSegment& s, int vertex) {
    splits_.push_back({edge, ParameterAlong(s.a, s.b, Vertex(vertex)), vertex});
  }

  bool NearAnEnd(PlanePoint p, const PlaneSegment& s, const PlaneSegment& r) const {
    const double limit = tol_ * tol_;
    return SquaredDistance(p, s.a) <= limit || SquaredDistance(p, s.b) <= limit ||
           SquaredDistance(p, r.a) <= limit || SquaredDistance(p, r.b) <= limit;
  }

  // Step 2, for every pair of edges that share a cell, one of them new. The
  // crossing points are snapped in the order of the pairs, whatever the
  // grid.
  bool FindCrossings(const SegmentGrid& grid, const std::vector<PlaneSegment>& geometry,
                     const std::vector<bool>& new_edge) {
    struct Crossing {
      int i;
      int j;
      PlanePoint at;
    };
    std::vector<Crossing> crossings;
    std::vector<int> tested_with(edges_.size(), -1);
    bool within_budget = true;
    for (int i = 0; i < static_cast<int>(edges_.size()) && within_budget; ++i) {
      const PlaneSegment& s = geometry[i];
      // Plain names: clang before 16 cannot capture structured bindings.
      const int sa = edges_[i].a;
      const int sb = edges_[i].b;
      grid.ForEachCell(s, [&](std::size_t cell) {
        for (const int j : grid.SegmentsIn(cell)) {
          if (!within_budget || j <= i || tested_with[j] == i) continue;
          tested_with[j] = i;
          if (!new_edge[i] && !new_edge[j]) continue;
          if (++pair_tests_ > limits_.max_pair_tests) {
            within_budget = false;
            return;
          }
          const int ra = edges_[j].a;
          const int rb = edges_[j].b;
          if (sa == ra || sa == rb || sb == ra || sb == rb) continue;
          // Pieces of one segment lie along one line.
          if (edges_[i].owner == edges_[j].owner) continue;
          const PlaneSegment& r = geometry[j];
          // Where rounding decides a side, the crossing point would be
          // anywhere along nearly parallel lines; such ends are touches.
          if (!CrossProperly(s, r)) continue;
          const double o3 = Orientation(r.a, r.b, s.a);
          const double o4 = Orientation(r.a, r.b, s.b);
          const double t = o3 / (o3 - o4);
          const PlanePoint x{s.a.x + t * (s.b.x - s.a.x), s.a.y + t * (s.b.y - s.a.y)};
          // A crossing at an end is a touch, which step 3 finds.
          if (NearAnEnd(x, s, r)) continue;
          crossings.push_back({i, j, x});
          // Each crossing splits two edges.
          if (split_points_ + 2 * crossings.size() > limits_.max_split_points) {
            within_budget = false;
            return;
          }
        }
      });
    }
    if (!within_budget) return false;
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& p, const Crossing& q) {
      return std::tie(p.i, p.j) < std::tie(q.i, q.j);
    });
    for (const Crossing& c : crossings) {
      const int v = snapper_.Snap(c.at);
      AddSplit(c.i, geometry[c.i], v);
      AddSplit(c.j, geometry[c.j], v);
    }
    // By edge, so that step 3 can pass over the points already found.
    std::stable_sort(splits_.begin(), splits_.end(),
                     [](const Split& p, const Split& q) { return p.edge < q.edge; });
    return true;
  }

  // Step 3, for every vertex in a cell that an edge covers, the edge or the
  // vertex new.
  bool FindTouches(const SegmentGrid& grid, const std::vector<PlaneSegment>& geometry,
                   const std::vector<bool>& new_edge, int first_new_vertex) {
    const std::vector<PlanePoint>& vertices = snapper_.vertices();
    // The vertices of every cell, as the grid lists segments.
    std::vector<std::size_t> start(grid.CellCount() + 1, 0);
    for (const PlanePoint& p : vertices) ++start[grid.CellOf(p) + 1];
    for (std::size_t c = 0; c < grid.CellCount(); ++c) start[c + 1] += start[c];
    std::vector<int> in_cell(vertices.size());
    std::vector<std::size_t> fill(start.begin(), start.end() - 1);
    for (std::size_t v = 0; v < vertices.size(); ++v) {
      in_cell[fill[grid.CellOf(vertices[v])]++] = static_cast<int>(v);
    }

    const double limit = tol_ * tol_;
    std::vector<int> tested_with(vertices.size(), -1);
    const std::size_t crossing_splits = splits_.size();
    std::size_t next_crossing = 0;
    bool within_budget = true;
    for (int i = 0; i < static_cast<int>(edges_.size()) && within_budget; ++i) {
      const PlaneSegment& s = geometry[i];
      const int sa = edges_[i].a;
      const int sb = edges_[i].b;
      const bool edge_is_new = new_edge[i];
      for (; next_crossing < crossing_splits && splits_[next_crossing].edge == i; ++next_crossing) {
        tested_with[splits_[next_crossing].vertex] = i;
      }
      grid.ForEachCell(s, [&](std::size_t cell) {
        for (std::size_t k = start[cell]; k < start[cell + 1]; ++k) {
          const int v = in_cell[k];
          if (!within_budget || v == sa || v == sb || tested_with[v] == i) continue;
          tested_with[v] = i;
          if (!edge_is_new && v < first_new_vertex) continue;
          if (++pair_tests_ > limits_.max_pair_tests) {
            within_budget = false;
            return;
          }
          if (SquaredDistanceToSegment(s.a, s.b, vertices[v]) > limit) continue;
          AddSplit(i, s, v);
          if (split_points_ + splits_.size() > limits_.max_split_points) {
            within_budget = false;
            return;
          }
        }
      });
    }
    return within_budget;
  }

  // Replaces every split edge by its pieces, in place; true for the pieces.
  std::vector<bool> SplitEdges() {
    std::sort(splits_.begin(), splits_.end(), [](const Split& p, const Split& q) {
      return std::tie(p.edge, p.t, p.vertex) < std::tie(q.edge, q.t, q.vertex);
    });
    std::vector<Edge> pieces;
    std::vector<bool> is_new;
    pieces.reserve(edges_.size() + splits_.size());
    std::size_t next = 0;
    for (int i = 0; i < static_cast<int>(edges_.size()); ++i) {
      const Edge& e = edges_[i];
      if (next >= splits_.size() || splits_[next].edge != i) {
        pieces.push_back(e);
        is_new.push_back(false);
        continue;
      }
      int from = e.a;
      for (; next < splits_.size() && splits_[next].edge == i; ++next) {
        // A split point may have been found twice (as crossing and as touch).
        const int v = splits_[next].vertex;
        if (v == from) continue;
        pieces.push_back({from, v, e.owner});
        is_new.push_back(true);
        from = v;
      }
      pieces.push_back({from, e.b, e.owner});
      is_new.push_back(true);
    }
    split_points_ += splits_.size();
    splits_.clear();
    edges_ = std::move(pieces);
    return is_new;
  }

  NodedSegments Chains() const {
    NodedSegments out;
    out.chain_start.reserve(input_.size() + 1);
    out.chain.reserve(ends_.size() + edges_.size());
    std::size_t next_edge = 0;
    for (int s = 0; s < static_cast<int>(ends_.size()); ++s) {
      out.chain_start.push_back(out.chain.size());
      out.chain.push_back(ends_[s].first);
      for (; next_edge < edges_.size() && edges_[next_edge].owner == s; ++next_edge) {
        out.chain.push_back(edges_[next_edge].b);
      }
    }
    out.chain_start.push_back(out.chain.size());
    out.vertices = snapper_.vertices();
    return out;
  }

  std::span<const PlaneSegment> input_;
  double tol_;
  NodingLimits limits_;
  PointSnapper snapper_;
  std::vector<std::pair<int, int>> ends_;  // per input segment: start and end vertex
  std::vector<Edge> edges_;                // the pieces so far, in input order
  std::vector<Split> splits_;              // of this round, by edge
  std::size_t pair_tests_ = 0;
  std::size_t split_points_ = 0;
};

}  // namespace

NodedSegments NodeSegments(std::span<const PlaneSegment> segments, double tol,
                           const NodingLimits& limits) {
  return Noder(segments, tol, limits).Run();
}

}  // namespace dxf_fixup
