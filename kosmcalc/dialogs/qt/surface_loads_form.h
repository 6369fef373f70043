#pragma once
// Dialog12 "上載荷重の入力": point, line and strip loads, opened modal by the
// main window's mode button opt_menu(4) with the main window as owner. OK
// checks every stage and stores; Cancel, Escape and the close box store
// nothing.
#include <optional>

#include "kosmcalc/dialogs/qt/qel_grid_port.h"
#include "kosmcalc/dialogs/qt/table_dialog_form.h"
#include "kosmcalc/dialogs/surface_loads.h"

class QLabel;

namespace kosmcalc::dialogs::forms {

class Dialog12 : public TableDialogForm {
 public:
  Dialog12(model::Project& project, ModeButtonsPort& mode_buttons, ports::MessageBoxPort& messages,
           QWidget* owner);

  void OKButton_Click() override;

  QLabel* Label1;              // 集中荷重
  QLabel* Label2;              // 等分布帯状荷重
  QLabel* Label3;              // 等分布線荷重
  platform::QelGrid* Qflg_SK;  // point loads
  platform::QelGrid* Qflg_LK;  // line loads
  platform::QelGrid* Qflg_OK;  // strip loads

 protected:
  void Form_Unload() override;

 private:
  ports::MessageBoxPort& messages_;
  QelGridPort point_loads_;
  QelGridPort line_loads_;
  QelGridPort strip_loads_;
  std::optional<SurfaceLoads> logic_;
};

}  // namespace kosmcalc::dialogs::forms
