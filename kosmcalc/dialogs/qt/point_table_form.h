#pragma once
// Dialog0 "境界点の入力": the boundary-point table, opened modal from the
// point palette's button "一覧表編集" with the palette as owner.
#include <memory>
#include <optional>

#include "kosmcalc/dialogs/point_table.h"
#include "kosmcalc/dialogs/qt/qel_grid_port.h"
#include "kosmcalc/dialogs/qt/table_dialog_form.h"
#include "platform/qt_message_box.h"

namespace kosmcalc::dialogs::forms {

class Dialog0 : public TableDialogForm {
 public:
  // drawing: the main window's section drawing, repainted after edits.
  Dialog0(model::Project& project, model::RepaintPort& drawing, QWidget* owner);

  void OKButton_Click() override;
  void CancelButton_Click() override;

  platform::QelGrid* Qflg_NB;

 protected:
  void Form_QueryUnload(int unload_mode) override;

 private:
  platform::QtMessageBox messages_;
  QelGridPort port_;
  std::optional<PointTable> table_;
};

}  // namespace kosmcalc::dialogs::forms
