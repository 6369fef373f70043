#pragma once
// Counts that a drawing declares before the items they count. dxflib sizes
// its buffers from them before it has seen a single item: the vertex count
// of a LWPOLYLINE (90), the knot, control-point and fit-point counts of a
// SPLINE (72, 73, 74) and the vertex count of a LEADER (76). A damaged
// drawing of a few kilobytes that declares 100,000,000 vertices would make
// it take gigabytes, so every such count is checked against what the rest of
// the file can hold first.
#include <string>
#include <string_view>

namespace dxf_fixup {

// Empty when every declared count of bytes (a whole file, FramingError
// empty) is at least 0 and at most the number of pairs after it divided by
// the pairs one item takes at least (2 for a vertex or point, x and y; 1 for
// a knot). Otherwise the first count that is not, with its line. The count
// is read as dxflib reads it: the leading whole number of the value, cut to
// 32 bits.
std::string DeclaredCountError(std::string_view bytes);

}  // namespace dxf_fixup
