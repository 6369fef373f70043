/*
 * Builds the main window's station button bar and result panel from widgets placed in twips, and
 * writes or clears the panel's result labels. The two builders create child widgets of client,
 * connect their signals to owner with the caller's callbacks, register status help through help,
 * and return structs holding the widget pointers that the other functions take later. Result
 * values sit in Lbl at indices 2, 3, 4 and 7 (Lbl[0] and Lbl[1] are the Sa and Sa' captions), so
 * the row table in BuildResultPanel, ShowResultTexts and ClearResultTexts must keep the same
 * indices.
 */
#include "brelpred/window/station_panel.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <string>

#include "brelpred/window/twips.h"
#include "brelpred/window_logic/main_texts.h"

namespace brelpred::window {

using namespace window_logic;

StationBar BuildStationBar(QWidget* client, QObject* owner, const StatusHelp& help,
                           std::function<void(int)> station_clicked,
                           std::function<void()> list_clicked) {
  StationBar bar;
  bar.Frame1 = new QWidget(client);
  bar.Frame1->setObjectName("Frame1");
  bar.Frame1->setGeometry(TwipsRect(0, 480, 11835, 435));
  // The group is a plain QObject parented to owner, not a widget, so its lifetime follows owner
  // rather than the frame.
  bar.group = new QButtonGroup(owner);
  for (int i = 0; i < kMaxStations; ++i) {
    // Buttons are captioned 1 to kMaxStations and start 540 twips apart with a width of 555, so
    // neighbours overlap by 15 twips; button 3 (i = 2) starts at 1080.
    bar.Opt_p[i] =
        MakeButton(bar.Frame1, std::to_string(i + 1).c_str(), TwipsRect(540 * i, 0, 555, 375));
    bar.Opt_p[i]->setCheckable(true);
    // The id is the zero-based index that idClicked hands to station_clicked.
    bar.group->addButton(bar.Opt_p[i], i);
    help(bar.Opt_p[i], kHelpStationButton);
  }
  // Passing owner as context disconnects the callback when owner is destroyed.
  QObject::connect(bar.group, &QButtonGroup::idClicked, owner, std::move(station_clicked));
  bar.cmd_ks = MakeButton(bar.Frame1, "観測場所", TwipsRect(10800, 0, 1035, 375));
  QObject::connect(bar.cmd_ks, &QPushButton::clicked, owner, std::move(list_clicked));
  return bar;
}

void EnableStationButtons(const StationButtons& buttons, int station_count) {
  // Buttons at index station_count and above are disabled: 0 disables every one, and any count of
  // kMaxStations or more enables every one.
  for (int i = 0; i < kMaxStations; ++i) buttons[i]->setEnabled(i < station_count);
}

void DeselectStationButtons(QButtonGroup& group, const StationButtons& buttons) {
  // An exclusive group ignores an attempt to uncheck its checked button, so exclusivity is lifted
  // while clearing and restored afterwards.
  group.setExclusive(false);
  for (QPushButton* b : buttons) b->setChecked(false);
  group.setExclusive(true);
}

ResultPanel BuildResultPanel(QWidget* client, QObject* owner, const StatusHelp& help,
                             ResultPanelHooks hooks) {
  ResultPanel p;
  p.Fra1 = new QGroupBox("Frame1", client);
  p.Fra1->setGeometry(TwipsRect(8040, 4680, 3615, 3255));
  p.UpDown1 = new QSpinBox(p.Fra1);
  p.UpDown1->setObjectName("UpDown1");
  p.UpDown1->setGeometry(TwipsRect(240, 120, 1215, 615));
  help(p.UpDown1, kHelpUpDown);
  QObject::connect(p.UpDown1, &QSpinBox::valueChanged, owner, hooks.up_down_changed);
  p.Command1 = MakeButton(p.Fra1, "→", TwipsRect(1560, 120, 555, 315));
  p.Command2 = MakeButton(p.Fra1, "→", TwipsRect(1560, 420, 555, 315));
  help(p.Command1, kHelpCommand1);
  help(p.Command2, kHelpCommand2);
  QObject::connect(p.Command1, &QPushButton::clicked, owner, hooks.command1);
  QObject::connect(p.Command2, &QPushButton::clicked, owner, hooks.command2);
  p.Lbl[0] = MakeLabel(p.Fra1, "Sa", TwipsRect(2340, 180, 300, 180));
  p.Lbl[1] = MakeLabel(p.Fra1, "Sa'", TwipsRect(2340, 480, 330, 180));
  p.TS = new QLineEdit("0", p.Fra1);
  p.TS->setGeometry(TwipsRect(2700, 120, 855, 270));
  p.TE = new QLineEdit("0", p.Fra1);
  p.TE->setGeometry(TwipsRect(2700, 420, 855, 270));
  // owner's event filter sees the events of TS and TE before the boxes handle them.
  p.TS->installEventFilter(owner);
  p.TE->installEventFilter(owner);
  // textChanged also fires when the text is set from code, not only when the user types.
  QObject::connect(p.TS, &QLineEdit::textChanged, owner, hooks.ts_changed);
  QObject::connect(p.TE, &QLineEdit::textChanged, owner, hooks.te_changed);
  p.Ccal = MakeButton(p.Fra1, "沈下予測グラフ更新", TwipsRect(240, 840, 3315, 555));
  help(p.Ccal, kHelpCcal);
  QObject::connect(p.Ccal, &QPushButton::clicked, owner, hooks.ccal);
  p.cmd_op = MakeButton(p.Fra1, "グラフ表示オプション", TwipsRect(240, 1500, 3315, 435));
  help(p.cmd_op, kHelpCmdOp);
  QObject::connect(p.cmd_op, &QPushButton::clicked, owner, hooks.cmd_op);

  // Result rows: title, value box with its unit at the right end.
  struct ResultRow {
    int index;
    int top;
    const char* title;
    const char* unit;
  };
  // Rows run down in steps of 300 twips and fill Lbl[4], Lbl[3], Lbl[2] and Lbl[7], which are the
  // indices ShowResultTexts writes.
  const ResultRow rows[] = {{4, 2040, "最終沈下量", "m"},
                            {3, 2340, "α", "日/m"},
                            {2, 2640, "β", "1/m"},
                            {7, 2940, "直線回帰率", ""}};
  for (const auto& r : rows) {
    MakeLabel(p.Fra1, r.title, TwipsRect(240, r.top, 1035, 315));
    QLabel* value = MakeLabel(p.Fra1, " ", TwipsRect(1260, r.top, 2295, 315), true);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont mono = value->font();
    mono.setFamily("monospace");
    mono.setStyleHint(QFont::TypeWriter);
    value->setFont(mono);
    // An empty unit, as in the last row, gets neither a unit label nor a right margin.
    if (*r.unit) {
      // The right margin keeps the right-aligned value clear of the unit label, which is placed
      // inside the value label at x = 2295 - 540 = 1755, 540 twips from its right edge.
      value->setContentsMargins(0, 0, platform::TwipsToPixelsX(540), 0);
      QLabel* unit = MakeLabel(value, r.unit, TwipsRect(2295 - 540, 0, 500, 300));
      unit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    p.Lbl[r.index] = value;
  }
  return p;
}

void ShowResultTexts(const ResultLabels& Lbl, const ResultTexts& t) {
  Lbl.at(2)->setText(U(t.Beta));
  Lbl.at(3)->setText(U(t.Alpha));
  Lbl.at(4)->setText(U(t.FinalSettle));
  Lbl.at(7)->setText(U(t.R2));
}

void ClearResultTexts(const ResultLabels& Lbl) {
  // A single space, not an empty string, matching the text the value labels are built with.
  for (int i : {2, 3, 4, 7}) Lbl.at(i)->setText(" ");
}

}  // namespace brelpred::window
