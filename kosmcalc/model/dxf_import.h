#pragma once
// Taking the boundary points and boundary lines of a section from a DXF
// drawing: the pre-converter DXF_FIXUP turns the drawing into "custom.dxf",
// whose line segments become boundary lines between boundary points, and the
// scale dialog lets the user scale and shift the points. Everything else in
// the project (terrain lines, blocks, soil data, loads, stages, positions)
// stays as it was.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "kosmcalc/model/custom_dxf_reader.h"
#include "kosmcalc/model/dxf_scale_dialog.h"
#include "kosmcalc/model/project.h"
#include "kosmcalc/model/window_ports.h"
#include "ports/message_box.h"
#include "ports/process_port.h"

namespace kosmcalc::model {

// The pre-converter in the program folder (started by its full path).
inline constexpr const char* kDxfConverterName = "DXF_FIXUP";
inline constexpr const char* kDxfConversionFailed = "DXFファイルの変換に失敗しました。";
inline constexpr const char* kDxfLimitReached = "要素数が500を超えました。";
// The limit message's second line: the converter splits lines where they
// cross or where one ends on another, so a drawing may need more points and
// lines than it was drawn with; the user is told how many.
inline constexpr const char* kDxfLimitDetail =
    "変換後の図面は境界点%zu個、境界線%zu本です（線分は交点と接点で分割されます）。";
// Status panel 2 while importing, followed by the number of segments read.
inline constexpr const char* kDxfProgressText = "DXF読込み:";

// Least and greatest coordinates (m) of the stored segment ends.
struct DxfExtents {
  double MinX = 0;
  double MinY = 0;
  double MaxX = 0;
  double MaxY = 0;
};

struct DxfStoreResult {
  std::int16_t LineCount = 0;  // lines stored from index 0
  DxfExtents Extents;          // of the segments stored; zero when none
  bool LimitReached = false;   // a segment found no room and the rest were left
};

// Stores segments as boundary points and lines, in order, after the boundary
// geometry was emptied. Each end is rounded to 0.001 m (RoundOff) and merged
// with an imported point within 0.0001 m (FindPointNear), else appended, so
// points are numbered as their ends are first met (start before end). A
// segment whose ends round to one point gives a line from that point to
// itself; a segment met twice gives two lines. A segment that would need a
// 501st point or line is not stored, nor any after it. Sets
// Counts.PointCount; Counts.LineCount is left for the caller.
DxfStoreResult StoreDxfSegments(Project& project, std::span<const DxfSegment> segments);

// What the whole drawing would take: its segments as lines, and its distinct
// ends after rounding to 0.001 m as points (the ends StoreDxfSegments would
// merge).
struct DxfElementCount {
  std::size_t Points = 0;
  std::size_t Lines = 0;
};
DxfElementCount CountDxfElements(std::span<const DxfSegment> segments);

// kDxfLimitReached, a line end, and kDxfLimitDetail with count.
std::string DxfLimitMessage(const DxfElementCount& count);

// The dialog's OK: X := X * Scale, then X := X + XOffset (Y likewise) for
// points 0 .. PointCount - 1, without rounding.
void ApplyDxfScaling(Project& project, const DxfScaling& scaling);

// A coordinate as the scale dialog's labels show it: the shortest plain
// decimal that reads back as the same double, no exponent.
std::string DxfExtentText(double value);

struct DxfImportPorts {
  ports::ProcessPort& process;
  ports::MessageBoxPort& messages;
  StatusBarPort& status_bar;
  DxfScaleDialogPort& scale_dialog;
};

// The whole import of the drawing at drawing_path (as the user chose it):
// empties the boundary points and lines, deletes a stale "custom.dxf" in
// app_dir, runs app_dir/DXF_FIXUP with the path as its one argument in
// app_dir and waits for it, reads "custom.dxf", stores its segments, shows
// the number of segments read in status panel 2, hands the extents to the
// scale dialog and applies its answer; Counts.LineCount is set last.
//
// A converter that cannot be started, is killed or ends with a code other
// than 0, a missing or unusable "custom.dxf" and a drawing without any
// segment all show the conversion failure message (naming the converter
// and its folder when it could not be started) and leave the project
// without points and lines; the scale dialog is not shown. Running out of
// room shows the limit message (DxfLimitMessage) and goes on with what was
// stored.
void ImportDxf(Project& project, const std::filesystem::path& app_dir,
               const std::string& drawing_path, const DxfImportPorts& ports);

}  // namespace kosmcalc::model
