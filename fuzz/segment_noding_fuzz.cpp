// Bytes as segments for the DXF converter's splitting: the first byte picks
// the snap tolerance's share of the extent (1e-6, 1e-3 or 1e-2), then every
// 8 bytes are one segment of four 16-bit coordinates. Checked against a
// search of every pair: vertices lie more than the tolerance apart; two
// segments that cross far from their ends, once the ends have snapped (which
// can move a shallow crossing a long way, or undo it), pass through one
// vertex afterwards; and no two pieces cross except near one of their ends.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tools/dxf_fixup/plane.h"
#include "tools/dxf_fixup/segment_noding.h"

namespace {

using dxf_fixup::PlanePoint;
using dxf_fixup::PlaneSegment;

// s and r cross in their interiors, on any rounding of the tests.
bool ProperCrossing(const PlaneSegment& s, const PlaneSegment& r, PlanePoint& at) {
  if (!dxf_fixup::CrossProperly(s, r)) return false;
  const double o3 = dxf_fixup::Orientation(r.a, r.b, s.a), o4 = dxf_fixup::Orientation(r.a, r.b, s.b);
  const double t = o3 / (o3 - o4);
  at = {s.a.x + t * (s.b.x - s.a.x), s.a.y + t * (s.b.y - s.a.y)};
  return true;
}

bool NearEnds(PlanePoint p, const PlaneSegment& s, double limit) {
  return dxf_fixup::SquaredDistance(p, s.a) <= limit || dxf_fixup::SquaredDistance(p, s.b) <= limit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const double shares[] = {1e-6, 1e-3, 1e-2};
  const double share = shares[data[0] % 3];
  std::vector<PlaneSegment> segments;
  for (std::size_t at = 1; at + 8 <= size && segments.size() < 300; at += 8) {
    std::int16_t c[4];
    std::memcpy(c, data + at, sizeof c);
    segments.push_back({{c[0] / 16.0, c[1] / 16.0}, {c[2] / 16.0, c[3] / 16.0}});
  }
  if (segments.empty()) return 0;
  double min_x = segments[0].a.x, max_x = min_x, min_y = segments[0].a.y, max_y = min_y;
  for (const PlaneSegment& s : segments) {
    for (const PlanePoint& p : {s.a, s.b}) {
      min_x = std::min(min_x, p.x), max_x = std::max(max_x, p.x);
      min_y = std::min(min_y, p.y), max_y = std::max(max_y, p.y);
    }
  }
  const double tol = share * std::max(max_x - min_x, max_y - min_y);
  const dxf_fixup::NodedSegments noded = dxf_fixup::NodeSegments(segments, tol, {100'000'000, 10'000'000});
  if (noded.over_budget) std::abort();

  const auto& v = noded.vertices;
  for (std::size_t i = 0; i < v.size(); ++i) {
    for (std::size_t j = i + 1; j < v.size(); ++j) {
      if (dxf_fixup::SquaredDistance(v[i], v[j]) <= tol * tol) std::abort();
    }
  }
  const auto chain = [&](std::size_t i) {
    return std::vector<int>(noded.chain.begin() + noded.chain_start[i],
                            noded.chain.begin() + noded.chain_start[i + 1]);
  };
  // The segments between their snapped ends.
  std::vector<PlaneSegment> snapped;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const std::vector<int> ci = chain(i);
    snapped.push_back({v[ci.front()], v[ci.back()]});
  }
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const std::vector<int> ci = chain(i);
    for (std::size_t j = i + 1; j < segments.size(); ++j) {
      PlanePoint x;
      if (!ProperCrossing(snapped[i], snapped[j], x)) continue;
      const double limit = 4 * tol * tol;
      if (NearEnds(x, snapped[i], limit) || NearEnds(x, snapped[j], limit)) continue;
      const std::vector<int> cj = chain(j);
      const bool shared = std::any_of(ci.begin(), ci.end(), [&](int k) {
        return std::find(cj.begin(), cj.end(), k) != cj.end();
      });
      if (!shared) std::abort();
    }
  }
  std::vector<PlaneSegment> pieces;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const std::vector<int> ci = chain(i);
    for (std::size_t k = 1; k < ci.size(); ++k) pieces.push_back({v[ci[k - 1]], v[ci[k]]});
  }
  // Every pair of pieces only where that stays quick (300 crossing lines
  // make some 45,000 pieces).
  if (pieces.size() > 3000) return 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    for (std::size_t j = i + 1; j < pieces.size(); ++j) {
      PlanePoint x;
      if (!ProperCrossing(pieces[i], pieces[j], x)) continue;
      const double limit = 16 * tol * tol;
      if (!NearEnds(x, pieces[i], limit) && !NearEnds(x, pieces[j], limit)) std::abort();
    }
  }
  return 0;
}
