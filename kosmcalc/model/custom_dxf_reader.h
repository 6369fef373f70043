#pragma once
// Reader of "custom.dxf", the drawing that the pre-converter DXF_FIXUP leaves
// in the program folder: a DXF text file read as pairs of lines, a group-code
// line and a value line. Only the line segments of its entities are taken:
//
//   from "2"/"ENTITIES" on (the flag stays on), at the top level:
//   LINE        10 x1, 20 y1, 11 x2, 21 y2 (30 z1, 31 z2 kept when they come
//               first); the entity is done once all four coordinates are in,
//               and the top level skips what remains of it
//   VERTEX      the first vertex of a polyline: 10 x, 20 y, 30 z complete a
//               vertex, each vertex after the first gives the segment from
//               the one before; "0"/"VERTEX" goes on, "0"/"SEQEND" ends it
//               (a closed polyline is not closed here)
//   LWPOLYLINE  90 vertex count (below 2: no segment), 70 flags (exactly 1:
//               closed), 10 x and 20 y complete a vertex; done after the
//               counted vertices, closed by a segment back to the first
//
// At the top level a code line is compared after trimming blanks and only
// "0" and "2" mean anything; inside an entity a code is the whole number
// that the line starts with (anything else counts as 0). Every other code is
// skipped with its value, and so is every other entity (arcs, text, the
// POLYLINE header, bulges). Coordinates are in drawing units.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kosmcalc::model {

inline constexpr const char* kCustomDxfName = "custom.dxf";

// One straight segment from (X1, Y1) to (X2, Y2). The z values are carried
// along and not used.
struct DxfSegment {
  double X1 = 0;
  double Y1 = 0;
  double Z1 = 0;
  double X2 = 0;
  double Y2 = 0;
  double Z2 = 0;
};

// Why the file cannot be used: a value that is no number, or an entity that
// the file or the next entity ("0" inside LINE, LWPOLYLINE, or a vertex run
// before its SEQEND) cuts short.
struct CustomDxfError {
  int line = 0;  // 1-based line of the file
  std::string what;
};

struct CustomDxf {
  std::vector<DxfSegment> segments;  // in file order
  std::optional<CustomDxfError> error;
};

// The segments of the whole file (bytes as read, lines ended by CR LF or
// LF). On an error the segments read up to it are kept, but callers give the
// file up.
CustomDxf ReadCustomDxf(std::string_view bytes);

}  // namespace kosmcalc::model
