#pragma once
// Dialog "倍率指定": the scale and offsets that end a DXF import. This is what
// the form's boxes and labels hold and what each of its events does to them;
// the import applies the answer to the points (the dialog moves nothing).
#include <string>
#include <string_view>

#include "kosmcalc/model/dxf_scale_dialog.h"

namespace kosmcalc::dialogs {

inline constexpr char kDxfScaleCaption[] = "倍率指定";

struct DxfScaleView {
  model::DxfExtentLabels Original;  // Label2, Label3, Label5, Label6 as the import wrote them
  std::string Text1 = "1.000";      // scale
  std::string Text2 = "0.000";      // X offset, m
  std::string Text3 = "0.000";      // Y offset, m
  // Converted extents, empty until "更新".
  std::string Label23;  // largest X
  std::string Label22;  // largest Y
  std::string Label20;  // smallest X
  std::string Label19;  // smallest Y
};

// Form_Load with the extents the import passes.
DxfScaleView LoadDxfScale(const model::DxfExtentLabels& extents);

// LostFocus of a number box: its text becomes its leading number formatted
// "0.000" (letters only give "0.000").
std::string TidyNumberBox(std::string_view text);

// "更新": the four converted labels := extent × scale + offset, "0.000".
void UpdateConvertedExtents(DxfScaleView& view);

// OK: the scaling the boxes ask for, read as leading numbers and used as they
// stand (scale 0 or negative included).
model::DxfScaling ReadScaling(const DxfScaleView& view);

}  // namespace kosmcalc::dialogs
