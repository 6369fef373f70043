/*
 * Builds the boundary-point table dialog, with the grid on the left and OK and Cancel stacked at
 * the right, then sets the grid up before creating the PointTable that edits it and repaints the
 * drawing. AfterEdit, OK, Cancel and the query-unload hook go to that table.
 */
#include "kosmcalc/dialogs/qt/point_table_form.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "kosmcalc/dialogs/qt/twips.h"

namespace kosmcalc::dialogs::forms {

Dialog0::Dialog0(model::Project& project, model::RepaintPort& drawing, QWidget* owner)
    : TableDialogForm("Dialog0", QString::fromUtf8(kPointTableCaption), owner),
      Qflg_NB(new platform::QelGrid(this)),
      messages_(this),
      port_(*Qflg_NB) {
  Qflg_NB->setObjectName("Qflg_NB");
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);
  // The stretch holds the buttons at the top.
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(Qflg_NB);
  layout->addLayout(buttons);
  resize(Px(kPointTableWidth + 1800), Px(6000));

  // Form_Load: the grid's own set-up items beside the frame's.
  Qflg_NB->SetWidth(kPointTableWidth);
  Qflg_NB->SetStyle(4);
  Qflg_NB->SetTableName(kPointTableName);
  Qflg_NB->EndSetup(true, 0);
  // Created only after EndSetup, hence the optional.
  table_.emplace(project, port_, messages_, drawing);
  connect(Qflg_NB, &platform::QelGrid::AfterEdit, this, [this] { table_->AfterEdit(); });
}

void Dialog0::OKButton_Click() {
  // The dialog stays open when the table refuses the OK.
  if (table_->OKButton_Click()) CloseFromCode();
}

void Dialog0::CancelButton_Click() {
  table_->CancelButton_Click();
  CloseFromCode();
}

void Dialog0::Form_QueryUnload(int unload_mode) {
  table_->Form_QueryUnload(unload_mode);
}

}  // namespace kosmcalc::dialogs::forms
