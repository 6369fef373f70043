// DXF_FIXUP <drawing.dxf>
//
// Converts the user's DXF drawing into "custom.dxf" in the current directory
// (the program folder, from which the section editor starts it), keeping its
// lines and polylines only, split so that they meet only at their ends (see
// figure_noding.h); see custom_dxf_writer.h for the output form.
// Exit codes: 0 converted; 1 the drawing cannot be read or has more
// crossings than the converter takes (nothing written); 2 wrong command
// line; 3 "custom.dxf" cannot be written.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "common/app_dir.h"
#include "common/replace_file.h"
#include "tools/dxf_fixup/custom_dxf_writer.h"
#include "tools/dxf_fixup/figure_noding.h"
#include "tools/dxf_fixup/figure_reader.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: DXF_FIXUP <drawing.dxf>\n");
    return 2;
  }
  const dxf_fixup::DrawingRead drawing = dxf_fixup::ReadFigures(argv[1]);
  if (!drawing.error.empty()) {
    std::fprintf(stderr, "DXF_FIXUP: %s: %s\n", argv[1], drawing.error.c_str());
    return 1;
  }
  const dxf_fixup::NodedFigures noded =
      dxf_fixup::NodeFigures(drawing.figures, dxf_fixup::LimitsForDrawing(drawing.bytes));
  if (noded.over_budget) {
    std::fprintf(stderr, "DXF_FIXUP: %s: too many crossings to split\n", argv[1]);
    return 1;
  }
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::current_path(ec);
  if (ec || !common::WriteFileAtomic(common::PathForWrite(folder, dxf_fixup::kCustomDxfName),
                                     dxf_fixup::CustomDxfBytes(noded.figures))) {
    std::fprintf(stderr, "DXF_FIXUP: %s cannot be written\n", dxf_fixup::kCustomDxfName.data());
    return 3;
  }
  return 0;
}
