#include "tools/dxf_fixup/figure_reader.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <exception>
#include <string>
#include <utility>

#include "common/line_file.h"
#include "tools/dxf_fixup/dxf_framing.h"
#include "tools/dxf_fixup/ocs.h"

namespace dxf_fixup {
namespace {

// POLYLINE flags (code 70).
constexpr int kPolyline3d = 8;
constexpr int kPolygonMesh = 16;
constexpr int kPolyfaceMesh = 64;
constexpr int kClosed = 1;

// Collects figures from dxflib's callbacks. dxflib hands over an entity when
// the group code 0 of the next one arrives, after it has shown that pair to
// processCodeValuePair; so the entity handed over is the one named by the
// 0 group before the last. Both polyline forms come through addPolyline and
// addVertex: a LWPOLYLINE with all its vertices at once, followed by
// endEntity; a POLYLINE with one addVertex per VERTEX entity up to SEQEND
// (endEntity, then endSequence).
class FigureCollector final : public DL_CreationAdapter {
 public:
  explicit FigureCollector(DrawingRead& out) : out_(out) {}

  void processCodeValuePair(unsigned int code, const std::string& value) override {
    if (code != 0) return;
    handed_over_ = std::move(arriving_);
    arriving_ = value;
  }

  void addBlock(const DL_BlockData&) override {
    in_block_ = true;
    polyline_open_ = false;
  }
  void endBlock() override { in_block_ = false; }

  void addLine(const DL_LineData& d) override {
    polyline_open_ = false;
    if (!InModelSpace()) return;
    Figure line{FigureKind::Line, false, {}};
    line.points.push_back({d.x1, d.y1, d.z1});
    line.points.push_back({d.x2, d.y2, d.z2});
    out_.figures.push_back(std::move(line));
  }

  void addPolyline(const DL_PolylineData& d) override {
    polyline_open_ = false;
    if (!InModelSpace() || (d.flags & (kPolygonMesh | kPolyfaceMesh)) != 0) return;
    const bool lightweight = handed_over_ == "LWPOLYLINE";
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

  DrawingRead& out_;
  std::string arriving_;     // name of the entity whose groups are arriving
  std::string handed_over_;  // name of the entity dxflib is handing over
  bool in_block_ = false;
  bool polyline_open_ = false;  // addVertex goes to out_.figures.back()
  bool planar_ = true;
  Point3 normal_{0.0, 0.0, 1.0};
  double elevation_ = 0.0;
};

}  // namespace

DrawingRead ReadFigures(const std::filesystem::path& path) {
  DrawingRead read;
  const auto bytes = common::ReadFileBytes(path);
  if (!bytes) {
    read.error = "the file cannot be read";
    return read;
  }
  read.error = FramingError(*bytes);
  if (!read.error.empty()) return read;
  try {
    FigureCollector collector(read);
    DL_Dxf dxf;
    if (!dxf.in(path.string(), &collector)) read.error = "the file cannot be opened";
  } catch (const std::exception& e) {
    read.error = e.what();
  } catch (...) {
    read.error = "dxflib failed on the file";
  }
  if (!read.error.empty()) read.figures.clear();
  return read;
}

}  // namespace dxf_fixup
