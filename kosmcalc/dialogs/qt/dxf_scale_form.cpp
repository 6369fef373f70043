/*
 * Dialog shows the DXF extents before and after a scale and offset: two framed groups of read-only
 * values around the three input boxes. All texts live in view_. ToView copies the boxes into it,
 * and FromView writes it back to every label and box, so each action reads the boxes first and
 * shows the result afterwards. Command1 recomputes the converted extents with
 * UpdateConvertedExtents, and OK reads the scaling with ReadScaling into answer_ and closes. A
 * reading without a scaling selects the refused box and leaves the dialog open.
 * DxfScaleDialog::Show runs the dialog modal without an owner and returns answer().
 */
#include "kosmcalc/dialogs/qt/dxf_scale_form.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/refused_box.h"

namespace kosmcalc::dialogs::forms {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

// A sunken, right-aligned panel at least 90 pixels wide, so a value field keeps its box while it
// is empty.
QLabel* ValueLabel(QWidget* parent, const char* name) {
  QLabel* label = NewLabel(parent, name);
  label->setMinimumWidth(90);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  return label;
}

// A framed group: heading, then "Max 座標" and "Min 座標" rows of X= and Y= values.
QFrame* ExtentGroup(QWidget* parent, const char* name, QLabel* heading, QLabel* max_heading,
                    QLabel* min_heading, QLabel* max_x, QLabel* max_y, QLabel* min_x, QLabel* min_y,
                    const char* x_names[2], const char* y_names[2]) {
  // Rows 1 and 2 are the maximum and the minimum, with columns running heading, "X=", X value,
  // "Y=", Y value; the heading in row 0 spans all five columns. x_names[0] and y_names[0] name the
  // captions of the maximum row, and [1] those of the minimum row.
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setFrameShape(QFrame::Box);
  auto* grid = new QGridLayout(frame);
  grid->addWidget(heading, 0, 0, 1, 5);
  grid->addWidget(max_heading, 1, 0);
  grid->addWidget(NewLabel(frame, x_names[0], "X="), 1, 1);
  grid->addWidget(max_x, 1, 2);
  grid->addWidget(NewLabel(frame, y_names[0], "Y="), 1, 3);
  grid->addWidget(max_y, 1, 4);
  grid->addWidget(min_heading, 2, 0);
  grid->addWidget(NewLabel(frame, x_names[1], "X="), 2, 1);
  grid->addWidget(min_x, 2, 2);
  grid->addWidget(NewLabel(frame, y_names[1], "Y="), 2, 3);
  grid->addWidget(min_y, 2, 4);
  return frame;
}

}  // namespace

Dialog::Dialog(const model::DxfExtentLabels& extents, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
  setObjectName("Dialog");
  setWindowTitle(QString::fromUtf8(kDxfScaleCaption));
  setModal(true);

  Label25 = NewLabel(this, "Label25", QStringLiteral("DXFオリジナル座標"));
  Label1 = NewLabel(this, "Label1", QStringLiteral("Max 座標"));
  Label4 = NewLabel(this, "Label4", QStringLiteral("Min 座標"));
  Label2 = ValueLabel(this, "Label2");
  Label3 = ValueLabel(this, "Label3");
  Label5 = ValueLabel(this, "Label5");
  Label6 = ValueLabel(this, "Label6");
  const char* original_x[2] = {"Label8", "Label9"};
  const char* original_y[2] = {"Label10", "Label11"};
  Shape1 = ExtentGroup(this, "Shape1", Label25, Label1, Label4, Label2, Label3, Label5, Label6,
                       original_x, original_y);

  Label7 = NewLabel(this, "Label7", QStringLiteral("倍率指定"));
  Text1 = new QLineEdit(QStringLiteral("1.000"), this);
  Text1->setObjectName("Text1");
  Label12 = NewLabel(this, "Label12", QStringLiteral("オフセット量"));
  Label13 = NewLabel(this, "Label13", QStringLiteral("X"));
  Label14 = NewLabel(this, "Label14", QStringLiteral("Y"));
  Text2 = new QLineEdit(this);
  Text2->setObjectName("Text2");
  Text3 = new QLineEdit(this);
  Text3->setObjectName("Text3");
  // Each input box is watched, so leaving it rewrites its text through TidyNumberBox.
  for (QLineEdit* box : {Text1, Text2, Text3}) {
    box->setAlignment(Qt::AlignRight);
    box->installEventFilter(this);
  }

  Label26 = NewLabel(this, "Label26", QStringLiteral("倍率変更、オフセット後の座標"));
  Label24 = NewLabel(this, "Label24", QStringLiteral("Max 座標"));
  Label21 = NewLabel(this, "Label21", QStringLiteral("Min 座標"));
  Label23 = ValueLabel(this, "Label23");
  Label22 = ValueLabel(this, "Label22");
  Label20 = ValueLabel(this, "Label20");
  Label19 = ValueLabel(this, "Label19");
  const char* converted_x[2] = {"Label17", "Label18"};
  const char* converted_y[2] = {"Label15", "Label16"};
  Shape2 = ExtentGroup(this, "Shape2", Label26, Label24, Label21, Label23, Label22, Label20,
                       Label19, converted_x, converted_y);

  Command1 = new QPushButton(QStringLiteral("更新"), this);
  Command1->setObjectName("Command1");
  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName("OKButton");
  // As the default button, OK is clicked when Enter is pressed in any of the boxes.
  OKButton->setDefault(true);
  CancelButton = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
  CancelButton->setObjectName("CancelButton");

  // Row 0 holds the scale, row 1 the X and Y headings over columns 1 and 2, and row 2 the offset
  // boxes under them with Command1 beside them.
  auto* inputs = new QGridLayout;
  inputs->addWidget(Label7, 0, 0);
  inputs->addWidget(Text1, 0, 1);
  inputs->addWidget(Label12, 1, 0);
  inputs->addWidget(Label13, 1, 1, Qt::AlignHCenter);
  inputs->addWidget(Label14, 1, 2, Qt::AlignHCenter);
  inputs->addWidget(Text2, 2, 1);
  inputs->addWidget(Text3, 2, 2);
  inputs->addWidget(Command1, 2, 3);

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);
  buttons->addStretch();

  auto* left = new QVBoxLayout;
  left->addWidget(Shape1);
  left->addLayout(inputs);
  left->addWidget(Shape2);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addLayout(buttons);

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });

  // Original must be set before Form_Load, which passes it to LoadDxfScale and replaces the whole
  // of view_ with the result.
  view_.Original = extents;
  Form_Load();
}

void Dialog::ToView() {
  view_.Text1 = Text1->text().toStdString();
  view_.Text2 = Text2->text().toStdString();
  view_.Text3 = Text3->text().toStdString();
}

void Dialog::FromView() {
  Label2->setText(Q(view_.Original.MaxX));
  Label3->setText(Q(view_.Original.MaxY));
  Label5->setText(Q(view_.Original.MinX));
  Label6->setText(Q(view_.Original.MinY));
  Text1->setText(Q(view_.Text1));
  Text2->setText(Q(view_.Text2));
  Text3->setText(Q(view_.Text3));
  Label23->setText(Q(view_.Label23));
  Label22->setText(Q(view_.Label22));
  Label20->setText(Q(view_.Label20));
  Label19->setText(Q(view_.Label19));
}

void Dialog::Form_Load() {
  view_ = LoadDxfScale(view_.Original);
  FromView();
}

bool Dialog::eventFilter(QObject* watched, QEvent* event) {
  // Only Text1 to Text3 install this filter; the event still goes on to QDialog::eventFilter after
  // the text is replaced.
  if (event->type() == QEvent::FocusOut) {
    if (auto* box = qobject_cast<QLineEdit*>(watched))
      box->setText(Q(TidyNumberBox(box->text().toStdString())));
  }
  return QDialog::eventFilter(watched, event);
}

// A refused text stays in its box, selected, and the dialog open.
void Dialog::Refuse(const DxfScaleReading& reading) {
  // reading.box indexes the boxes in the order Text1, Text2, Text3.
  QLineEdit* boxes[3] = {Text1, Text2, Text3};
  platform::RefuseBoxText(*boxes[reading.box], reading.refusal);
}

void Dialog::Command1_Click() {
  ToView();
  const DxfScaleReading reading = UpdateConvertedExtents(view_);
  // On a refusal FromView is skipped, so every box keeps what was typed.
  if (!reading.scaling) {
    Refuse(reading);
    return;
  }
  FromView();
}

void Dialog::OKButton_Click() {
  ToView();
  const DxfScaleReading reading = ReadScaling(view_);
  if (!reading.scaling) {
    Refuse(reading);
    return;
  }
  // answer_ is set only on a successful reading, so it stays empty after Cancel, Escape or the
  // close box, none of which reach this line.
  answer_ = reading.scaling;
  accept();
}

void Dialog::CancelButton_Click() {
  answer_.reset();
  reject();
}

std::optional<model::DxfScaling> DxfScaleDialog::Show(const model::DxfExtentLabels& extents) {
  Dialog dialog(extents, nullptr);
  dialog.exec();
  // answer() is copied into the returned optional before dialog is destroyed at the end of the
  // scope.
  return dialog.answer();
}

}  // namespace kosmcalc::dialogs::forms
