#pragma once
// Dialog8 "砂層のe-LogP曲線": the sand curves, opened by the soil-constants
// dialog's button cmd_dg5 with that dialog as owner. OK stores the table;
// Cancel and the close box store nothing; cmd_dg9(0) saves the table as the
// default curves, cmd_dg9(1) reloads them into the model at once.
#include <array>
#include <filesystem>

#include "kosmcalc/dialogs/qt/qel_grid_port.h"
#include "kosmcalc/dialogs/qt/table_dialog_form.h"
#include "kosmcalc/dialogs/sand_curve_table.h"

namespace kosmcalc::dialogs::forms {

class Dialog8 : public TableDialogForm {
 public:
  // folder: the program folder holding "BKHough1.CSV".
  Dialog8(model::Project& project, std::filesystem::path folder, ports::MessageBoxPort& messages,
          QWidget* owner);

  void OKButton_Click() override;
  void cmd_dg9_Click(std::int16_t index);

  platform::QelGrid* Qflg_BK;
  std::array<QPushButton*, 2> cmd_dg9{};

 private:
  model::Project& project_;
  std::filesystem::path folder_;
  ports::MessageBoxPort& messages_;
  QelGridPort grid_;
};

// Shows Dialog8 modal over owner and returns when it has closed.
void ShowDialog8(model::Project& project, const std::filesystem::path& folder,
                 ports::MessageBoxPort& messages, QWidget* owner);

}  // namespace kosmcalc::dialogs::forms
