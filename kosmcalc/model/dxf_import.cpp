#include "kosmcalc/model/dxf_import.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "common/app_dir.h"
#include "common/format.h"
#include "common/line_file.h"
#include "kosmcalc/model/point_search.h"
#include "kosmcalc/model/project_reset.h"
#include "kosmcalc/model/round_off.h"

namespace kosmcalc::model {

namespace {

// Imported ends closer than this (m) after rounding are one point.
constexpr double kMergeTolerance = 0.0001;
// Coordinates are rounded to mm.
constexpr double kCoordinateUnit = 0.001;
// The point and line tables hold 500 entries in use (slots 0..499).
constexpr int kMaxLines = 500;

void ShowWarning(ports::MessageBoxPort& messages, const std::string& text) {
  ports::Message message;
  message.text = text;
  message.icon = ports::MessageIcon::Warning;
  message.buttons = ports::MessageButtons::Ok;
  messages.Show(message);
}

// The index of the imported point at (x, y), appending it when there is
// none yet; -1 when a new point finds no room.
std::int16_t FindOrAddPoint(Project& project, double x, double y) {
  const std::int16_t found = FindPointNear(project, x, y, kMergeTolerance);
  if (found >= 0) return found;
  std::int16_t& count = project.Counts.PointCount;
  if (count >= kMaxPoints) return -1;
  project.BoundaryPoints[count].X = x;
  project.BoundaryPoints[count].Y = y;
  return count++;
}

void Widen(DxfExtents& e, double x, double y) {
  e.MinX = std::min(e.MinX, x);
  e.MaxX = std::max(e.MaxX, x);
  e.MinY = std::min(e.MinY, y);
  e.MaxY = std::max(e.MaxY, y);
}

// Runs the converter on the drawing and reads what it left; nothing when any
// step fails, with the conversion failure message to show (which names the
// converter and its folder when it could not be started). A "custom.dxf"
// from an earlier import is deleted first, so a converter that writes
// nothing cannot pass off an old drawing as this one.
std::optional<std::vector<DxfSegment>> ConvertDrawing(const std::filesystem::path& app_dir,
                                                      const std::string& drawing_path,
                                                      ports::ProcessPort& process,
                                                      std::string& failure) {
  failure = kDxfConversionFailed;
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::absolute(app_dir, ec);
  if (ec) return std::nullopt;
  common::RemoveFileNoCase(folder, kCustomDxfName);
  ports::ProgramRun run;
  run.program =
      common::FindFileNoCase(folder, kDxfConverterName).value_or(folder / kDxfConverterName);
  run.arguments = {drawing_path};
  run.folder = folder;
  const ports::ProgramEnd end = process.RunAndWait(run);
  if (!end.Started())
    failure = ports::NotStartedMessage(kDxfConversionFailed, run, end.start_error);
  if (end.exit_code != 0) return std::nullopt;

  const auto file = common::FindFileNoCase(folder, kCustomDxfName);
  if (!file) return std::nullopt;
  const auto bytes = common::ReadFileBytes(*file);
  if (!bytes) return std::nullopt;
  CustomDxf drawing = ReadCustomDxf(*bytes);
  if (drawing.error) return std::nullopt;
  return std::move(drawing.segments);
}

}  // namespace

DxfStoreResult StoreDxfSegments(Project& project, std::span<const DxfSegment> segments) {
  DxfStoreResult result;
  std::int16_t lines = 0;
  for (const DxfSegment& s : segments) {
    if (lines >= kMaxLines) {
      result.LimitReached = true;
      break;
    }
    const double x1 = RoundOff(s.X1, kCoordinateUnit);
    const double y1 = RoundOff(s.Y1, kCoordinateUnit);
    const double x2 = RoundOff(s.X2, kCoordinateUnit);
    const double y2 = RoundOff(s.Y2, kCoordinateUnit);
    // The end may merge with a start point this very segment added.
    const std::int16_t points_before = project.Counts.PointCount;
    const std::int16_t start = FindOrAddPoint(project, x1, y1);
    const std::int16_t end = start < 0 ? -1 : FindOrAddPoint(project, x2, y2);
    if (end < 0) {
      // Take the segment whole or not at all: no point without its line.
      for (int i = points_before; i < project.Counts.PointCount; ++i) {
        project.BoundaryPoints[i] = BoundaryPoint{};
      }
      project.Counts.PointCount = points_before;
      result.LimitReached = true;
      break;
    }
    project.BoundaryLines[lines].StartPoint = start;
    project.BoundaryLines[lines].EndPoint = end;
    if (lines == 0) result.Extents = {x1, y1, x1, y1};
    Widen(result.Extents, x1, y1);
    Widen(result.Extents, x2, y2);
    ++lines;
  }
  result.LineCount = lines;
  return result;
}

DxfElementCount CountDxfElements(std::span<const DxfSegment> segments) {
  std::set<std::pair<double, double>> points;
  for (const DxfSegment& s : segments) {
    points.emplace(RoundOff(s.X1, kCoordinateUnit), RoundOff(s.Y1, kCoordinateUnit));
    points.emplace(RoundOff(s.X2, kCoordinateUnit), RoundOff(s.Y2, kCoordinateUnit));
  }
  return {points.size(), segments.size()};
}

std::string DxfLimitMessage(const DxfElementCount& count) {
  return std::string(kDxfLimitReached) + "\n" +
         common::Format(kDxfLimitDetail, count.Points, count.Lines);
}

void ApplyDxfScaling(Project& project, const DxfScaling& scaling) {
  const int count = std::clamp<int>(project.Counts.PointCount, 0, kPointSlots);
  for (int i = 0; i < count; ++i) {
    BoundaryPoint& p = project.BoundaryPoints[i];
    p.X = p.X * scaling.Scale;
    p.Y = p.Y * scaling.Scale;
  }
  for (int i = 0; i < count; ++i) {
    BoundaryPoint& p = project.BoundaryPoints[i];
    p.X = p.X + scaling.XOffset;
    p.Y = p.Y + scaling.YOffset;
  }
}

std::string DxfExtentText(double value) {
  if (value == 0) value = 0.0;  // no "-0"
  char text[400];               // fixed notation of the largest double has 309 digits
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  if (ec != std::errc()) return "0";
  return std::string(text, end);
}

void ImportDxf(Project& project, const std::filesystem::path& app_dir,
               const std::string& drawing_path, const DxfImportPorts& ports) {
  ClearBoundaryGeometry(project);
  std::string failure;
  const auto segments = ConvertDrawing(app_dir, drawing_path, ports.process, failure);
  // Without a segment there are no extents to scale and nothing to import.
  if (!segments || segments->empty()) {
    ShowWarning(ports.messages, failure);
    return;
  }
  ports.status_bar.SetPanelText(kInfoPanel, kDxfProgressText + std::to_string(segments->size()));

  const DxfStoreResult stored = StoreDxfSegments(project, *segments);
  if (stored.LimitReached) {
    ShowWarning(ports.messages, DxfLimitMessage(CountDxfElements(*segments)));
  }

  const DxfExtents& e = stored.Extents;
  const DxfExtentLabels labels{DxfExtentText(e.MaxX), DxfExtentText(e.MaxY), DxfExtentText(e.MinX),
                               DxfExtentText(e.MinY)};
  if (const auto scaling = ports.scale_dialog.Show(labels)) ApplyDxfScaling(project, *scaling);
  project.Counts.LineCount = stored.LineCount;
}

}  // namespace kosmcalc::model
