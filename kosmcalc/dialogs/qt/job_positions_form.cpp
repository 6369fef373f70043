/*
 * Lays out the job-positions dialog at fixed twip positions, then hands the grid, through a
 * QelGridPort, to a JobPositions object holding the dialog's logic. Name-box edits and the grid's
 * AfterEdit go to that object; OK closes only when it accepts, Cancel closes after its Cancel, and
 * both unload hooks pass straight through.
 */
#include "kosmcalc/dialogs/qt/job_positions_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "kosmcalc/dialogs/qt/grid_fit.h"
#include "kosmcalc/dialogs/qt/twips.h"

namespace kosmcalc::dialogs::forms {

Dialog7::Dialog7(model::Project& project, model::RepaintPort& window, ModeButtonsPort& modes,
                 QWidget* owner)
    : TableDialogForm("Dialog7", QString::fromUtf8(kJobPositionsCaption), owner),
      lbl_dg7_0(new QLabel(QString::fromUtf8(kJobNameLabel), this)),
      txt_dg7_0(new QLineEdit(this)),
      lbl_dg7_2(new QLabel(QString::fromUtf8(kPositionsLabel), this)),
      Qflg_KP(new platform::QelGrid(this)),
      messages_(this),
      port_(*Qflg_KP) {
  setFixedSize(Px(6300), Px(7500));
  lbl_dg7_0->setObjectName("lbl_dg7_0");
  lbl_dg7_0->setGeometry(TwipsRect(240, 240, 1200, 300));
  txt_dg7_0->setObjectName("txt_dg7_0");
  txt_dg7_0->setGeometry(TwipsRect(240, 540, 4500, 330));
  lbl_dg7_2->setObjectName("lbl_dg7_2");
  lbl_dg7_2->setGeometry(TwipsRect(240, 1020, 1200, 300));
  Qflg_KP->setObjectName("Qflg_KP");
  Qflg_KP->setGeometry(TwipsRect(240, 1320, kPositionTableWidth, 5900));
  OKButton->setGeometry(TwipsRect(4920, 540, 1215, 375));
  CancelButton->setGeometry(TwipsRect(4920, 1020, 1215, 375));

  // WidenToFit runs only after the logic exists, so it measures the grid as the logic has left it.
  logic_ = std::make_unique<JobPositions>(project, port_, window, modes);
  WidenToFit(*this, *Qflg_KP);
  // The text is set before the connection exists, so this initial value is not echoed back to
  // JobNameChanged.
  txt_dg7_0->setText(QString::fromStdString(logic_->JobNameText()));
  connect(txt_dg7_0, &QLineEdit::textChanged, this,
          [this](const QString& text) { logic_->JobNameChanged(text.toStdString()); });
  connect(Qflg_KP, &platform::QelGrid::AfterEdit, this, [this] { logic_->AfterEdit(); });
}

void Dialog7::OKButton_Click() {
  // A false result keeps the dialog open.
  if (logic_->OKButton_Click(messages_)) CloseFromCode();
}

void Dialog7::CancelButton_Click() {
  logic_->Cancel();
  CloseFromCode();
}

void Dialog7::Form_QueryUnload(int unload_mode) {
  logic_->QueryUnload(unload_mode);
}

void Dialog7::Form_Unload() {
  logic_->Unload();
}

}  // namespace kosmcalc::dialogs::forms
