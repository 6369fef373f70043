/*
 * Lays out Dialog1 and Dialog10 in twips and hands their buttons and grid events to EmbBlockTable
 * and CutBlockTable, which work on the grid through port_. OK closes the form only when the
 * logic's Ok accepts. Closing Dialog10 clears the main window's pick mode and picks.
 */
#include "kosmcalc/dialogs/qt/block_tables_form.h"

#include <QPushButton>

#include "kosmcalc/dialogs/qt/grid_fit.h"
#include "kosmcalc/dialogs/qt/twips.h"

namespace kosmcalc::dialogs::forms {

namespace {

constexpr int kGridHeight = 2775;  // twips
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;

}  // namespace

Dialog1::Dialog1(model::Project& project, ports::MessageBoxPort& messages, QWidget* owner)
    : TableDialogForm("Dialog1", QString::fromUtf8(kEmbBlockCaption), owner),
      Qflg_MB(new platform::QelGrid(this)),
      messages_(messages),
      port_(*Qflg_MB) {
  setFixedSize(Px(7740), Px(3480));
  Qflg_MB->setObjectName("Qflg_MB");
  Qflg_MB->setGeometry(TwipsRect(240, 300, 5700, kGridHeight));
  OKButton->setGeometry(TwipsRect(6240, 2220, kButtonWidth, kButtonHeight));
  CancelButton->setGeometry(TwipsRect(6240, 2700, kButtonWidth, kButtonHeight));
  // The logic is made after the grid is placed, and WidenToFit runs after that, so it fits the
  // form to the grid as the logic left it.
  logic_ = std::make_unique<EmbBlockTable>(project, port_);
  WidenToFit(*this, *Qflg_MB);
}

void Dialog1::OKButton_Click() {
  if (logic_->Ok(messages_)) CloseFromCode();
}

void Dialog1::CancelButton_Click() {
  // The logic hears of the Cancel before the form closes.
  logic_->Cancel();
  CloseFromCode();
}

void Dialog1::Form_QueryUnload(int unload_mode) {
  logic_->QueryUnload(unload_mode);
}

Dialog10::Dialog10(model::Project& project, model::PickModePort& modes, model::PickState& picks,
                   ports::MessageBoxPort& messages, QWidget* owner)
    : TableDialogForm("Dialog10", QString::fromUtf8(kCutBlockCaption), owner),
      Qflg_KB(new platform::QelGrid(this)),
      modes_(modes),
      picks_(picks),
      messages_(messages),
      port_(*Qflg_KB) {
  setFixedSize(Px(6030), Px(3195));
  Qflg_KB->setObjectName("Qflg_KB");
  Qflg_KB->setGeometry(TwipsRect(180, 180, 4450, kGridHeight));
  OKButton->setGeometry(TwipsRect(4680, 120, kButtonWidth, kButtonHeight));
  CancelButton->setGeometry(TwipsRect(4680, 600, kButtonWidth, kButtonHeight));
  logic_ = std::make_unique<CutBlockTable>(project, port_);
  WidenToFit(*this, *Qflg_KB);
  connect(Qflg_KB, &platform::QelGrid::AfterEdit, this, [this] { logic_->AfterEdit(); });
}

void Dialog10::OKButton_Click() {
  if (logic_->Ok(messages_)) CloseFromCode();
}

void Dialog10::Form_Unload() {
  CutBlockTable::Unload(modes_, picks_);
}

}  // namespace kosmcalc::dialogs::forms
