#pragma once
// The main window's prediction commands: an edit of the observation table,
// the regression window boxes TS and TE, the fit of the current station
// (Ccal "沈下予測グラフ更新"), the calculate command that refits every
// station and writes the report files, and printing through the report
// viewer.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "brelpred/core/report_run.h"
#include "brelpred/window/main_window_port.h"
#include "brelpred/window/observation_table.h"
#include "brelpred/window/session.h"
#include "ports/message_box.h"
#include "ports/process_port.h"

namespace brelpred::window {

// Shown when the calculate command could not write every report file, and
// when the report viewer cannot be started (followed by the viewer, the
// folder it was looked for in and why).
inline constexpr const char* kReportsIncompleteText = "帳票データを作成できませんでした。";
inline constexpr const char* kViewerFailedText = "帳票ビューアを起動できません。";

// A station the calculate command could not write reports for, as its
// message lists it: "No2" and why ("No2：記録 6 の日付がありません。").
std::string ReportFailureLine(const StationReportFailure& failure);

// A fit's refusal as the calculate command shows it: a line naming the
// station ("観測所 3「測点B」", the name left out when empty), then the
// message.
std::string StationFitMessage(int station, const std::string& name, const std::string& message);

// What an edit of the observation table came to.
struct TableEdit {
  // The entry was refused, its message shown, and the station left as it
  // was: the cell is to show restore again.
  bool refused = false;
  // In a row that is one of the station's records, the record's stored text
  // and the number behind it (a refused value keeps the old one); below the
  // records, the empty cell.
  RecordCell restore;
  // What the user typed, for the cell's editor to open with again.
  std::string typed;
};

struct PredictionPorts {
  MainWindowPort& window;
  ports::MessageBoxPort& messages;
  ports::ProcessPort& process;
  const ReportClock& clock;
};

class PredictionCommands {
 public:
  PredictionCommands(Session& session, const PredictionPorts& ports) : s_(session), p_(ports) {}

  // QELFLG_AfterEdit after its status help, for the cell (row, col) edited
  // or the first row inserted or deleted. While no station is shown an
  // entry is refused with NoStation's word (the cell to be emptied, nothing
  // to reopen) and nothing is copied. Otherwise a text entered (the cell is not
  // empty) while the table has at least as many data rows as the station
  // has records is refused, once, when the cell's text has no meaning there
  // (CheckObservationCell: a date that is none or before 1900, a
  // settlement that is not wholly a number, an SW other than 0 or 1), when
  // its row's date cell is no date ("有効な日付を入力してください"), or when
  // its row is a new one below rows left without a date ("観測データは上の
  // 行から順に入力してください", naming the first), which would become
  // records without one. The message names the cell as every refused
  // cell's does (platform::CellRefusalMessage), with the warning icon.
  // Otherwise (an emptied cell and inserted or deleted rows
  // included) the table is copied into the current station, P1 redrawn and
  // the up-down range set to 1..LastDataRow. A date typed that is not
  // after the date of the row above, or that the date of the row below is
  // not after, is a warning the user may accept (OK) or take back (Cancel:
  // refused as above).
  TableEdit ObservationAfterEdit(int row, int col);

  // TS_Change / TE_Change: a whole number 0..500 is stored as Sa or
  // SaEnd of the current station and P1 redrawn; nothing while no station
  // is shown (the boxes then belong to no record). Any other text (one being
  // typed, "12abc", "501") stores none of itself: the field goes back to
  // what it was when the box got the focus (WindowBoxEntered).
  void TS_Change(std::string_view text);
  void TE_Change(std::string_view text);
  // TS or TE got the keyboard focus.
  void WindowBoxEntered();
  // TS and TE are about to show a station anew (of this project or of
  // another): what they held on entry is no longer theirs.
  void WindowBoxesReloaded() { window_on_entry_.reset(); }
  // TS and TE taken into the station shown before a command leaves it (a
  // station switch, the station list): false, with nothing taken, when a
  // box's text is refused (TakeWindowBoxes). True while no station of the
  // project is shown.
  bool TakeWindowBoxes();

  // Fits the current station; a refusal names the station. With no
  // station shown it says why nothing is fitted and what to do.
  void Ccal_Click();
  // Fits every station and writes their reports; with no station at all it
  // says why nothing is fitted and what to do.
  void cal_tnk_Click();
  void printout_Click();

 private:
  // Sa and Sa' from TS and TE, then the table into the current station;
  // false, with nothing taken, when TS or TE holds a text the fit refuses
  // (the message shown, the box handed back). Nothing while no station is
  // shown.
  bool TakeWindowAndTable();
  // A message with the warning icon: why a command does nothing or refuses.
  void Warn(const std::string& text);
  // The fit's message, if any; station given: naming that station.
  void ShowFit(const FitOutcome& outcome, std::optional<int> station);
  void ShowCurrentResults();
  bool DateOrderAccepted(const GridReader& grid, int row);
  void WindowNumberChanged(std::string_view text, bool end);

  Session& s_;
  PredictionPorts p_;
  struct WindowOnEntry {
    int station;
    std::int16_t sa, sa_end;
  };
  std::optional<WindowOnEntry> window_on_entry_;
};

}  // namespace brelpred::window
