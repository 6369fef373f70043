#pragma once
// Dialog6 "載荷情報の入力": the loading-stage schedule, opened modal by the
// main window's mode button opt_menu(6) with the main window as owner.
#include <optional>

#include "kosmcalc/dialogs/qt/qel_grid_port.h"
#include "kosmcalc/dialogs/qt/table_dialog_form.h"
#include "kosmcalc/dialogs/stage_table.h"
#include "platform/qt_message_box.h"

class QLabel;

namespace kosmcalc::dialogs::forms {

class Dialog6 : public TableDialogForm {
 public:
  Dialog6(model::Project& project, ModeButtonsPort& mode_buttons, QWidget* owner);

  void OKButton_Click() override;

  platform::QelGrid* Qflg_KK;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Picture1;  // the load-time sketch's place, 443 by 235 pixels

 protected:
  void Form_Unload() override;

 private:
  platform::QtMessageBox messages_;
  QelGridPort port_;
  std::optional<StageTable> table_;
};

}  // namespace kosmcalc::dialogs::forms
