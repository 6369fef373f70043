#include "tools/dxf_fixup/segment_noding.h"

#include <algorithm>
#include <tuple>

#include "tools/dxf_fixup/point_snapper.h"
#include "tools/dxf_fixup/segment_grid.h"

namespace dxf_fixup {
namespace {

struct Split {
  int segment;
  double t;  // along the segment, 0 at its start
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
    // The grid's margin takes in a point just beyond tol through rounding.
    const SegmentGrid grid(live_, tol_ * 1.01);
    if (FindCrossings(grid) && FindTouches(grid)) return Chains();
    NodedSegments given_up;
    given_up.vertices = snapper_.vertices();
    given_up.over_budget = true;
    return given_up;
  }

 private:
  void SnapEnds() {
    ends_.reserve(input_.size());
    for (const PlaneSegment& s : input_) {
      const int a = snapper_.Snap(s.a);
      const int b = snapper_.Snap(s.b);
      ends_.push_back({a, b});
      if (a == b) continue;
      live_index_.push_back(static_cast<int>(ends_.size() - 1));
      live_.push_back({snapper_.vertices()[a], snapper_.vertices()[b]});
    }
  }

  void AddSplit(int live, PlanePoint at, int vertex) {
    const PlaneSegment& s = live_[live];
    splits_.push_back({live, ParameterAlong(s.a, s.b, at), vertex});
  }

  bool NearAnEnd(PlanePoint p, const PlaneSegment& s, const PlaneSegment& r) const {
    const double limit = tol_ * tol_;
    return SquaredDistance(p, s.a) <= limit || SquaredDistance(p, s.b) <= limit ||
           SquaredDistance(p, r.a) <= limit || SquaredDistance(p, r.b) <= limit;
  }

  // Step 2, for every pair of live segments that share a cell. The crossing
  // points are snapped in the order of the pairs, whatever the grid.
  bool FindCrossings(const SegmentGrid& grid) {
    struct Crossing {
      int i;
      int j;
      PlanePoint at;
    };
    std::vector<Crossing> crossings;
    std::vector<int> tested_with(live_.size(), -1);
    bool within_budget = true;
    for (int i = 0; i < static_cast<int>(live_.size()) && within_budget; ++i) {
      const PlaneSegment& s = live_[i];
      // Plain names: clang before 16 cannot capture structured bindings.
      const int sa = ends_[live_index_[i]].first;
      const int sb = ends_[live_index_[i]].second;
      grid.ForEachCell(s, [&](std::size_t cell) {
        for (const int j : grid.SegmentsIn(cell)) {
          if (!within_budget || j <= i || tested_with[j] == i) continue;
          tested_with[j] = i;
          if (++pair_tests_ > limits_.max_pair_tests) {
            within_budget = false;
            return;
          }
          const int ra = ends_[live_index_[j]].first;
          const int rb = ends_[live_index_[j]].second;
          if (sa == ra || sa == rb || sb == ra || sb == rb) continue;
          const PlaneSegment& r = live_[j];
          const double o1 = Orientation(s.a, s.b, r.a);
          const double o2 = Orientation(s.a, s.b, r.b);
          const double o3 = Orientation(r.a, r.b, s.a);
          const double o4 = Orientation(r.a, r.b, s.b);
          if (!((o1 < 0.0 && o2 > 0.0) || (o1 > 0.0 && o2 < 0.0))) continue;
          if (!((o3 < 0.0 && o4 > 0.0) || (o3 > 0.0 && o4 < 0.0))) continue;
          const double t = o3 / (o3 - o4);
          const PlanePoint x{s.a.x + t * (s.b.x - s.a.x), s.a.y + t * (s.b.y - s.a.y)};
          // A crossing at an end is a touch, which step 3 finds.
          if (NearAnEnd(x, s, r)) continue;
          crossings.push_back({i, j, x});
          // Each crossing splits two segments.
          if (2 * crossings.size() > limits_.max_split_points) {
            within_budget = false;
            return;
          }
        }
      });
    }
    if (!within_budget) return false;
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& p, const Crossing& q) { return std::tie(p.i, p.j) < std::tie(q.i, q.j); });
    for (const Crossing& c : crossings) {
      const int v = snapper_.Snap(c.at);
      const PlanePoint at = snapper_.vertices()[v];
      AddSplit(c.i, at, v);
      AddSplit(c.j, at, v);
    }
    // By segment, so that step 3 can pass over the points already found.
    std::stable_sort(splits_.begin(), splits_.end(),
                     [](const Split& p, const Split& q) { return p.segment < q.segment; });
    return true;
  }

  // Step 3, for every vertex in a cell that a live segment covers.
  bool FindTouches(const SegmentGrid& grid) {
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
    for (int i = 0; i < static_cast<int>(live_.size()) && within_budget; ++i) {
      const PlaneSegment& s = live_[i];
      const int sa = ends_[live_index_[i]].first;
      const int sb = ends_[live_index_[i]].second;
      for (; next_crossing < crossing_splits && splits_[next_crossing].segment == i; ++next_crossing) {
        tested_with[splits_[next_crossing].vertex] = i;
      }
      grid.ForEachCell(s, [&](std::size_t cell) {
        for (std::size_t k = start[cell]; k < start[cell + 1]; ++k) {
          const int v = in_cell[k];
          if (!within_budget || v == sa || v == sb || tested_with[v] == i) continue;
          tested_with[v] = i;
          if (++pair_tests_ > limits_.max_pair_tests) {
            within_budget = false;
            return;
          }
          if (SquaredDistanceToSegment(s.a, s.b, vertices[v]) > limit) continue;
          AddSplit(i, vertices[v], v);
          if (splits_.size() > limits_.max_split_points) {
            within_budget = false;
            return;
          }
        }
      });
    }
    return within_budget;
  }

  NodedSegments Chains() {
    std::sort(splits_.begin(), splits_.end(), [](const Split& p, const Split& q) {
      return std::tie(p.segment, p.t, p.vertex) < std::tie(q.segment, q.t, q.vertex);
    });
    NodedSegments out;
    out.chain_start.reserve(input_.size() + 1);
    out.chain.reserve(2 * input_.size() + splits_.size());
    std::size_t next_split = 0;
    int live = 0;
    for (const auto& [a, b] : ends_) {
      out.chain_start.push_back(out.chain.size());
      out.chain.push_back(a);
      if (a == b) continue;
      for (; next_split < splits_.size() && splits_[next_split].segment == live; ++next_split) {
        // A split point may have been found twice (as crossing and as touch).
        const int v = splits_[next_split].vertex;
        if (v != out.chain.back()) out.chain.push_back(v);
      }
      out.chain.push_back(b);
      ++live;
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
  std::vector<int> live_index_;            // per live segment: its input index
  std::vector<PlaneSegment> live_;         // the segments with length, between their vertices
  std::vector<Split> splits_;              // by live segment
  std::size_t pair_tests_ = 0;
};

}  // namespace

NodedSegments NodeSegments(std::span<const PlaneSegment> segments, double tol,
                           const NodingLimits& limits) {
  return Noder(segments, tol, limits).Run();
}

}  // namespace dxf_fixup
