/*
 * Dialog11 lays out the drain-table window in twips: the grid across the top, OK and Cancel at the
 * right, and below the grid a framed note area with fixed explanations of the columns and of β.
 * The constructor loads the project's drain table into the grid through grid_ before the grid's
 * set-up items and EndSetup, then widens the window to fit the grid. OK hands the grid to
 * StoreDrainTable and closes only when that returns true; otherwise the dialog stays open.
 */
#include "kosmcalc/dialogs/qt/drain_table_form.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

#include "kosmcalc/dialogs/qt/grid_fit.h"
#include "kosmcalc/dialogs/qt/twips.h"

namespace kosmcalc::dialogs::forms {

namespace {

// Sizes the label to its text, then places its top-left corner at (left, top) in twips.
QLabel* Note(QWidget* parent, const char* text, int left, int top) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->adjustSize();
  label->move(Px(left), Px(top));
  return label;
}

// The static explanation of the columns and of β below the grid.
void AddNotes(QWidget* dialog) {
  Note(dialog, "α：圧密係数補正値 Ch=α・Cv", 240, 3240);
  Note(dialog, "Kc：粘土の透水係数 （cm/秒）", 240, 3480);
  Note(dialog, "Kw：ドレーンの透水係数 （cm/秒）", 240, 3720);
  // The brackets at 3600 and 9120 twips enclose the remark, which starts at 3840 and is 5200 wide,
  // so it ends at 9040, inside the closing bracket.
  QLabel* open = Note(dialog, "(", 3600, 3420);
  QLabel* close = Note(dialog, ")", 9120, 3420);
  for (QLabel* bracket : {open, close}) {
    QFont font = bracket->font();
    // Doubles the point size; adjustSize runs again because Note sized the label with the old
    // font.
    font.setPointSizeF(font.pointSizeF() * 2);
    bracket->setFont(font);
    bracket->adjustSize();
  }
  QLabel* remark =
      Note(dialog, "Kc/Kwはウェルレジスタンスの影響を考慮する場合のみ入力して下さい。", 3840, 3480);
  remark->setWordWrap(true);
  remark->resize(Px(5200), Px(480));
  Note(dialog, "沈下低減係数βについて", 240, 4020);
  Note(dialog, "低置換改良の場合（as＜0.5）  β=1/(1+(n-1)as)", 240, 4260);
  Note(dialog, "高置換改良の場合（as≧0.5）  β=1-as", 240, 4500);
}

}  // namespace

Dialog11::Dialog11(model::Project& project, ports::MessageBoxPort& messages, QWidget* owner)
    : TableDialogForm("Dialog11", QString::fromUtf8(kDrainCaption), owner),
      Qflg_SB(new platform::QelGrid(this)),
      project_(project),
      messages_(messages),
      grid_(*Qflg_SB) {
  setFixedSize(Px(11205), Px(4950));
  Qflg_SB->setObjectName("Qflg_SB");
  Qflg_SB->setGeometry(TwipsRect(120, 60, 10850, 2775));
  OKButton->setGeometry(TwipsRect(9660, 3060, 1215, 375));
  CancelButton->setGeometry(TwipsRect(9660, 3540, 1215, 375));

  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setText(QStringLiteral("係数について"));
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->setFrameShape(QFrame::Box);
  Label1->setAutoFillBackground(true);
  Label1->setBackgroundRole(QPalette::ToolTipBase);
  Label1->setGeometry(TwipsRect(120, 3000, 9315, 1815));
  // Label1 is created before the notes, so the notes are later siblings and paint above its filled
  // box.
  AddNotes(this);

  LoadDrainTable(project_, grid_);
  Qflg_SB->SetWidth(10850);
  Qflg_SB->SetStyle(4);
  Qflg_SB->SetColStyle(0, 4);
  Qflg_SB->SetColStyle(1, 4);
  Qflg_SB->SetTableName("MORIDO");
  Qflg_SB->EndSetup(true, 0);
  WidenToFit(*this, *Qflg_SB);
}

void Dialog11::OKButton_Click() {
  // When StoreDrainTable returns false the dialog is not closed.
  if (StoreDrainTable(grid_, project_, messages_)) CloseFromCode();
}

void ShowDialog11(model::Project& project, ports::MessageBoxPort& messages, QWidget* owner) {
  Dialog11 dialog(project, messages, owner);
  dialog.exec();
}

}  // namespace kosmcalc::dialogs::forms
