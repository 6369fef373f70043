#include "brelpred/window/qt/station_panel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <string>

#include "brelpred/window/main_texts.h"
#include "brelpred/window/qt/twips.h"

namespace brelpred::window::qt {

StationBar BuildStationBar(QWidget* client, QObject* owner, const StatusHelp& help,
                           std::function<void(int)> station_clicked,
                           std::function<void()> list_clicked) {
  StationBar bar;
  bar.Frame1 = new QWidget(client);
  bar.Frame1->setObjectName("Frame1");
  bar.Frame1->setGeometry(TwipsRect(0, 480, 11835, 435));
  bar.station_group = new QButtonGroup(owner);
  for (int i = 0; i < kMaxStations; ++i) {
    bar.Opt_p[i] =
        MakeButton(bar.Frame1, std::to_string(i + 1).c_str(), TwipsRect(540 * i, 0, 555, 375));
    bar.Opt_p[i]->setCheckable(true);
    bar.station_group->addButton(bar.Opt_p[i], i);
    help(bar.Opt_p[i], kHelpStationButton);
  }
  QObject::connect(bar.station_group, &QButtonGroup::idClicked, owner, std::move(station_clicked));
  bar.cmd_ks = MakeButton(bar.Frame1, "観測場所", TwipsRect(10800, 0, 1035, 375));
  QObject::connect(bar.cmd_ks, &QPushButton::clicked, owner, std::move(list_clicked));
  return bar;
}

void EnableStationButtons(const StationButtons& buttons, int station_count) {
  for (int i = 0; i < kMaxStations; ++i) buttons[i]->setEnabled(i < station_count);
}

void DeselectStationButtons(QButtonGroup& group, const StationButtons& buttons) {
  group.setExclusive(false);
  for (QPushButton* b : buttons) b->setChecked(false);
  group.setExclusive(true);
}

namespace {

// A result row's value box: the value right-aligned in a fixed-pitch font,
// the unit (if any) at the box's right end, inside its border.
QLabel* AddValueBox(QWidget* parent, const char* unit, QFrame*& box) {
  box = new QFrame(parent);
  box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(2, 0, 4, 0);
  row->setSpacing(4);
  auto* value = new QLabel(" ", box);
  value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont mono = value->font();
  mono.setFamily("monospace");
  mono.setStyleHint(QFont::TypeWriter);
  value->setFont(mono);
  row->addWidget(value, 1);
  auto* unit_label = new QLabel(U(unit), box);
  unit_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  unit_label->setMinimumWidth(platform::TwipsToPixelsX(480));
  row->addWidget(unit_label);
  // The fixed-pitch font may be taller than the panel's.
  box->setFixedHeight(std::max(value->fontMetrics().height(), unit_label->fontMetrics().height()) +
                      2 * box->frameWidth() + 1);
  return value;
}

}  // namespace

// The panel keeps the design's arrangement (the up-down control beside the
// two "→" buttons, Sa and Sa' with their boxes; the two wide buttons; the
// four result rows), laid out inside the frame so that its caption and
// border leave every control whole whatever the font; it is never smaller
// than the design's 3615 x 3255 twips.
ResultPanel BuildResultPanel(QWidget* client, QObject* owner, const StatusHelp& help,
                             ResultPanelHooks hooks) {
  ResultPanel p;
  p.Fra1 = new QGroupBox("Frame1", client);
  p.Fra1->setObjectName("Fra1");
  auto* grid = new QGridLayout(p.Fra1);
  grid->setContentsMargins(platform::TwipsToPixelsX(240) - 6, 2, platform::TwipsToPixelsX(60), 4);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(2);
  // Row heights from the font, as compact as the texts allow, so that the
  // panel keeps to the design's height where the font permits.
  const int line = p.Fra1->fontMetrics().height();

  p.UpDown1 = new RecordUpDown(p.Fra1);
  p.UpDown1->setObjectName("UpDown1");
  p.UpDown1->setMinimumWidth(platform::TwipsToPixelsX(1215));
  p.UpDown1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  help(p.UpDown1, kHelpUpDown);
  QObject::connect(p.UpDown1, &QSpinBox::valueChanged, owner, hooks.up_down_changed);
  p.UpDown1->SetWordSink(std::move(hooks.up_down_word));
  grid->addWidget(p.UpDown1, 0, 0, 2, 1);

  p.Command1 = new QPushButton(U("→"), p.Fra1);
  p.Command2 = new QPushButton(U("→"), p.Fra1);
  help(p.Command1, kHelpCommand1);
  help(p.Command2, kHelpCommand2);
  QObject::connect(p.Command1, &QPushButton::clicked, owner, hooks.command1);
  QObject::connect(p.Command2, &QPushButton::clicked, owner, hooks.command2);
  p.UpDown1->SetTakers({p.Command1, p.Command2});
  p.Lbl[0] = new QLabel("Sa", p.Fra1);
  p.Lbl[1] = new QLabel("Sa'", p.Fra1);
  p.TS = new QLineEdit("0", p.Fra1);
  p.TE = new QLineEdit("0", p.Fra1);
  p.TS->setObjectName("TS");
  p.TE->setObjectName("TE");
  const int row = 0;
  for (int i = 0; i < 2; ++i) {
    QPushButton* arrow = i == 0 ? p.Command1 : p.Command2;
    QLineEdit* box = i == 0 ? p.TS : p.TE;
    arrow->setMinimumWidth(platform::TwipsToPixelsX(555));
    arrow->setFixedHeight(line + 6);
    box->setMinimumWidth(platform::TwipsToPixelsX(855));
    box->setFixedHeight(line + 6);
    box->installEventFilter(owner);
    grid->addWidget(arrow, row + i, 1);
    grid->addWidget(p.Lbl[i], row + i, 2);
    grid->addWidget(box, row + i, 3);
  }
  QObject::connect(p.TS, &QLineEdit::textChanged, owner, hooks.ts_changed);
  QObject::connect(p.TE, &QLineEdit::textChanged, owner, hooks.te_changed);

  p.Ccal = new QPushButton(U("沈下予測グラフ更新"), p.Fra1);
  p.Ccal->setObjectName("Ccal");
  p.Ccal->setFixedHeight(line + 10);
  help(p.Ccal, kHelpCcal);
  QObject::connect(p.Ccal, &QPushButton::clicked, owner, hooks.ccal);
  grid->addWidget(p.Ccal, 2, 0, 1, 4);
  p.cmd_op = new QPushButton(U("グラフ表示オプション"), p.Fra1);
  p.cmd_op->setObjectName("cmd_op");
  p.cmd_op->setFixedHeight(line + 6);
  help(p.cmd_op, kHelpCmdOp);
  QObject::connect(p.cmd_op, &QPushButton::clicked, owner, hooks.cmd_op);
  grid->addWidget(p.cmd_op, 3, 0, 1, 4);

  // Result rows: title, value box with its unit at the right end.
  struct ResultRow {
    int index;
    const char* title;
    const char* unit;
  };
  const ResultRow rows[] = {
      {4, "最終沈下量", "m"}, {3, "α", "日/m"}, {2, "β", "1/m"}, {7, "直線回帰率", ""}};
  int r = 4;
  for (const auto& row_spec : rows) {
    grid->addWidget(new QLabel(U(row_spec.title), p.Fra1), r, 0);
    QFrame* box = nullptr;
    p.Lbl[row_spec.index] = AddValueBox(p.Fra1, row_spec.unit, box);
    grid->addWidget(box, r, 1, 1, 3);
    ++r;
  }
  grid->setColumnStretch(3, 1);

  const QSize design = TwipsRect(0, 0, 3615, 3255).size();
  p.Fra1->setGeometry(
      QRect(TwipsRect(8040, 4680, 0, 0).topLeft(), design.expandedTo(p.Fra1->minimumSizeHint())));
  return p;
}

void ShowResultTexts(const ResultLabels& Lbl, const ResultTexts& t) {
  Lbl.at(2)->setText(U(t.Beta));
  Lbl.at(3)->setText(U(t.Alpha));
  Lbl.at(4)->setText(U(t.FinalSettle));
  Lbl.at(7)->setText(U(t.R2));
}

void ClearResultTexts(const ResultLabels& Lbl) {
  for (int i : {2, 3, 4, 7}) Lbl.at(i)->setText(" ");
}

}  // namespace brelpred::window::qt
