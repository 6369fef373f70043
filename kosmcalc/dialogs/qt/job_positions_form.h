#pragma once
// Dialog7 "沈下予測個所の入力" on screen: the job-name box over the position
// table Qflg_KP, opened modal by the main window's mode button 0.
#include <memory>

#include "kosmcalc/dialogs/job_positions.h"
#include "kosmcalc/dialogs/qt/qel_grid_port.h"
#include "kosmcalc/dialogs/qt/table_dialog_form.h"
#include "platform/qt_message_box.h"

class QLabel;
class QLineEdit;

namespace kosmcalc::dialogs::forms {

class Dialog7 : public TableDialogForm {
 public:
  Dialog7(model::Project& project, model::RepaintPort& window, ModeButtonsPort& modes,
          QWidget* owner);

  void OKButton_Click() override;
  void CancelButton_Click() override;

  QLabel* lbl_dg7_0;
  QLineEdit* txt_dg7_0;
  QLabel* lbl_dg7_2;
  platform::QelGrid* Qflg_KP;

 protected:
  void Form_QueryUnload(int unload_mode) override;
  void Form_Unload() override;

 private:
  platform::QtMessageBox messages_;
  QelGridPort port_;
  std::unique_ptr<JobPositions> logic_;
};

}  // namespace kosmcalc::dialogs::forms
