#pragma once
// Object coordinate systems of DXF. A 2D polyline stores its vertices in the
// plane whose normal is its extrusion direction (codes 210/220/230), with the
// elevation as the third coordinate; a drawing mirrored in the CAD program
// typically carries the normal (0, 0, -1), which turns x around.
#include "tools/dxf_fixup/figure.h"

namespace dxf_fixup {

// World coordinates of the object-coordinate point ocs (x, y, elevation) of
// the plane with the given normal (any length; a zero normal counts as
// (0, 0, 1)), by the arbitrary axis algorithm of the DXF reference: the
// plane's x axis is Wy x N when N lies within 1/64 of the world z axis,
// otherwise Wz x N; its y axis is N x Ax.
Point3 OcsToWcs(const Point3& ocs, const Point3& normal);

}  // namespace dxf_fixup
