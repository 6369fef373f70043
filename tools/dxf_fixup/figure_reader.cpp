#include "tools/dxf_fixup/figure_reader.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <istream>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

#include "common/format.h"
#include "common/line_file.h"
#include "tools/dxf_fixup/declared_counts.h"
#include "tools/dxf_fixup/dxf_framing.h"
#include "tools/dxf_fixup/ocs.h"

namespace dxf_fixup {
namespace {

// POLYLINE flags (code 70).
constexpr int kPolyline3d = 8;
constexpr int kPolygonMesh = 16;
constexpr int kPolyfaceMesh = 64;
constexpr int kClosed = 1;

// Where each entity's name ends in the file: the offset just past the value
// line of every pair with code 0, and that value; with the line of the
// first of its coordinates that is spelt as an infinity or not-a-number
// (0 when none is).
struct EntityStart {
  std::size_t end;
  std::string_view name;
  int nonfinite_line = 0;
  std::string_view nonfinite_value;
};

// Group codes of coordinates: points and elevation (10..38) and the
// extrusion direction (210..230).
bool IsCoordinateCode(int code) {
  return (code >= 10 && code <= 38) || (code >= 210 && code <= 230);
}

// dxflib reads "nan", "inf" or "infinity" (any case, signed or not) as 0,
// which would move the point to the origin without a word; such a value
// stands for no place at all.
bool SpeltNonFinite(std::string_view value) {
  value = CoreValue(value);
  if (!value.empty() && (value.front() == '+' || value.front() == '-')) value.remove_prefix(1);
  std::string word(value);
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word == "inf" || word == "infinity" || word == "nan" || word.starts_with("nan(");
}

std::vector<EntityStart> EntityStarts(std::string_view bytes) {
  std::vector<EntityStart> starts;
  DxfPairReader reader(bytes);
  DxfPair pair;
  while (reader.Next(pair)) {
    if (pair.number == 0) {
      starts.push_back({pair.end, CoreValue(pair.value), 0, {}});
    } else if (!starts.empty() && starts.back().nonfinite_line == 0 &&
               IsCoordinateCode(pair.number) && SpeltNonFinite(pair.value)) {
      starts.back().nonfinite_line = pair.line + 1;
      starts.back().nonfinite_value = CoreValue(pair.value);
    }
  }
  return starts;
}

// Collects figures from dxflib's callbacks. dxflib hands over an entity when
// the group code 0 of the next one has arrived, so the entity handed over is
// the one named by the 0 group before the last one read; the stream's
// position tells which that is. Both polyline forms come through addPolyline
// and addVertex: a LWPOLYLINE with all its vertices at once, followed by
// endEntity; a POLYLINE with one addVertex per VERTEX entity up to SEQEND
// (endEntity, then endSequence).
class FigureCollector final : public DL_CreationAdapter {
 public:
  FigureCollector(DrawingRead& out, std::istream& stream, std::vector<EntityStart> starts,
                  std::size_t size)
      : out_(out), stream_(stream), starts_(std::move(starts)), size_(size) {}

  void addBlock(const DL_BlockData&) override {
    in_block_ = true;
    polyline_open_ = false;
  }
  void endBlock() override { in_block_ = false; }

  // The first kept entity's coordinate that is no finite number, as
  // "line N: value"; empty when there is none.
  const std::string& nonfinite() const { return nonfinite_; }

  void addLine(const DL_LineData& d) override {
    polyline_open_ = false;
    if (!InModelSpace()) return;
    NoteNonFinite();
    Figure line{FigureKind::Line, false, {}};
    line.points.push_back({d.x1, d.y1, d.z1});
    line.points.push_back({d.x2, d.y2, d.z2});
    out_.figures.push_back(std::move(line));
  }

  void addPolyline(const DL_PolylineData& d) override {
    polyline_open_ = false;
    if (!InModelSpace() || (d.flags & (kPolygonMesh | kPolyfaceMesh)) != 0) return;
    NoteNonFinite();
    const bool lightweight = HandedOver().name == "LWPOLYLINE";
    out_.figures.push_back({lightweight ? FigureKind::LightweightPolyline : FigureKind::Polyline,
                            (d.flags & kClosed) != 0, {}});
    polyline_open_ = true;
    // A 3D polyline has world-coordinate vertices; a 2D one lies in the
    // plane of its extrusion direction at its elevation.
    planar_ = lightweight || (d.flags & kPolyline3d) == 0;
    const DL_Extrusion* extrusion = getExtrusion();
    const double* n = extrusion->getDirection();
    normal_ = {n[0], n[1], n[2]};
    elevation_ = extrusion->getElevation();
  }

  void addVertex(const DL_VertexData& d) override {
    if (!polyline_open_) return;
    NoteNonFinite();
    const Point3 point = planar_ ? OcsToWcs({d.x, d.y, elevation_}, normal_) : Point3{d.x, d.y, d.z};
    out_.figures.back().points.push_back(point);
  }

  void endEntity() override {
    if (polyline_open_ && out_.figures.back().kind == FigureKind::LightweightPolyline) {
      polyline_open_ = false;
    }
  }
  void endSequence() override { polyline_open_ = false; }

 private:
  bool InModelSpace() { return !in_block_ && !getAttributes().isInPaperSpace(); }

  const EntityStart& HandedOver() const {
    static const EntityStart kNone{0, {}, 0, {}};
    // At the end of the stream tellg() fails; everything was read then.
    const std::streamoff at = stream_.tellg();
    const std::size_t read = at < 0 ? size_ : static_cast<std::size_t>(at);
    const auto arriving = std::upper_bound(
        starts_.begin(), starts_.end(), read,
        [](std::size_t offset, const EntityStart& start) { return offset < start.end; });
    const std::size_t count = static_cast<std::size_t>(arriving - starts_.begin());
    return count >= 2 ? starts_[count - 2] : kNone;
  }

  void NoteNonFinite() {
    const EntityStart& entity = HandedOver();
    if (!nonfinite_.empty() || entity.nonfinite_line == 0) return;
    nonfinite_ = common::Format("line %d: a coordinate \"%s\" is not a finite number",
                                entity.nonfinite_line, std::string(entity.nonfinite_value).c_str());
  }

  DrawingRead& out_;
  std::istream& stream_;
  std::vector<EntityStart> starts_;
  std::size_t size_;
  bool in_block_ = false;
  bool polyline_open_ = false;  // addVertex goes to out_.figures.back()
  bool planar_ = true;
  Point3 normal_{0.0, 0.0, 1.0};
  double elevation_ = 0.0;
  std::string nonfinite_;
};

bool Usable(double v) { return std::isfinite(v) && std::abs(v) <= kMaxCoordinate; }

std::string CoordinateError(const std::vector<Figure>& figures) {
  for (const Figure& figure : figures) {
    for (const Point3& p : figure.points) {
      if (!Usable(p.x) || !Usable(p.y) || !Usable(p.z)) {
        return common::Format("a point (%g, %g, %g) lies beyond %g", p.x, p.y, p.z, kMaxCoordinate);
      }
    }
  }
  return {};
}

}  // namespace

DrawingRead ReadFiguresFromBytes(std::string_view bytes) {
  DrawingRead read;
  read.bytes = bytes.size();
  if (bytes.size() > kMaxDrawingBytes) {
    read.error = "the file is too large";
    return read;
  }
  read.error = FramingError(bytes);
  if (read.error.empty()) read.error = DeclaredCountError(bytes);
  if (!read.error.empty()) return read;
  try {
    // dxflib reads the bytes that were checked, not the file again.
    std::istringstream stream{std::string(bytes)};
    FigureCollector collector(read, stream, EntityStarts(bytes), bytes.size());
    DL_Dxf dxf;
    if (!dxf.in(stream, &collector)) read.error = "dxflib cannot read the file";
    if (read.error.empty()) read.error = collector.nonfinite();
  } catch (const std::exception& e) {
    read.error = e.what();
  } catch (...) {
    read.error = "dxflib failed on the file";
  }
  if (read.error.empty()) read.error = CoordinateError(read.figures);
  if (!read.error.empty()) read.figures.clear();
  return read;
}

DrawingRead ReadFigures(const std::filesystem::path& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > kMaxDrawingBytes) {
    DrawingRead read;
    read.error = "the file is too large";
    return read;
  }
  const auto bytes = common::ReadFileBytes(path);
  if (!bytes) {
    DrawingRead read;
    read.error = "the file cannot be read";
    return read;
  }
  return ReadFiguresFromBytes(*bytes);
}

}  // namespace dxf_fixup
