/*
 * Repairs figures by splitting their segments where they meet and dropping repeated pieces.
 * NodeFigures flattens every figure into plane segments in figure order and nodes them with a
 * tolerance from SnapTolerance. It then walks the chains in that same order, so segment numbers
 * line up with figures. Each piece between neighbouring chain vertices is kept only the first time
 * its vertex pair is seen. FigureBuilder turns one figure's pieces back into lines, a closed loop
 * or open runs, all at z 0.
 */
#include "tools/dxf_fixup/figure_noding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>

namespace dxf_fixup {
namespace {

// The segments of a figure in order: consecutive points, and for a closed
// figure the last point back to the first.
std::size_t SegmentCount(const Figure& f) {
  if (f.points.size() < 2) return 0;
  // A closed two-point figure gives two segments, a to b and b back to a; fewer than two points
  // give none, closed or not.
  return f.points.size() - 1 + (f.closed ? 1 : 0);
}

std::vector<PlaneSegment> Segments(const std::vector<Figure>& figures) {
  std::vector<PlaneSegment> segments;
  for (const Figure& f : figures) {
    const std::size_t n = SegmentCount(f);
    for (std::size_t i = 0; i < n; ++i) {
      const Point3& a = f.points[i];
      const Point3& b = f.points[(i + 1) % f.points.size()];
      segments.push_back({{a.x, a.y}, {b.x, b.y}});
    }
  }
  return segments;
}

// from and to index the noded vertices; kept is false when the same vertex pair, in either
// direction, was already used by an earlier piece of any figure.
struct Piece {
  int from;
  int to;
  bool kept;
};

// Builds the repaired figures of one input figure from its pieces.
class FigureBuilder {
 public:
  FigureBuilder(const std::vector<PlanePoint>& vertices, std::vector<Figure>& out)
      : vertices_(vertices), out_(out) {}

  void Add(const Figure& figure, const std::vector<Piece>& pieces) {
    if (figure.kind == FigureKind::Line) {
      for (const Piece& p : pieces) {
        if (p.kept) out_.push_back({FigureKind::Line, false, {Point(p.from), Point(p.to)}});
      }
      return;
    }
    const bool all_kept = std::all_of(pieces.begin(), pieces.end(), [](const Piece& p) { return p.kept; });
    if (figure.closed && all_kept && !pieces.empty()) {
      Figure loop{figure.kind, true, {}};
      for (const Piece& p : pieces) loop.points.push_back(Point(p.from));
      out_.push_back(std::move(loop));
      return;
    }
    // Open runs of kept pieces; a closed figure's runs start after a dropped
    // piece, so that a run may go on through its first point.
    std::size_t first = 0;
    // Starting past the first dropped piece gathers the run through the first point whole: pieces
    // kept, kept, dropped, kept give one run of pieces 3, 0, 1 rather than two runs.
    if (figure.closed) {
      while (first < pieces.size() && pieces[first].kept) ++first;
    }
    Figure run{figure.kind, false, {}};
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      const Piece& p = pieces[(first + k) % pieces.size()];
      if (!p.kept) {
        Flush(run);
        continue;
      }
      if (run.points.empty()) run.points.push_back(Point(p.from));
      run.points.push_back(Point(p.to));
    }
    Flush(run);
  }

 private:
  Point3 Point(int v) const { return {vertices_[v].x, vertices_[v].y, 0.0}; }

  void Flush(Figure& run) {
    if (run.points.size() >= 2) out_.push_back(run);
    run.points.clear();
  }

  const std::vector<PlanePoint>& vertices_;
  std::vector<Figure>& out_;
};

std::uint64_t PieceKey(int a, int b) {
  // The smaller index goes high and the larger low, so 3 to 7 and 7 to 3 both give (3 << 32) | 7;
  // indices must be non-negative.
  return (static_cast<std::uint64_t>(std::min(a, b)) << 32) | static_cast<std::uint32_t>(std::max(a, b));
}

}  // namespace

double SnapTolerance(const std::vector<Figure>& figures) {
  bool any = false;
  double min_x = 0.0, min_y = 0.0, max_x = 0.0, max_y = 0.0, size = 0.0;
  for (const Figure& f : figures) {
    for (const Point3& p : f.points) {
      if (!any) {
        min_x = max_x = p.x;
        min_y = max_y = p.y;
        any = true;
      }
      min_x = std::min(min_x, p.x);
      max_x = std::max(max_x, p.x);
      min_y = std::min(min_y, p.y);
      max_y = std::max(max_y, p.y);
      size = std::max({size, std::abs(p.x), std::abs(p.y)});
    }
  }
  // extent is the longer side of the bounding box and size the largest absolute coordinate; with
  // no points both stay 0 and the tolerance is 0.
  const double extent = std::max(max_x - min_x, max_y - min_y);
  return std::max(kRelativeSnapTolerance * extent, kRoundingShare * size);
}

NodingLimits LimitsForDrawing(std::size_t bytes) {
  // The limits grow with the file: 1,000,000 bytes give {26,000,000, 600,000}.
  return {10'000'000 + 16 * bytes, 100'000 + bytes / 2};
}

NodedFigures NodeFigures(const std::vector<Figure>& figures, const NodingLimits& limits) {
  const std::vector<PlaneSegment> segments = Segments(figures);
  const NodedSegments noded = NodeSegments(segments, SnapTolerance(figures), limits);
  NodedFigures out;
  if (noded.over_budget) {
    out.over_budget = true;
    return out;
  }
  // seen spans all figures, so a piece that two figures share is written only with the first of
  // them.
  std::unordered_set<std::uint64_t> seen;
  FigureBuilder builder(noded.vertices, out.figures);
  std::vector<Piece> pieces;
  std::size_t segment = 0;
  for (const Figure& f : figures) {
    pieces.clear();
    const std::size_t n = SegmentCount(f);
    for (std::size_t i = 0; i < n; ++i, ++segment) {
      // Each neighbouring pair of vertices in a segment's chain is one piece, so a zero-length
      // segment whose chain holds one vertex gives no piece.
      for (std::size_t k = noded.chain_start[segment] + 1; k < noded.chain_start[segment + 1]; ++k) {
        const int from = noded.chain[k - 1];
        const int to = noded.chain[k];
        pieces.push_back({from, to, seen.insert(PieceKey(from, to)).second});
      }
    }
    builder.Add(f, pieces);
  }
  return out;
}

}  // namespace dxf_fixup
