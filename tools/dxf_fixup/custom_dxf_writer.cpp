/*
 * Turns figures into the text of the converted drawing. CustomDxfBytes opens one ENTITIES section,
 * passes each figure in input order to the writer for its kind, then closes the section and the
 * file. Every writer goes through PairWriter, which adds each code and each value as two lines of
 * one common::LineBuffer. Coordinates pass through DxfNumberText, so they share one plain decimal
 * form.
 */
#include "tools/dxf_fixup/custom_dxf_writer.h"

#include <charconv>
#include <cstddef>

#include "common/line_file.h"

namespace dxf_fixup {
namespace {

class PairWriter {
 public:
  void Text(std::string_view code, std::string_view value) {
    lines_.Add(code);
    lines_.Add(value);
  }
  void Number(std::string_view code, double value) { Text(code, DxfNumberText(value)); }
  const std::string& Bytes() const { return lines_.Bytes(); }

 private:
  common::LineBuffer lines_;
};

// Reads points[0] and points[1] without a size check, so a Line figure must hold at least two
// points; any further points are not written.
void WriteLine(PairWriter& out, const Figure& line) {
  const Point3& a = line.points[0];
  const Point3& b = line.points[1];
  out.Text("0", "LINE");
  out.Text("8", "0");
  out.Number("10", a.x);
  out.Number("20", a.y);
  out.Number("30", a.z);
  out.Number("11", b.x);
  out.Number("21", b.y);
  out.Number("31", b.z);
}

// Closure goes in flag 70 rather than a repeated vertex, and z is dropped: a closed square of four
// points gives 90 4, 70 1 and four 10/20 pairs.
void WriteLightweightPolyline(PairWriter& out, const Figure& polyline) {
  out.Text("0", "LWPOLYLINE");
  out.Text("8", "0");
  out.Text("90", std::to_string(polyline.points.size()));
  out.Text("70", polyline.closed ? "1" : "0");
  for (const Point3& p : polyline.points) {
    out.Number("10", p.x);
    out.Number("20", p.y);
  }
}

void WriteVertex(PairWriter& out, const Point3& p) {
  out.Text("0", "VERTEX");
  out.Text("8", "0");
  out.Number("10", p.x);
  out.Number("20", p.y);
  out.Number("30", p.z);
}

void WritePolyline(PairWriter& out, const Figure& polyline) {
  out.Text("0", "POLYLINE");
  out.Text("8", "0");
  out.Text("66", "1");
  out.Text("70", "0");
  out.Text("10", "0");
  out.Text("20", "0");
  out.Text("30", "0");
  for (const Point3& p : polyline.points) WriteVertex(out, p);
  // A closed triangle thus gives four VERTEX entities, the last equal to the first.
  if (polyline.closed) WriteVertex(out, polyline.points.front());
  out.Text("0", "SEQEND");
  out.Text("8", "0");
}

}  // namespace

std::string DxfNumberText(double value) {
  if (value == 0.0) return "0";
  // The longest shortest fixed form is that of the smallest subnormal,
  // 4.9e-324: a sign, "0.", 323 zeros and a digit; DBL_MAX takes 309 digits.
  char text[400];
  // Fixed format with no precision yields the shortest digits that read back to the same double;
  // to_chars writes no terminator, so result.ptr marks the end.
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  return std::string(text, result.ptr);
}

std::string CustomDxfBytes(const std::vector<Figure>& figures) {
  PairWriter out;
  out.Text("0", "SECTION");
  out.Text("2", "ENTITIES");
  for (const Figure& figure : figures) {
    switch (figure.kind) {
      case FigureKind::Line:
        WriteLine(out, figure);
        break;
      case FigureKind::LightweightPolyline:
        if (figure.points.size() >= 2) WriteLightweightPolyline(out, figure);
        break;
      case FigureKind::Polyline:
        if (figure.points.size() >= 2) WritePolyline(out, figure);
        break;
    }
  }
  out.Text("0", "ENDSEC");
  out.Text("0", "EOF");
  return out.Bytes();
}

}  // namespace dxf_fixup
