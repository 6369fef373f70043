/*
 * Builds the modal loading-stage dialog: one grid with OK and Cancel to its right, and two labels
 * and the fixed-size schedule sketch below it. The constructor sets the grid up, then creates the
 * StageTable logic over the grid's port, then gives the grid a row-delete check that defers to
 * that logic. OK closes only when the logic accepts. Unloading is passed on to the logic.
 */
#include "kosmcalc/dialogs/qt/stage_table_form.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "kosmcalc/dialogs/qt/stage_sketch.h"
#include "kosmcalc/dialogs/qt/twips.h"

namespace kosmcalc::dialogs::forms {

Dialog6::Dialog6(model::Project& project, ModeButtonsPort& mode_buttons, QWidget* owner)
    : TableDialogForm("Dialog6", QString::fromUtf8(kStageTableCaption), owner),
      Qflg_KK(new platform::QelGrid(this)),
      Label1(new QLabel(QString::fromUtf8(kStageTableLabel1), this)),
      Label2(new QLabel(QString::fromUtf8(kStageTableLabel2), this)),
      Picture1(new QLabel(this)),
      messages_(this),
      port_(*Qflg_KK) {
  Qflg_KK->setObjectName("Qflg_KK");
  Label1->setObjectName("Label1");
  Label2->setObjectName("Label2");
  Picture1->setObjectName("Picture1");
  Picture1->setFixedSize(kStageSketchWidth, kStageSketchHeight);
  Picture1->setPixmap(StageSketch());
  auto* layout = new QGridLayout(this);
  layout->addWidget(Qflg_KK, 0, 0, 3, 1);
  layout->addWidget(OKButton, 0, 1);
  layout->addWidget(CancelButton, 1, 1);
  layout->addWidget(Label1, 3, 0, 1, 2);
  layout->addWidget(Label2, 4, 0, 1, 2);
  layout->addWidget(Picture1, 5, 0, 1, 2);
  // The grid spans rows 0 to 2 and the buttons use rows 0 and 1, so stretching row 2 gives any
  // extra height to the grid rather than to the buttons.
  layout->setRowStretch(2, 1);

  // Form_Load: the grid's own set-up items beside the frame's.
  Qflg_KK->SetWidth(kStageTableWidth);
  Qflg_KK->SetStyle(4);
  Qflg_KK->SetTableName(kStageTableName);
  Qflg_KK->EndSetup(true, 0);
  // table_ stays empty until this line, after the grid's set-up calls. The delete check, OK and
  // unload all dereference it, so none of them may run before it is emplaced.
  table_.emplace(project, port_, mode_buttons);
  Qflg_KK->SetRowsDeleteCheck(
      [this](int first, int count) { return table_->RowsDelete(first, count, messages_); });
  // All ten stages in view, no scrolling.
  Qflg_KK->setMinimumHeight(Qflg_KK->FullHeight());
}

void Dialog6::OKButton_Click() {
  if (table_->OKButton_Click(messages_)) CloseFromCode();
}

void Dialog6::Form_Unload() {
  table_->Form_Unload();
}

}  // namespace kosmcalc::dialogs::forms
