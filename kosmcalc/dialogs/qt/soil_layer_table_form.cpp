/*
 * Builds the soil-layer table dialog at fixed twip positions, keeping a copy of the soil layers
 * before the grid is loaded. OK stores the grid into the project and closes only on success;
 * Cancel and the query-unload hook go to the kept copy.
 */
#include "kosmcalc/dialogs/qt/soil_layer_table_form.h"

#include <QPushButton>

#include "kosmcalc/dialogs/qt/grid_fit.h"
#include "kosmcalc/dialogs/qt/twips.h"

namespace kosmcalc::dialogs::forms {

Dialog4::Dialog4(model::Project& project, QWidget* owner)
    : TableDialogForm("Dialog4", QString::fromUtf8(kSoilLayerCaption), owner),
      Qflg_DB(new platform::QelGrid(this)),
      project_(project),
      kept_(KeepSoilLayers(project)),  // Form_Load: the copy comes before the set-up
      messages_(this),
      grid_(*Qflg_DB) {
  setFixedSize(Px(10800), Px(3330));
  Qflg_DB->setObjectName("Qflg_DB");
  Qflg_DB->setGeometry(TwipsRect(60, 180, 8900, 2775));
  OKButton->setGeometry(TwipsRect(9240, 2100, 1215, 375));
  CancelButton->setGeometry(TwipsRect(9240, 2580, 1215, 375));

  // Widening follows EndSetup, so the grid is fitted once its set-up is complete.
  LoadSoilLayerTable(project_, grid_);
  Qflg_DB->SetWidth(8900);
  Qflg_DB->SetStyle(4);
  Qflg_DB->SetColStyle(0, 4);
  Qflg_DB->SetTableName("MORIDO");
  Qflg_DB->EndSetup(true, 0);
  WidenToFit(*this, *Qflg_DB);
}

void Dialog4::OKButton_Click() {
  if (StoreSoilLayerTable(grid_, project_, messages_)) CloseFromCode();
}

void Dialog4::CancelButton_Click() {
  kept_.Cancel();
  CloseFromCode();
}

void Dialog4::Form_QueryUnload(int unload_mode) {
  kept_.QueryUnload(unload_mode);
}

void ShowDialog4(model::Project& project, QWidget* owner) {
  // The dialog lives on the stack: exec blocks until it closes, and it is destroyed on return.
  Dialog4 dialog(project, owner);
  dialog.exec();
}

}  // namespace kosmcalc::dialogs::forms
