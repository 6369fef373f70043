#pragma once
// The DXF scale dialog for tests: records every showing as one text line
//   scale dialog max 10 1 min 0 1
// (the extent labels as the dialog would show them: greatest x and y, then
// least x and y) and answers OK with the scripted scaling, or Cancel when
// none is set. A hook can look at the project while the dialog is "open".
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kosmcalc/model/dxf_scale_dialog.h"

namespace test {

class ScriptedScaleDialog : public kosmcalc::model::DxfScaleDialogPort {
 public:
  // Lines go to log when given (to see the order among several fakes),
  // else to this dialog's own lines.
  explicit ScriptedScaleDialog(std::vector<std::string>* log = nullptr)
      : out_(log ? *log : lines) {}

  std::optional<kosmcalc::model::DxfScaling> Show(
      const kosmcalc::model::DxfExtentLabels& extents) override {
    shown.push_back(extents);
    out_.push_back("scale dialog max " + extents.MaxX + " " + extents.MaxY + " min " +
                   extents.MinX + " " + extents.MinY);
    if (on_show) on_show();
    return answer;
  }

  std::optional<kosmcalc::model::DxfScaling> answer;  // nothing: Cancel
  std::function<void()> on_show;
  std::vector<kosmcalc::model::DxfExtentLabels> shown;
  std::vector<std::string> lines;

 private:
  std::vector<std::string>& out_;
};

}  // namespace test
