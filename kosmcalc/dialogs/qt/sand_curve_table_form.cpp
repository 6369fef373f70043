#include "kosmcalc/dialogs/qt/sand_curve_table_form.h"

#include <QPushButton>

#include "kosmcalc/dialogs/qt/grid_fit.h"
#include "kosmcalc/dialogs/qt/twips.h"

namespace kosmcalc::dialogs::forms {

Dialog8::Dialog8(model::Project& project, std::filesystem::path folder,
                 ports::MessageBoxPort& messages, QWidget* owner)
    : TableDialogForm("Dialog8", QString::fromUtf8(kSandCurveCaption), owner),
      Qflg_BK(new platform::QelGrid(this)),
      project_(project),
      folder_(std::move(folder)),
      messages_(messages),
      grid_(*Qflg_BK) {
  // Twips: the grid on the left, OK and Cancel at the right, the two
  // default-curve buttons under the grid.
  setFixedSize(Px(8340), Px(5400));
  Qflg_BK->setObjectName("Qflg_BK");
  Qflg_BK->setGeometry(TwipsRect(120, 120, 6650, 4560));
  OKButton->setGeometry(TwipsRect(6960, 120, 1215, 375));
  CancelButton->setGeometry(TwipsRect(6960, 600, 1215, 375));
  const char* captions[2] = {kSaveSandDefaultsCaption, kReloadSandDefaultsCaption};
  const int lefts[2] = {120, 4080};
  const int widths[2] = {3840, 1800};
  for (std::int16_t i = 0; i < 2; ++i) {
    cmd_dg9[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
    cmd_dg9[i]->setObjectName(QStringLiteral("cmd_dg9_%1").arg(i));
    cmd_dg9[i]->setAutoDefault(false);
    cmd_dg9[i]->setGeometry(TwipsRect(lefts[i], 4860, widths[i], 375));
    connect(cmd_dg9[i], &QPushButton::clicked, this, [this, i] { cmd_dg9_Click(i); });
  }

  LoadSandCurveTable(project_.SandCurves, grid_);
  Qflg_BK->SetWidth(6650);
  Qflg_BK->SetStyle(4);
  Qflg_BK->SetTableName("MORIDO");
  Qflg_BK->EndSetup(true, 0);
  // The columns are as wide as their headers need: the grid widens to show
  // them all without scrolling sideways, and OK and Cancel move right of it.
  WidenToFit(*this, *Qflg_BK);
}

void Dialog8::OKButton_Click() {
  if (!SandCurveTableOk(grid_, messages_)) return;
  StoreSandCurveTable(grid_, project_.SandCurves);
  CloseFromCode();
}

void Dialog8::cmd_dg9_Click(std::int16_t index) {
  if (index == 0)
    SaveSandCurveDefaults(grid_, folder_, messages_);
  else if (index == 1)
    ReloadSandCurveDefaults(grid_, folder_, project_.SandCurves, messages_);
}

void ShowDialog8(model::Project& project, const std::filesystem::path& folder,
                 ports::MessageBoxPort& messages, QWidget* owner) {
  Dialog8 dialog(project, folder, messages, owner);
  dialog.exec();
}

}  // namespace kosmcalc::dialogs::forms
