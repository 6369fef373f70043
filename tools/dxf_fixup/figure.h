#pragma once
// What the converter takes from a drawing: straight figures in file order.
#include <vector>

namespace dxf_fixup {

// A point in drawing units (world coordinates unless said otherwise).
struct Point3 {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

// The entity kind a figure came from and is written back as.
enum class FigureKind {
  Line,                 // LINE: exactly two points
  LightweightPolyline,  // LWPOLYLINE
  Polyline,             // old-style POLYLINE with VERTEX entities
};

// One figure of the drawing; its straight segments join consecutive points,
// and a closed figure also joins the last point to the first. Curvature
// (bulges) is not kept: curved polyline segments become straight.
struct Figure {
  FigureKind kind = FigureKind::Line;
  bool closed = false;
  std::vector<Point3> points;
};

}  // namespace dxf_fixup
