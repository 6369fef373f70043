#include "kosmcalc/dialogs/qt/consolidation_curves_form.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "kosmcalc/dialogs/qt/sand_curve_table_form.h"
#include "kosmcalc/dialogs/qt/twips.h"
#include "platform/qel_grid.h"

namespace kosmcalc::dialogs::forms {

namespace {

constexpr int kPointTableShown = 3160;  // twips, up to the chart's left edge

}  // namespace

Dialog5::Dialog5(model::Project& project, std::filesystem::path folder,
                 ports::MessageBoxPort& messages, QWidget* owner)
    : TableDialogForm("Dialog5", QString::fromUtf8(kConsolidationCurvesCaption), owner),
      Qflg_YD(new SelectorGridView(this)),
      Qflg_GD(new platform::QelGrid(this)),
      Picture1(new CurveChartBox([this] { return ChartInput(); }, this)),
      cmd_dg5(new QPushButton(QString::fromUtf8(kSandCurveButtonCaption), this)),
      project_(project),
      folder_(std::move(folder)),
      messages_(messages),
      points_(*Qflg_GD) {
  setFixedSize(Px(9195), Px(8040));
  const char* instructions[2] = {kSelectorInstruction, kPointTableInstruction};
  const int tops[2] = {180, 2340};
  for (int i = 0; i < 2; ++i) {
    Label1[i] = new QLabel(QString::fromUtf8(instructions[i]), this);
    Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
    Label1[i]->setGeometry(TwipsRect(180, tops[i], 6675, 195));
  }
  Qflg_YD->setObjectName("Qflg_YD");
  Qflg_YD->setGeometry(TwipsRect(180, 480, 6855, 1695));
  Qflg_GD->setObjectName("Qflg_GD");
  // Wider than the 3020 twips the table asks for, so that its three
  // columns and the scroll bar fit without scrolling sideways.
  Qflg_GD->setGeometry(TwipsRect(180, 2580, kPointTableShown, 4815));
  Picture1->move(Px(3360), Px(2580));
  OKButton->setGeometry(TwipsRect(7680, 300, 1215, 375));
  CancelButton->setGeometry(TwipsRect(7680, 780, 1215, 375));
  cmd_dg5->setObjectName("cmd_dg5");
  cmd_dg5->setAutoDefault(false);
  cmd_dg5->setGeometry(TwipsRect(7320, 1440, 1635, 735));

  // Form_Load: the point table's own set-up items beside the frame's.
  Qflg_GD->SetWidth(kCurvePointTableWidth);
  Qflg_GD->resize(Px(kPointTableShown), Qflg_GD->height());
  Qflg_GD->SetStyle(4);
  Qflg_GD->SetTableName("ZAHYO");
  Qflg_GD->EndSetup(true, 0);
  logic_.emplace(project_, *Qflg_YD, points_, static_cast<CurveEditorScreen&>(*this));

  // A point typed but not yet stored belongs to the curve still loaded: it
  // is stored before the selector moves on and loads another one.
  Qflg_YD->LeaveCell = [this](int row, int col) {
    Qflg_GD->CommitEdit();
    logic_->Qflg_YD_LeaveCell(row, col);
  };
  // A curve typed so that it makes no sense is not left: the selector goes
  // back to it and the message names the point.
  Qflg_YD->SelChange = [this] {
    Qflg_GD->CommitEdit();
    if (logic_->MayLeaveCurve(messages_)) logic_->Qflg_YD_SelChange();
  };
  connect(Qflg_GD, &platform::QelGrid::AfterEdit, this, [this] { logic_->Qflg_GD_AfterEdit(); });
  connect(Picture1->txt_x, &QLineEdit::textChanged, this,
          [this](const QString& text) { logic_->txt_x_Change(text.toStdString()); });
  connect(Picture1->txt_y, &QLineEdit::textChanged, this,
          [this](const QString& text) { logic_->txt_y_Change(text.toStdString()); });
  Picture1->txt_x->installEventFilter(this);
  Picture1->txt_y->installEventFilter(this);
  connect(cmd_dg5, &QPushButton::clicked, this, [this] { cmd_dg5_Click(); });
}

bool Dialog5::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == Picture1->txt_x || watched == Picture1->txt_y) && logic_) {
    if (event->type() == QEvent::FocusIn) logic_->AxisBoxFocus(true);
    if (event->type() == QEvent::FocusOut) logic_->AxisBoxFocus(false);
  }
  return TableDialogForm::eventFilter(watched, event);
}

void Dialog5::OKButton_Click() {
  if (logic_->OKButton_Click(messages_)) CloseFromCode();
}

void Dialog5::CancelButton_Click() {
  logic_->CancelButton_Click();
  CloseFromCode();
}

void Dialog5::Form_QueryUnload(int unload_mode) {
  logic_->Form_QueryUnload(unload_mode);
}

void Dialog5::cmd_dg5_Click() {
  platform::CommitGrids(*this);
  ShowDialog8(project_, folder_, messages_, this);
}

void Dialog5::SetAxisTexts(std::string_view x, std::string_view y) {
  Picture1->txt_x->setText(QString::fromUtf8(x.data(), static_cast<qsizetype>(x.size())));
  Picture1->txt_y->setText(QString::fromUtf8(y.data(), static_cast<qsizetype>(y.size())));
}

void Dialog5::RedrawChart() {
  Picture1->Redraw();
}

void Dialog5::SetPointTableEditable(bool editable) {
  Qflg_GD->setEnabled(editable);
}

CurveChartInput Dialog5::ChartInput() const {
  CurveChartInput input;
  input.kind = Qflg_YD->Col();
  // The points the curve stores, at most the 20 the table holds.
  for (int r : CurvePointRows(points_))
    input.points.emplace_back(Qflg_GD->TextMatrix(r, 1), Qflg_GD->TextMatrix(r, 2));
  return input;
}

void ShowDialog5(model::Project& project, const std::filesystem::path& folder,
                 ports::MessageBoxPort& messages, QWidget* owner) {
  Dialog5 dialog(project, folder, messages, owner);
  dialog.exec();
}

}  // namespace kosmcalc::dialogs::forms
