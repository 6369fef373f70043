#pragma once
// Dialog4 "土層情報の入力": the soil-layer table, opened by the block
// palette's button "土層編集" with the palette as owner. Stores on OK; Cancel
// and the close box put the blocks and their soil properties back.
#include "kosmcalc/dialogs/qt/qel_grid_port.h"
#include "kosmcalc/dialogs/qt/table_dialog_form.h"
#include "kosmcalc/dialogs/soil_layer_table.h"
#include "platform/qt_message_box.h"

namespace kosmcalc::dialogs::forms {

class Dialog4 : public TableDialogForm {
 public:
  Dialog4(model::Project& project, QWidget* owner);

  void OKButton_Click() override;
  void CancelButton_Click() override;

  platform::QelGrid* Qflg_DB;

 protected:
  void Form_QueryUnload(int unload_mode) override;

 private:
  model::Project& project_;
  SoilLayerCopy kept_;
  platform::QtMessageBox messages_;
  QelGridPort grid_;
};

// Shows Dialog4 modal over owner and returns when it has closed.
void ShowDialog4(model::Project& project, QWidget* owner);

}  // namespace kosmcalc::dialogs::forms
