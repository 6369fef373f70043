#pragma once
// The station buttons and the result panel. The station bar Frame1 holds one
// toggle button per station (Opt_p) and the station-list button cmd_ks; the
// panel Fra1 holds the regression window (UpDown1, Command1 and Command2 copy
// its value into TS and TE), the update and option buttons, and the results
// of the fit in Lbl(2), (3), (4) and (7).
#include <QString>
#include <array>
#include <functional>
#include <map>

#include "brelpred/core/project_data.h"
#include "brelpred/core/result_text.h"
#include "brelpred/window/qt/controls.h"
#include "brelpred/window/qt/record_up_down.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

namespace brelpred::window::qt {

using StationButtons = std::array<QPushButton*, kMaxStations>;
using ResultLabels = std::map<int, QLabel*>;

struct StationBar {
  QWidget* Frame1 = nullptr;
  StationButtons Opt_p{};
  QButtonGroup* station_group = nullptr;  // makes the buttons exclusive
  QPushButton* cmd_ks = nullptr;
};

// owner holds the connections; station_clicked gets the button's index
// (0 for station 1).
StationBar BuildStationBar(QWidget* client, QObject* owner, const StatusHelp& help,
                           std::function<void(int)> station_clicked,
                           std::function<void()> list_clicked);

// Buttons of stations 1..station_count enabled, the others disabled.
void EnableStationButtons(const StationButtons& buttons, int station_count);
// No button checked, though the group keeps at most one checked otherwise.
void DeselectStationButtons(QButtonGroup& group, const StationButtons& buttons);

struct ResultPanel {
  QGroupBox* Fra1 = nullptr;
  RecordUpDown* UpDown1 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QLineEdit* TS = nullptr;
  QLineEdit* TE = nullptr;
  QPushButton* Ccal = nullptr;
  QPushButton* cmd_op = nullptr;
  ResultLabels Lbl;
};

struct ResultPanelHooks {
  std::function<void()> up_down_changed;
  RecordUpDown::WordSink up_down_word;  // the box returned to its last value
  std::function<void()> command1;
  std::function<void()> command2;
  std::function<void(const QString&)> ts_changed;
  std::function<void(const QString&)> te_changed;
  std::function<void()> ccal;
  std::function<void()> cmd_op;
};

// owner holds the connections and filters the focus events of TS and TE.
ResultPanel BuildResultPanel(QWidget* client, QObject* owner, const StatusHelp& help,
                             ResultPanelHooks hooks);

// The fit's results in Lbl(2), (3), (4) and (7).
void ShowResultTexts(const ResultLabels& Lbl, const ResultTexts& texts);
// The result boxes blank (one space, as the design leaves them).
void ClearResultTexts(const ResultLabels& Lbl);

}  // namespace brelpred::window::qt
