/*
 * Turns the text of a DXF file into straight segments. ReadCustomDxf builds a Scanner over the
 * split lines and runs TopLevel, which reads code/value pairs and, once "2"/"ENTITIES" has been
 * seen, hands each "0"/LINE, "0"/VERTEX or "0"/LWPOLYLINE to its own reader. Those readers take
 * pairs through Pair and the shared cursor at_, and push finished segments straight into the
 * caller's vector. Each reader returns with at_ on the next unread code line, so the top level
 * stays in step. An error is thrown as ReadFailure and caught only in ReadCustomDxf, which keeps
 * the segments pushed before it.
 */
#include "kosmcalc/model/custom_dxf_reader.h"

#include <cstdint>

#include "common/item_reader.h"
#include "common/line_file.h"
#include "common/number_text.h"

namespace kosmcalc::model {

namespace {

// Thrown by the Scanner to leave any nested reader at once; ReadCustomDxf is the only place that
// catches it.
struct ReadFailure {
  CustomDxfError error;
};

// Strips spaces and tabs only; a line of blanks alone, or an empty line, gives an empty view.
std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Walks the lines of the file, pair by pair, and appends the segments.
class Scanner {
 public:
  Scanner(std::string_view bytes, std::vector<DxfSegment>& out)
      : lines_(common::SplitLines(bytes)), out_(out) {}

  void TopLevel() {
    bool entities = false;
    while (at_ < lines_.size()) {
      const std::string_view code = TrimBlanks(lines_[at_++]);
      // A code line without its value at the very end starts nothing.
      if (at_ >= lines_.size()) return;
      // The value line is compared without trimming, so "ENTITIES " with a trailing blank does not
      // switch entities on.
      const std::string& value = lines_[at_++];
      if (code == "2") {
        if (value == "ENTITIES") entities = true;
      } else if (code == "0" && entities) {
        if (value == "LINE") {
          Line();
        } else if (value == "VERTEX") {
          Vertices();
        } else if (value == "LWPOLYLINE") {
          LwPolyline();
        }
      }
    }
  }

 private:
  // Reads the next pair inside entity; the end of the file cuts it short.
  void Pair(const char* entity, int& code, const std::string*& value) {
    // Both the code line at at_ and its value at at_ + 1 must exist; the error names the last line
    // of the file, since lines_.size() read as a 1-based number is that line.
    if (at_ + 1 >= lines_.size()) {
      Fail(lines_.size(), std::string(entity) + " cut short by the end of the file");
    }
    code = common::ToInt32(common::ReadLeadingNumber(lines_[at_])).value_or(0);
    value = &lines_[at_ + 1];
    at_ += 2;
  }

  double Number(const std::string& value) const {
    const auto number = common::ParseDecimal(value);
    // at_ already stands past the value, so read as a 1-based number it is the value's own line.
    if (!number) Fail(at_, "not a number: \"" + value + "\"");
    return *number;
  }

  [[noreturn]] void CutShort(const char* entity, const std::string& next) const {
    // at_ - 1 is the 1-based number of the "0" code line that broke into the entity.
    Fail(at_ - 1, std::string(entity) + " cut short by \"" + next + "\"");
  }

  [[noreturn]] static void Fail(std::size_t line, std::string what) {
    throw ReadFailure{{static_cast<int>(line), std::move(what)}};
  }

  void Line() {
    DxfSegment s;
    // Bits 1, 2, 4, 8: x1, y1, x2, y2 read.
    unsigned seen = 0;
    // Once all four bits are set the entity ends, so z codes or other pairs after the last
    // coordinate are left for TopLevel to skip.
    while (seen != 15) {
      int code = 0;
      const std::string* value = nullptr;
      Pair("LINE", code, value);
      switch (code) {
        case 0:
          CutShort("LINE", *value);
        case 10:
          s.X1 = Number(*value);
          seen |= 1;
          break;
        case 20:
          s.Y1 = Number(*value);
          seen |= 2;
          break;
        case 11:
          s.X2 = Number(*value);
          seen |= 4;
          break;
        case 21:
          s.Y2 = Number(*value);
          seen |= 8;
          break;
        case 30:
          s.Z1 = Number(*value);
          break;
        case 31:
          s.Z2 = Number(*value);
          break;
        default:
          break;
      }
    }
    out_.push_back(s);
  }

  // From the first VERTEX of a polyline up to its SEQEND.
  void Vertices() {
    bool has_previous = false;
    double px = 0, py = 0, pz = 0;
    double x = 0, y = 0;
    for (;;) {
      int code = 0;
      const std::string* value = nullptr;
      Pair("POLYLINE", code, value);
      if (code == 0) {
        if (*value == "SEQEND") return;
        if (*value != "VERTEX") CutShort("POLYLINE", *value);
      } else if (code == 10) {
        x = Number(*value);
      } else if (code == 20) {
        y = Number(*value);
      } else if (code == 30) {
        const double z = Number(*value);
        // Code 30 completes a vertex, and x and y carry over from the previous vertex when one
        // lacks 10 or 20; vertices (0,0,0), (2,0,0), (2,3,0) push two segments.
        if (has_previous) out_.push_back({px, py, pz, x, y, z});
        px = x;
        py = y;
        pz = z;
        has_previous = true;
      }
    }
  }

  void LwPolyline() {
    std::int32_t vertex_count = 0;
    bool counted = false;
    double flags = 0;
    std::int32_t done = 0;
    double first_x = 0, first_y = 0;
    double px = 0, py = 0;
    double x = 0;
    for (;;) {
      int code = 0;
      const std::string* value = nullptr;
      Pair("LWPOLYLINE", code, value);
      if (code == 0) {
        CutShort("LWPOLYLINE", *value);
      } else if (code == 90) {
        const auto n = common::ToInt32(Number(*value));
        if (!n) Fail(at_, "vertex count out of range: \"" + *value + "\"");
        // Returning here leaves the rest of the entity's pairs to TopLevel, which skips them.
        if (*n < 2) return;
        vertex_count = *n;
        counted = true;
      } else if (code == 70) {
        flags = Number(*value);
      } else if (code == 10) {
        x = Number(*value);
        if (done == 0) first_x = x;
      } else if (code == 20) {
        const double y = Number(*value);
        if (done == 0) {
          first_y = y;
        } else {
          // Each 20 completes a vertex, and the first only records the start; with count 3, flags
          // 1 and vertices (0,0), (1,0), (1,1), this pushes (0,0)-(1,0) and (1,0)-(1,1), and the
          // closing step adds (1,1)-(0,0).
          out_.push_back({px, py, 0, x, y, 0});
        }
        px = x;
        py = y;
        ++done;
        if (counted && done == vertex_count) {
          if (flags == 1) out_.push_back({px, py, 0, first_x, first_y, 0});
          return;
        }
      }
    }
  }

  std::vector<std::string> lines_;
  std::size_t at_ = 0;  // next line to read, 0-based
  std::vector<DxfSegment>& out_;
};

}  // namespace

CustomDxf ReadCustomDxf(std::string_view bytes) {
  CustomDxf result;
  try {
    Scanner(bytes, result.segments).TopLevel();
  } catch (const ReadFailure& failure) {
    result.error = failure.error;
  }
  return result;
}

}  // namespace kosmcalc::model
