/*
 * Builds the sheet-pile table dialog with a grid layout and sets its grid up before creating the
 * PileTable that works on it; the grid's AfterEdit, Cancel and both unload hooks are forwarded to
 * that table.
 */
#include "kosmcalc/dialogs/qt/pile_table_form.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "kosmcalc/dialogs/qt/twips.h"

namespace kosmcalc::dialogs::forms {

Dialog15::Dialog15(model::Project& project, ModeButtonsPort& mode_buttons, QWidget* owner)
    : TableDialogForm("Dialog15", QString::fromUtf8(kPileTableCaption), owner),
      Qflg_YT(new platform::QelGrid(this)),
      Label1(new QLabel(QString::fromUtf8(kPileTableLabel), this)),
      port_(*Qflg_YT) {
  Qflg_YT->setObjectName("Qflg_YT");
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  auto* layout = new QGridLayout(this);
  // The label spans both columns; the grid spans rows 1 to 3 beside OK and Cancel, and the stretch
  // on row 3 keeps the buttons at the top.
  layout->addWidget(Label1, 0, 0, 1, 2);
  layout->addWidget(Qflg_YT, 1, 0, 3, 1);
  layout->addWidget(OKButton, 1, 1);
  layout->addWidget(CancelButton, 2, 1);
  layout->setRowStretch(3, 1);
  resize(Px(kPileTableWidth + 1800), Px(3000));

  // Form_Load: the grid's own set-up items beside the frame's.
  Qflg_YT->SetWidth(kPileTableWidth);
  Qflg_YT->SetStyle(4);
  Qflg_YT->SetTableName(kPileTableName);
  Qflg_YT->EndSetup(true, 0);
  // Held in an optional so that it is built only after EndSetup.
  table_.emplace(project, port_, mode_buttons);
  connect(Qflg_YT, &platform::QelGrid::AfterEdit, this, [this] { table_->AfterEdit(); });
}

void Dialog15::CancelButton_Click() {
  table_->CancelButton_Click();
  CloseFromCode();
}

void Dialog15::Form_QueryUnload(int unload_mode) {
  table_->Form_QueryUnload(unload_mode);
}

void Dialog15::Form_Unload() {
  table_->Form_Unload();
}

}  // namespace kosmcalc::dialogs::forms
