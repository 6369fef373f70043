/*
 * Builds Dialog13, the calculation options, in code and moves its state to and from the
 * calculation conditions through a CalcOptionsView. The constructor places each control by twips
 * and then calls Form_Load, which fills the controls from LoadCalcOptions. OK gathers the controls
 * with View and lets StoreCalcOptions either accept them or name a refused text box. Every way of
 * cancelling goes through reject, which calls CancelCalcOptions first. ShowModal runs the dialog
 * on the stack and returns when it closes.
 */
#include "kosmcalc/dialogs/qt/calc_options_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "kosmcalc/dialogs/qt/twips.h"
#include "platform/refused_box.h"

namespace kosmcalc::dialogs::forms {

namespace {

// Names the widget, sizes it to its content and moves it to a twips position, returning it so that
// creation and placement fit in one assignment.
template <typename W>
W* Place(W* widget, const char* name, int left, int top) {
  widget->setObjectName(name);
  widget->adjustSize();
  widget->move(Px(left), Px(top));
  return widget;
}

// Items are added in kPressureRuleItems order, so a combo index is the item's position in that
// list, as MvRuleItem and CvRuleItem use it; the width is fixed at 1995 twips after Place has
// sized the combo to its content.
QComboBox* PressureList(QWidget* frame, const char* name, int left, int top) {
  auto* list = new QComboBox(frame);
  for (std::string_view item : kPressureRuleItems)
    list->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
  list->setEditable(false);
  Place(list, name, left, top);
  list->resize(Px(1995), list->sizeHint().height());
  return list;
}

QLineEdit* NumberBox(QWidget* frame, const char* name, int left, int top) {
  auto* box = new QLineEdit(frame);
  Place(box, name, left, top);
  box->resize(Px(1095), box->sizeHint().height());
  return box;
}

}  // namespace

Dialog13::Dialog13(model::CalcConditions& conditions, model::PickModePort& modes, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      conditions_(conditions),
      modes_(modes) {
  setObjectName("Dialog13");
  setWindowTitle(QString::fromUtf8(kCalcOptionsCaption));
  setModal(true);
  setFixedSize(Px(6945), Px(5940));

  OKButton = new QPushButton(QStringLiteral("計算"), this);
  OKButton->setObjectName("OKButton");
  OKButton->setGeometry(TwipsRect(5460, 420, 1215, 375));
  // Enter presses 計算.
  OKButton->setDefault(true);
  CancelButton = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
  CancelButton->setObjectName("CancelButton");
  CancelButton->setGeometry(TwipsRect(5460, 900, 1215, 375));

  Frame1 = new QGroupBox(QStringLiteral("沈下量"), this);
  Frame1->setObjectName("Frame1");
  Frame1->setGeometry(TwipsRect(240, 180, 4935, 2055));
  chk_dg12[0] = Place(new QCheckBox(QStringLiteral("切り土による先行圧密荷重を考慮"), Frame1),
                      "chk_dg12_0", 240, 360);
  // The two kirido buttons share Frame1 and the two opt_dg12 buttons share Frame2, so Qt's
  // auto-exclusive radio buttons make each pair its own group.
  kirido[0] = Place(new QRadioButton(QStringLiteral("増加応力から切り土の土被り圧を引く"), Frame1),
                    "kirido_0", 600, 720);
  kirido[1] = Place(new QRadioButton(QStringLiteral("増加応力から切り土の応力を引く"), Frame1),
                    "kirido_1", 600, 960);
  chk_dg12[1] = Place(new QCheckBox(QStringLiteral("砂質土地盤の即時沈下を考慮"), Frame1),
                      "chk_dg12_1", 240, 1260);
  lbl_dg12[3] =
      Place(new QLabel(QStringLiteral("Mv値を導くPの求め方"), Frame1), "lbl_dg12_3", 300, 1620);
  cmb_dg12[0] = PressureList(Frame1, "cmb_dg12_0", 2640, 1560);

  Frame2 = new QGroupBox(QStringLiteral("沈下時間"), this);
  Frame2->setObjectName("Frame2");
  Frame2->setGeometry(TwipsRect(240, 2400, 4935, 1575));
  opt_dg12[0] =
      Place(new QRadioButton(QStringLiteral("放置期間指定"), Frame2), "opt_dg12_0", 300, 360);
  txt_dg12[0] = NumberBox(Frame2, "txt_dg12_0", 2640, 360);
  opt_dg12[1] =
      Place(new QRadioButton(QStringLiteral("残留沈下量指定"), Frame2), "opt_dg12_1", 300, 720);
  txt_dg12[1] = NumberBox(Frame2, "txt_dg12_1", 2640, 720);
  lbl_dg12[4] =
      Place(new QLabel(QStringLiteral("Cv値を導くPの求め方"), Frame2), "lbl_dg12_4", 360, 1140);
  cmb_dg12[1] = PressureList(Frame2, "cmb_dg12_1", 2640, 1080);

  Frame3 = new QGroupBox(QStringLiteral("帳票"), this);
  Frame3->setObjectName("Frame3");
  Frame3->setGeometry(TwipsRect(240, 4140, 4935, 1575));
  chk_dg12[2] =
      Place(new QCheckBox(QStringLiteral("地形図のX軸/Y軸のスケールを個別に自動調整"), Frame3),
            "chk_dg12_2", 240, 360);
  chk_dg12[5] = Place(new QCheckBox(QStringLiteral("地形図の土層に土層名称を表記"), Frame3),
                      "chk_dg12_5", 240, 720);
  chk_dg12[6] = Place(new QCheckBox(QStringLiteral("地形図の盛土に盛土名称を表記"), Frame3),
                      "chk_dg12_6", 240, 1080);

  // "計算" first in the tab order, then the frames top to bottom.
  setTabOrder(OKButton, CancelButton);
  setTabOrder(CancelButton, chk_dg12[0]);
  OKButton->setFocus();

  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });

  // Called last, after every control it fills has been created.
  Form_Load();
}

void Dialog13::Form_Load() {
  const CalcOptionsView view = LoadCalcOptions(conditions_);
  cmb_dg12[0]->setCurrentIndex(view.MvRuleItem);
  cmb_dg12[1]->setCurrentIndex(view.CvRuleItem);
  txt_dg12[0]->setText(QString::fromStdString(view.LeavePeriodText));
  txt_dg12[1]->setText(QString::fromStdString(view.ResidualText));
  chk_dg12[0]->setChecked(view.CutPreload);
  chk_dg12[1]->setChecked(view.SandImmediate);
  chk_dg12[2]->setChecked(view.SeparateAxisScale);
  chk_dg12[5]->setChecked(view.SoilNameLabels);
  chk_dg12[6]->setChecked(view.EmbNameLabels);
  // kNoneSelected leaves both buttons of the pair unchecked; 0 or 1 checks that button.
  if (view.CutStressOption != kNoneSelected) kirido[view.CutStressOption]->setChecked(true);
  if (view.TimeOption != kNoneSelected) opt_dg12[view.TimeOption]->setChecked(true);
}

CalcOptionsView Dialog13::View() const {
  // Maps a radio pair back to 0, 1 or kNoneSelected, the reverse of what Form_Load does.
  auto option = [](const std::array<QRadioButton*, 2>& pair) {
    if (pair[0]->isChecked()) return 0;
    if (pair[1]->isChecked()) return 1;
    return kNoneSelected;
  };
  CalcOptionsView view;
  view.MvRuleItem = cmb_dg12[0]->currentIndex();
  view.CvRuleItem = cmb_dg12[1]->currentIndex();
  // The texts go over as typed; StoreCalcOptions decides whether they are accepted.
  view.LeavePeriodText = txt_dg12[0]->text().toStdString();
  view.ResidualText = txt_dg12[1]->text().toStdString();
  view.CutPreload = chk_dg12[0]->isChecked();
  view.CutStressOption = option(kirido);
  view.SandImmediate = chk_dg12[1]->isChecked();
  view.TimeOption = option(opt_dg12);
  view.SeparateAxisScale = chk_dg12[2]->isChecked();
  view.SoilNameLabels = chk_dg12[5]->isChecked();
  view.EmbNameLabels = chk_dg12[6]->isChecked();
  return view;
}

void Dialog13::OKButton_Click() {
  // A refused text stays in its box, selected, and the dialog open.
  if (const auto refusal = StoreCalcOptions(View(), conditions_)) {
    // refusal->box indexes txt_dg12: 0 is the leave-period box and 1 the residual box.
    platform::RefuseBoxText(*txt_dg12[refusal->box], refusal->message);
    return;
  }
  accept();
}

void Dialog13::CancelButton_Click() {
  reject();
}

void Dialog13::reject() {
  // "ｷｬﾝｾﾙ", Escape and the close box all come here: each cancels the run,
  // which never goes on with options other than those the boxes show.
  CancelCalcOptions(modes_);
  QDialog::reject();
}

void CalcOptionsDialog::ShowModal() {
  // exec blocks until the dialog closes, and the dialog is destroyed when ShowModal returns.
  Dialog13 dialog(conditions_, modes_, owner_);
  dialog.exec();
}

}  // namespace kosmcalc::dialogs::forms
