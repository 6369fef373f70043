#pragma once
// The scale dialog "倍率指定" that ends a DXF import: it shows the extents of
// the imported drawing and lets the user scale the points and shift them,
// for instance from millimetres to metres. The window side shows it; tests
// answer from a script.
#include <optional>
#include <string>

namespace kosmcalc::model {

// The extents of the imported points as the dialog's labels show them:
// rounded to 0.001 and written as plain decimals ("10", "-3.5", "12345.678").
struct DxfExtentLabels {
  std::string MaxX;  // Label2
  std::string MaxY;  // Label3
  std::string MinX;  // Label5
  std::string MinY;  // Label6
};

// What OK asks for: every point becomes (X * Scale + XOffset, Y * Scale +
// YOffset). Scale is a plain factor, used as it stands (0 and negative
// included); the offsets are in metres of the scaled coordinates.
struct DxfScaling {
  double Scale = 1;
  double XOffset = 0;
  double YOffset = 0;
};

class DxfScaleDialogPort {
 public:
  virtual ~DxfScaleDialogPort() = default;
  // Shows the dialog modally, without an owner window, and returns the
  // scaling on OK, nothing on Cancel or the close box. The dialog itself
  // leaves the project alone: the import applies the answer.
  virtual std::optional<DxfScaling> Show(const DxfExtentLabels& extents) = 0;
};

}  // namespace kosmcalc::model
