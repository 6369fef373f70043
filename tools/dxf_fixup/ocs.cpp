/*
 * Turns a point in an object coordinate system into world coordinates: OcsToWcs builds the plane's
 * x and y axes from the normal with the helpers Cross and Unit, then sums the point's three
 * coordinates times those axes and the unit normal.
 */
#include "tools/dxf_fixup/ocs.h"

#include <cmath>

namespace dxf_fixup {
namespace {

Point3 Cross(const Point3& a, const Point3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Point3 Unit(const Point3& v) {
  const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return {v.x / length, v.y / length, v.z / length};
}

}  // namespace

Point3 OcsToWcs(const Point3& ocs, const Point3& normal) {
  const double length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
  // A zero normal, or one along +z of any length, leaves the point as it is; Unit would divide by
  // zero on the first.
  if (length == 0.0 || (normal.x == 0.0 && normal.y == 0.0 && normal.z > 0.0)) return ocs;
  const Point3 n = Unit(normal);
  constexpr double kNearZ = 1.0 / 64.0;
  const Point3 world_axis = (std::fabs(n.x) < kNearZ && std::fabs(n.y) < kNearZ) ? Point3{0.0, 1.0, 0.0}
                                                                               : Point3{0.0, 0.0, 1.0};
  const Point3 ax = Unit(Cross(world_axis, n));
  const Point3 ay = Unit(Cross(n, ax));
  return {ocs.x * ax.x + ocs.y * ay.x + ocs.z * n.x,
          ocs.x * ax.y + ocs.y * ay.y + ocs.z * n.y,
          ocs.x * ax.z + ocs.y * ay.z + ocs.z * n.z};
}

}  // namespace dxf_fixup
