#include "kosmcalc/dialogs/dxf_scale.h"

#include "common/format.h"
#include "common/number_text.h"
#include "common/typed_number.h"

namespace kosmcalc::dialogs {

namespace {

// The extent labels hold what the import wrote, a number.
std::string Converted(const std::string& extent, double scale, double offset) {
  return common::FormatMask(common::ReadLeadingNumber(extent) * scale + offset, "0.000");
}

}  // namespace

DxfScaleView LoadDxfScale(const model::DxfExtentLabels& extents) {
  DxfScaleView view;
  view.Original = extents;
  view.Text2 = common::FormatMask(0, "0.000");
  view.Text3 = common::FormatMask(0, "0.000");
  return view;
}

std::string TidyNumberBox(std::string_view text) {
  // An empty box reads 0, as it always has. OK applies what the box shows,
  // so leaving it must not change the number: a scale of 0.1234 tidied to
  // "0.123" would put an X of 60 at 7.38, not at 7.404.
  return common::TidiedBoxText(text, "0.000");
}

DxfScaleReading UpdateConvertedExtents(DxfScaleView& view) {
  DxfScaleReading reading = ReadScaling(view);
  if (!reading.scaling) return reading;
  const model::DxfScaling& s = *reading.scaling;
  view.Label23 = Converted(view.Original.MaxX, s.Scale, s.XOffset);
  view.Label22 = Converted(view.Original.MaxY, s.Scale, s.YOffset);
  view.Label20 = Converted(view.Original.MinX, s.Scale, s.XOffset);
  view.Label19 = Converted(view.Original.MinY, s.Scale, s.YOffset);
  return reading;
}

DxfScaleReading ReadScaling(const DxfScaleView& view) {
  const std::string* texts[3] = {&view.Text1, &view.Text2, &view.Text3};
  double values[3] = {};
  for (int box = 0; box < 3; ++box) {
    const common::TypedNumber n = common::ReadBoxNumber(*texts[box]);
    if (!n.value) {
      return {std::nullopt, box,
              std::string(kDxfScaleBoxNames[box]) + "：" +
                  common::TypedNumberProblem(*texts[box], n.fault)};
    }
    values[box] = *n.value;
  }
  return {model::DxfScaling{values[0], values[1], values[2]}, 0, {}};
}

}  // namespace kosmcalc::dialogs
