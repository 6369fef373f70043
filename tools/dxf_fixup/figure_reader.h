#pragma once
// Reading the straight figures of a user's DXF drawing with dxflib.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/dxf_fixup/figure.h"

namespace dxf_fixup {

struct DrawingRead {
  std::vector<Figure> figures;  // in file order
  std::size_t bytes = 0;        // size of the drawing
  std::string error;            // empty when the drawing was read
};

// The largest drawing taken (64 MiB); what the converter holds in memory is
// a fixed multiple of the file's size.
inline constexpr std::uintmax_t kMaxDrawingBytes = std::uintmax_t{64} << 20;

// Coordinates beyond this size (drawing units) are no section's.
inline constexpr double kMaxCoordinate = 1e9;

// Reads an ASCII DXF drawing (R12 and later) and keeps its LINE, LWPOLYLINE
// and POLYLINE entities of model space, in file order, in world coordinates.
// Left out: entities inside block definitions (and so whatever INSERT
// places), paper-space entities, polygon and polyface meshes, and every
// other kind (arcs, circles, ellipses, splines, texts, dimensions, hatches).
// Fails when the file cannot be read, is larger than kMaxDrawingBytes, is
// not a whole ASCII DXF (binary, truncated, a spoilt group code), declares a
// count of items that it cannot hold (DeclaredCountError), when a kept
// entity has a coordinate (codes 10..38 and 210..230) whose value line is
// not wholly a finite decimal number ("abc", an empty line, "12abc", "1,5",
// "nan", "0x1p3", "1e999"; dxflib would read each as some number), naming
// that line, or when a kept point lies beyond kMaxCoordinate. Numbers are
// read with a decimal point whatever the locale: while dxflib reads, the
// process's global C++ and C locales are the classic ones, and both are put
// back afterwards. So neither this nor ReadFiguresFromBytes may run while
// another thread reads, formats or sets through either global locale (nor
// two readings at once): that thread would see the classic locale, or one of
// them would put back the wrong one.
DrawingRead ReadFigures(const std::filesystem::path& path);

// The same for the bytes of a drawing; the same rule on threads.
DrawingRead ReadFiguresFromBytes(std::string_view bytes);

}  // namespace dxf_fixup
