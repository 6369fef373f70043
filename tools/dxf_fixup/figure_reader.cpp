#include "tools/dxf_fixup/figure_reader.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <exception>
#include <istream>
#include <locale>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

#include "common/format.h"
#include "common/item_reader.h"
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
// first of its coordinates that is not a finite number (0 when none is).
struct EntityStart {
  std::size_t end;
  std::string_view name;
  int bad_line = 0;
  std::string_view bad_value;
};

// Group codes of coordinates: points and elevation (10..38) and the
// extrusion direction (210..230).
bool IsCoordinateCode(int code) {
  return (code >= 10 && code <= 38) || (code >= 210 && code <= 230);
}

// dxflib reads any text as a number without a word: "abc", an empty line,
// "nan" or "0x1p3" as 0, "12abc" as 12, "1,5" as 1.5, each a place the
// drawing never named. A coordinate is taken only as DXF writers spell a
// number: a sign, digits with at most one point ("1." and ".5" too), an
// exponent with "e" or "E", and a finite value (the pair reader trimmed the
// blanks around it). ParseDecimal reads that whatever the locale; the
// Fortran "D" exponent it also takes is refused, as dxflib would stop at it.
bool IsFiniteNumber(std::string_view value) {
  if (value.find_first_of("dD") != std::string_view::npos) return false;
  const std::optional<double> number = common::ParseDecimal(value);
  return number.has_value() && std::isfinite(*number);
}

std::vector<EntityStart> EntityStarts(std::string_view bytes) {
  std::vector<EntityStart> starts;
  DxfPairReader reader(bytes);
  DxfPair pair;
  while (reader.Next(pair)) {
    if (pair.number == 0) {
      starts.push_back({pair.end, CoreValue(pair.value), 0, {}});
    } else if (!starts.empty() && starts.back().bad_line == 0 && IsCoordinateCode(pair.number) &&
               !IsFiniteNumber(pair.value)) {
      starts.back().bad_line = pair.line + 1;
      starts.back().bad_value = pair.value;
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

  // The first kept entity's coordinate that is not a finite number, as
  // "line N: ..."; empty when there is none.
  const std::string& bad_coordinate() const { return bad_coordinate_; }

  void addLine(const DL_LineData& d) override {
    polyline_open_ = false;
    if (!InModelSpace()) return;
    NoteBadCoordinate();
    Figure line{FigureKind::Line, false, {}};
    line.points.push_back({d.x1, d.y1, d.z1});
    line.points.push_back({d.x2, d.y2, d.z2});
    out_.figures.push_back(std::move(line));
  }

  void addPolyline(const DL_PolylineData& d) override {
    polyline_open_ = false;
    if (!InModelSpace() || (d.flags & (kPolygonMesh | kPolyfaceMesh)) != 0) return;
    NoteBadCoordinate();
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
    NoteBadCoordinate();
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

  void NoteBadCoordinate() {
    const EntityStart& entity = HandedOver();
    if (!bad_coordinate_.empty() || entity.bad_line == 0) return;
    bad_coordinate_ = common::Format("line %d: a coordinate \"%s\" is not a finite number",
                                     entity.bad_line, std::string(entity.bad_value).c_str());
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
  std::string bad_coordinate_;
};

// dxflib reads numbers through streams of the global C++ locale: under one
// whose decimal mark is a comma it would read "1234.5" as 12345. While it
// reads, the global locale is the classic one; setting it also sets the C
// library's, so both are put back afterwards.
class ClassicLocale {
 public:
  ClassicLocale()
      : c_library_(CurrentCLocale()), streams_(std::locale::global(std::locale::classic())) {}
  ~ClassicLocale() {
    std::locale::global(streams_);
    std::setlocale(LC_ALL, c_library_.c_str());
  }
  ClassicLocale(const ClassicLocale&) = delete;
  ClassicLocale& operator=(const ClassicLocale&) = delete;

 private:
  static std::string CurrentCLocale() {
    const char* name = std::setlocale(LC_ALL, nullptr);
    return name != nullptr ? name : "C";
  }

  std::string c_library_;
  std::locale streams_;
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
    const ClassicLocale classic;
    DL_Dxf dxf;
    if (!dxf.in(stream, &collector)) read.error = "dxflib cannot read the file";
    if (read.error.empty()) read.error = collector.bad_coordinate();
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
