#pragma once
// Dialog15 "矢板（仕切り線）": the sheet-pile table, opened modal by the main
// window's mode button opt_menu(8) with the main window as owner.
#include <optional>

#include "kosmcalc/dialogs/pile_table.h"
#include "kosmcalc/dialogs/qt/qel_grid_port.h"
#include "kosmcalc/dialogs/qt/table_dialog_form.h"

class QLabel;

namespace kosmcalc::dialogs::forms {

class Dialog15 : public TableDialogForm {
 public:
  Dialog15(model::Project& project, ModeButtonsPort& mode_buttons, QWidget* owner);

  void CancelButton_Click() override;

  platform::QelGrid* Qflg_YT;
  QLabel* Label1;

 protected:
  void Form_QueryUnload(int unload_mode) override;
  void Form_Unload() override;

 private:
  QelGridPort port_;
  std::optional<PileTable> table_;
};

}  // namespace kosmcalc::dialogs::forms
