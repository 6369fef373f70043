#pragma once
// Dialog11 "促進工法の入力": the drain table, opened by the block palette's
// button "促進工法編集" with the palette as owner. OK stores and computes β,
// or names a row it refuses and stays open; Cancel and the close box store
// nothing.
#include "kosmcalc/dialogs/drain_table.h"
#include "kosmcalc/dialogs/qt/qel_grid_port.h"
#include "kosmcalc/dialogs/qt/table_dialog_form.h"

class QLabel;

namespace kosmcalc::dialogs::forms {

class Dialog11 : public TableDialogForm {
 public:
  Dialog11(model::Project& project, ports::MessageBoxPort& messages, QWidget* owner);

  void OKButton_Click() override;

  platform::QelGrid* Qflg_SB;
  QLabel* Label1;  // the note area below the grid

 private:
  model::Project& project_;
  ports::MessageBoxPort& messages_;
  QelGridPort grid_;
};

// Shows Dialog11 modal over owner and returns when it has closed.
void ShowDialog11(model::Project& project, ports::MessageBoxPort& messages, QWidget* owner);

}  // namespace kosmcalc::dialogs::forms
