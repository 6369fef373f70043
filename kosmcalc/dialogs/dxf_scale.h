#pragma once
// Dialog "倍率指定": the scale and offsets that end a DXF import. This is what
// the form's boxes and labels hold and what each of its events does to them;
// the import applies the answer to the points (the dialog moves nothing).
#include <optional>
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

// The three boxes, as their refusals name them: Text1, Text2, Text3.
inline constexpr const char* kDxfScaleBoxNames[3] = {"倍率", "オフセット量 X", "オフセット量 Y"};

// LostFocus of a number box: a text that is wholly a number becomes that
// number formatted "0.000" where that text reads as the same number ("2"
// shows "2.000"); any other text stays as typed: a number with more
// decimals ("0.1234"), for OK to apply as it stands, and a text that is no
// number, for "更新" and OK to refuse.
std::string TidyNumberBox(std::string_view text);

// The scaling the boxes ask for, each wholly a number used as it stands
// (scale 0 or negative included; an empty box reads 0), or the box refused
// and why (naming it and the text).
struct DxfScaleReading {
  std::optional<model::DxfScaling> scaling;
  int box = 0;  // 0..2: Text1..Text3, when refused
  std::string refusal;
};
DxfScaleReading ReadScaling(const DxfScaleView& view);

// "更新": the four converted labels := extent × scale + offset, "0.000";
// nothing changes when a box is refused (the reading says why).
DxfScaleReading UpdateConvertedExtents(DxfScaleView& view);

}  // namespace kosmcalc::dialogs
