#pragma once
// Reading the straight figures of a user's DXF drawing with dxflib.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/dxf_fixup/figure.h"

namespace dxf_fixup {

struct DrawingRead {
  std::vector<Figure> figures;  // in file order
  std::string error;            // empty when the drawing was read
};

// Reads an ASCII DXF drawing (R12 and later) and keeps its LINE, LWPOLYLINE
// and POLYLINE entities of model space, in file order, in world coordinates.
// Left out: entities inside block definitions (and so whatever INSERT
// places), paper-space entities, polygon and polyface meshes, and every
// other kind (arcs, circles, ellipses, splines, texts, dimensions, hatches).
// Fails when the file cannot be read or is not a whole ASCII DXF (binary,
// truncated, a spoilt group code). A value that is no number reads as 0, as
// dxflib reads it.
DrawingRead ReadFigures(const std::filesystem::path& path);

}  // namespace dxf_fixup
