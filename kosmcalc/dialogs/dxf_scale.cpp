#include "kosmcalc/dialogs/dxf_scale.h"

#include "common/format.h"
#include "common/number_text.h"

namespace kosmcalc::dialogs {

namespace {

double Val(std::string_view text) {
  return common::ReadLeadingNumber(text);
}

std::string Converted(const std::string& extent, double scale, double offset) {
  return common::FormatMask(Val(extent) * scale + offset, "0.000");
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
  return common::FormatMask(Val(text), "0.000");
}

void UpdateConvertedExtents(DxfScaleView& view) {
  const model::DxfScaling s = ReadScaling(view);
  view.Label23 = Converted(view.Original.MaxX, s.Scale, s.XOffset);
  view.Label22 = Converted(view.Original.MaxY, s.Scale, s.YOffset);
  view.Label20 = Converted(view.Original.MinX, s.Scale, s.XOffset);
  view.Label19 = Converted(view.Original.MinY, s.Scale, s.YOffset);
}

model::DxfScaling ReadScaling(const DxfScaleView& view) {
  return {Val(view.Text1), Val(view.Text2), Val(view.Text3)};
}

}  // namespace kosmcalc::dialogs
