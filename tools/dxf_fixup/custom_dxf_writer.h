#pragma once
// The converted drawing "custom.dxf" that the section editor's DXF import
// scans: ASCII DXF with CR LF line ends, group codes without padding, and
// nothing but one ENTITIES section:
//
//   0 SECTION / 2 ENTITIES / entities... / 0 ENDSEC / 0 EOF
//   LINE:        0 LINE, 8 0, 10 x1, 20 y1, 30 z1, 11 x2, 21 y2, 31 z2
//   LWPOLYLINE:  0 LWPOLYLINE, 8 0, 90 vertex count, 70 flags (exactly 1
//                when closed, else 0), then 10 x, 20 y for every vertex
//   POLYLINE:    0 POLYLINE, 8 0, 66 1, 70 0, 10 0, 20 0, 30 0, then for
//                every vertex 0 VERTEX, 8 0, 10 x, 20 y, 30 z, then
//                0 SEQEND, 8 0
//
// (one "code value" pair per two lines). The import reads the vertex count
// and the flags of a LWPOLYLINE before its vertices, completes a VERTEX at
// code 30 and never closes a POLYLINE, so a closed POLYLINE is written open
// with its first vertex repeated at the end. Polylines of fewer than two
// vertices give no segment and are not written. Numbers are plain decimals
// ("-3.5", "0.00049", "40"), never with an exponent, with the fewest digits
// that give back the very same double.
#include <string>
#include <string_view>
#include <vector>

#include "tools/dxf_fixup/figure.h"

namespace dxf_fixup {

inline constexpr std::string_view kCustomDxfName = "custom.dxf";

// The whole file for figures, in their order.
std::string CustomDxfBytes(const std::vector<Figure>& figures);

// A coordinate as written (see above); -0 is written as "0". value must be
// finite.
std::string DxfNumberText(double value);

}  // namespace dxf_fixup
