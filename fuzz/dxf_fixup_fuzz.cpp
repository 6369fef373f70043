// Any bytes as the user's drawing, through the whole DXF converter: read
// (framing, declared counts, dxflib), split, write "custom.dxf". Whatever
// the converter writes must read back through the section editor's reader
// without an error and give exactly the pieces it wrote, with finite
// coordinates; and no two pieces may cross except near one of their ends
// (within four snap tolerances: a piece bends by up to one to meet a point).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "kosmcalc/model/custom_dxf_reader.h"
#include "tools/dxf_fixup/custom_dxf_writer.h"
#include "tools/dxf_fixup/figure_noding.h"
#include "tools/dxf_fixup/figure_reader.h"
#include "tools/dxf_fixup/plane.h"

namespace {

using dxf_fixup::PlanePoint;

bool NearAnEnd(PlanePoint x, const kosmcalc::model::DxfSegment& s, double limit) {
  const PlanePoint ends[] = {{s.X1, s.Y1}, {s.X2, s.Y2}};
  for (const PlanePoint& e : ends) {
    if (dxf_fixup::SquaredDistance(x, e) <= limit) return true;
  }
  return false;
}

void CheckNoCrossings(const std::vector<kosmcalc::model::DxfSegment>& segments, double tol) {
  const double limit = 16.0 * tol * tol;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const auto& s = segments[i];
    const PlanePoint a{s.X1, s.Y1}, b{s.X2, s.Y2};
    for (std::size_t j = i + 1; j < segments.size(); ++j) {
      const auto& r = segments[j];
      const PlanePoint c{r.X1, r.Y1}, d{r.X2, r.Y2};
      if (!dxf_fixup::CrossProperly({a, b}, {c, d})) continue;
      const double o3 = dxf_fixup::Orientation(c, d, a), o4 = dxf_fixup::Orientation(c, d, b);
      const double t = o3 / (o3 - o4);
      const PlanePoint x{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
      if (!NearAnEnd(x, s, limit) && !NearAnEnd(x, r, limit)) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const dxf_fixup::DrawingRead read = dxf_fixup::ReadFiguresFromBytes(bytes);
  if (!read.error.empty()) return 0;
  const dxf_fixup::NodedFigures noded =
      dxf_fixup::NodeFigures(read.figures, dxf_fixup::LimitsForDrawing(read.bytes));
  if (noded.over_budget) return 0;

  std::size_t pieces = 0;
  for (const dxf_fixup::Figure& f : noded.figures) {
    pieces += f.points.size() - 1 + (f.closed ? 1 : 0);
  }
  const kosmcalc::model::CustomDxf back =
      kosmcalc::model::ReadCustomDxf(dxf_fixup::CustomDxfBytes(noded.figures));
  if (back.error || back.segments.size() != pieces) std::abort();
  for (const auto& s : back.segments) {
    if (!std::isfinite(s.X1) || !std::isfinite(s.Y1) || !std::isfinite(s.X2) ||
        !std::isfinite(s.Y2)) {
      std::abort();
    }
  }
  if (back.segments.size() <= 2000) CheckNoCrossings(back.segments, dxf_fixup::SnapTolerance(read.figures));
  return 0;
}
