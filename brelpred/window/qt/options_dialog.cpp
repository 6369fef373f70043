/*
 * Shows a fixed-size dialog of graph options for the project data it is given. The constructor
 * builds three framed groups of options and boxes and then fills them from the data through
 * LoadOptions. While the dialog is open, leaving a box rewrites its text through LeaveT1 or
 * LeaveT2. OK gathers every control into an OptionsForm and hands it to StoreOptions; a refusal
 * keeps the dialog open, while Cancel closes it without storing anything.
 */
#include "brelpred/window/qt/options_dialog.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "brelpred/window/options_form.h"
#include "brelpred/window/qt/twips.h"
#include "platform/refused_box.h"

namespace brelpred::window::qt {
namespace {

// Each helper creates its widget as a child of parent at the given geometry, so Qt's parent
// deletes it with the dialog.
QGroupBox* Frame(QWidget* parent, const char* caption, QRect r) {
  auto* f = new QGroupBox(QString::fromUtf8(caption), parent);
  f->setGeometry(r);
  return f;
}

QRadioButton* Option(QWidget* parent, const char* caption, QRect r) {
  auto* o = new QRadioButton(QString::fromUtf8(caption), parent);
  o->setGeometry(r);
  return o;
}

QLineEdit* Box(QWidget* parent, QRect r) {
  auto* t = new QLineEdit(parent);
  t->setGeometry(r);
  return t;
}

}  // namespace

Dialog1::Dialog1(ProjectData& data, QWidget* owner) : QDialog(owner), data_(data) {
  setObjectName("Dialog1");
  setWindowTitle(QString::fromUtf8("グラフオプション"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(TwipsRect(0, 0, 6030, 4305).size());

  // The O2 indices do not follow the rows: O2[2] is the second row and O2[1] the third, while T1
  // follows the rows. A stored O2 index therefore names a button, not a row.
  auto* fra = Frame(this, "沈下時間", TwipsRect(240, 300, 4095, 1635));
  O2[0] = Option(fra, "放置期間指定（日）", TwipsRect(240, 300, 2325, 285));
  T1[0] = Box(fra, TwipsRect(2820, 300, 975, 270));
  O2[2] = Option(fra, "残留沈下量指定（ｍ）", TwipsRect(240, 600, 2235, 285));
  T1[1] = Box(fra, TwipsRect(2820, 600, 975, 270));
  O2[1] = Option(fra, "圧密度指定（％）", TwipsRect(240, 900, 2175, 285));
  T1[2] = Box(fra, TwipsRect(2820, 900, 975, 270));
  O2[3] = Option(fra, "指定なし", TwipsRect(240, 1200, 2235, 285));
  // The checked buttons and the "95" in T2 hold only until Form_Load below replaces them with the
  // project's values.
  O2[3]->setChecked(true);

  auto* frame1 = Frame(this, "計算終了条件", TwipsRect(240, 2100, 4095, 795));
  auto* lbl5 = new QLabel(QString::fromUtf8("圧密度（％）"), frame1);
  lbl5->setGeometry(TwipsRect(480, 360, 1800, 240));
  T2 = Box(frame1, TwipsRect(2820, 300, 975, 270));
  T2->setText("95");

  auto* frame2 = Frame(this, "時間軸表示", TwipsRect(240, 3060, 4095, 1035));
  O3[0] = Option(frame2, "経過日数", TwipsRect(240, 300, 2835, 285));
  O3[1] = Option(frame2, "年月", TwipsRect(240, 600, 2835, 285));
  O3[0]->setChecked(true);

  OKButton = new QPushButton("OK", this);
  OKButton->setGeometry(TwipsRect(4680, 120, 1215, 375));
  OKButton->setDefault(true);
  CancelButton = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
  CancelButton->setGeometry(TwipsRect(4680, 600, 1215, 375));
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });

  // Focus-out of these boxes is caught in eventFilter. Setting their text in Form_Load gives no
  // focus-out, so nothing is rewritten while loading.
  for (QLineEdit* t : T1) t->installEventFilter(this);
  T2->installEventFilter(this);
  Form_Load();
}

void Dialog1::Form_Load() {
  // f.O2 and f.O3 index the button arrays directly; checking one unchecks the others in its frame.
  const window::OptionsForm f = window::LoadOptions(data_);
  T2->setText(QString::fromStdString(f.T2));
  for (int i = 0; i < 3; ++i) T1[i]->setText(QString::fromStdString(f.T1[i]));
  O2[f.O2]->setChecked(true);
  O3[f.O3]->setChecked(true);
}

bool Dialog1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    for (int i = 0; i < 3; ++i) {
      if (watched == T1[i]) {
        T1[i]->setText(QString::fromStdString(window::LeaveT1(i, T1[i]->text().toStdString())));
      }
    }
    if (watched == T2) {
      T2->setText(QString::fromStdString(window::LeaveT2(T2->text().toStdString())));
    }
  }
  return QDialog::eventFilter(watched, event);
}

void Dialog1::OKButton_Click() {
  window::OptionsForm f;
  f.T2 = T2->text().toStdString();
  for (int i = 0; i < 3; ++i) f.T1[i] = T1[i]->text().toStdString();
  // The radio buttons in one frame are exclusive and one starts checked, so exactly one index is
  // taken from each loop.
  for (int i = 0; i < 4; ++i) {
    if (O2[i]->isChecked()) f.O2 = i;
  }
  for (int i = 0; i < 2; ++i) {
    if (O3[i]->isChecked()) f.O3 = i;
  }
  // A refused text stays in its box, selected, and the dialog open.
  if (const auto refusal = window::StoreOptions(f, data_)) {
    // kT2Box picks T2; any other box value is an index into T1.
    platform::RefuseBoxText(refusal->box == window::kT2Box ? *T2 : *T1[refusal->box],
                            refusal->message);
    return;
  }
  // Closes only after StoreOptions has written the form into data_.
  accept();
}

void Dialog1::CancelButton_Click() {
  reject();
}

}  // namespace brelpred::window::qt
