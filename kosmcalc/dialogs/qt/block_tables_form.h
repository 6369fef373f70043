#pragma once
// Dialog1 "盛土情報の入力" and Dialog10 "切り土情報の入力" on screen, opened
// modal by the block palette's "盛土編集" and the terrain palette's "切土編集".
#include <memory>

#include "kosmcalc/dialogs/block_tables.h"
#include "kosmcalc/dialogs/qt/qel_grid_port.h"
#include "kosmcalc/dialogs/qt/table_dialog_form.h"

namespace kosmcalc::dialogs::forms {

class Dialog1 : public TableDialogForm {
 public:
  Dialog1(model::Project& project, ports::MessageBoxPort& messages, QWidget* owner);

  void OKButton_Click() override;
  void CancelButton_Click() override;

  platform::QelGrid* Qflg_MB;

 protected:
  void Form_QueryUnload(int unload_mode) override;

 private:
  ports::MessageBoxPort& messages_;
  QelGridPort port_;
  std::unique_ptr<EmbBlockTable> logic_;
};

class Dialog10 : public TableDialogForm {
 public:
  // modes, picks: the main window's cmd_mode and pick state, cleared on closing.
  Dialog10(model::Project& project, model::PickModePort& modes, model::PickState& picks,
           ports::MessageBoxPort& messages, QWidget* owner);

  void OKButton_Click() override;

  platform::QelGrid* Qflg_KB;

 protected:
  void Form_Unload() override;

 private:
  model::PickModePort& modes_;
  model::PickState& picks_;
  ports::MessageBoxPort& messages_;
  QelGridPort port_;
  std::unique_ptr<CutBlockTable> logic_;
};

}  // namespace kosmcalc::dialogs::forms
