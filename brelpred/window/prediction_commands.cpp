#include "brelpred/window/prediction_commands.h"

#include <algorithm>
#include <optional>

#include "brelpred/core/result_text.h"
#include "brelpred/core/snapshots.h"
#include "brelpred/window/grid_date.h"
#include "brelpred/window/main_texts.h"
#include "brelpred/window/no_station.h"
#include "brelpred/window/station_label.h"
#include "brelpred/window/window_number.h"
#include "common/app_dir.h"
#include "common/number_text.h"
#include "common/write_failure.h"
#include "platform/grid_rules.h"

namespace brelpred::window {
namespace {

using ports::Message;
using ports::MessageIcon;

// The first row after the station's records and before row that holds no
// date, 0 when there is none. Such a row was left empty (what was typed in
// it was refused), and would become a record without a date.
int FirstUndatedRowBefore(const GridReader& grid, int records, int row) {
  for (int r = std::max(records, 0) + 1; r < row; ++r)
    if (!ParseGridDate(grid.TextMatrix(r, kDateCol))) return r;
  return 0;
}

// The window takes no command while the report viewer runs, and takes
// them again on every way out of the wait, a wait that throws included.
class DisabledWindow {
 public:
  explicit DisabledWindow(MainWindowPort& window) : window_(window) { window_.SetEnabled(false); }
  ~DisabledWindow() { window_.SetEnabled(true); }
  DisabledWindow(const DisabledWindow&) = delete;
  DisabledWindow& operator=(const DisabledWindow&) = delete;

 private:
  MainWindowPort& window_;
};

// The date of a table row: the number behind an untouched cell, else the
// date its text gives.
std::optional<Date> RowDate(const GridReader& grid, int row) {
  if (const auto value = grid.CellValue(row, kDateCol)) return *value;
  return ParseGridDate(grid.TextMatrix(row, kDateCol));
}

}  // namespace

// A reading dated not after the one above it is most often a slip (a year
// typed wrong), but may be what was read: the user is asked, and a date
// kept so is named again by the fit.
bool PredictionCommands::DateOrderAccepted(const GridReader& grid, int row) {
  const std::optional<Date> date = RowDate(grid, row);
  if (!date) return true;
  // The typed date against the row above, then the row below against it.
  std::string slip;
  if (row >= 2) {
    if (const std::optional<Date> above = RowDate(grid, row - 1); above && !(*date > *above)) {
      slip = "No." + std::to_string(row) + " の日付 " + GridDateText(*date) + " は、上の No." +
             std::to_string(row - 1) + " の日付 " + GridDateText(*above) +
             " より後ではありません。";
    }
  }
  if (slip.empty() && row < grid.LastDataRow()) {
    if (const std::optional<Date> below = RowDate(grid, row + 1); below && !(*below > *date)) {
      slip = "下の No." + std::to_string(row + 1) + " の日付 " + GridDateText(*below) + " が、No." +
             std::to_string(row) + " の日付 " + GridDateText(*date) + " より後ではなくなります。";
    }
  }
  if (slip.empty()) return true;
  Message m;
  m.text =
      slip + "\n\nこの日付のまま入力しますか？（予測計算でも、記録の日付の並びをお知らせします。）";
  m.icon = MessageIcon::Warning;
  m.buttons = ports::MessageButtons::OkCancel;
  return p_.messages.Show(m) == ports::MessageAnswer::Ok;
}

TableEdit PredictionCommands::ObservationAfterEdit(int row, int col) {
  const GridReader& grid = p_.window.ObservationGrid();
  // No record would hold what is typed while no station is shown (the
  // window greys the table then): an entry is refused with what to do, and
  // nothing is copied anywhere.
  if (const auto none = NoStation(s_)) {
    if (grid.TextMatrix(row, col).empty()) return {};
    Warn(none->word);
    return {true, {}, {}};
  }
  StationRec& station = s_.data.Station[s_.CurStation];
  // Only an entry is refused. A cell the user emptied, or rows inserted
  // (which are empty) or deleted, leave nothing to take back: the table is
  // copied as it stands, and a row left without a date or a settlement
  // becomes a record without one, which the fit and Save name.
  const std::string text = grid.TextMatrix(row, col);
  if (!text.empty() && grid.LastDataRow() >= station.Count) {
    // The reason; the message names the cell as every refused cell's does.
    std::string reason = CheckObservationCell(col, text).reason;
    if (reason.empty() && !ParseGridDate(grid.TextMatrix(row, kDateCol))) {
      reason = std::string(kEnterValidDate) + "。日付のない行には、ほかの値を入力できません。";
    } else if (reason.empty()) {
      if (const int empty = FirstUndatedRowBefore(grid, station.Count, row))
        reason =
            std::string(kFillRowsInOrder) + "。No." + std::to_string(empty) + " が空いています。";
    }
    if (!reason.empty()) {
      Warn(platform::CellRefusalMessage(reason, kObservationTitle, row, kObservationHeaders[col],
                                        text));
      // The table and the station stay in step: the cell shows what the
      // station holds for it, and the typing goes back into its editor.
      return {true, StoredCell(station, row, col), text};
    }
    if (col == kDateCol && !DateOrderAccepted(grid, row)) {
      return {true, StoredCell(station, row, col), text};
    }
  }
  // The copy is not held back by the date check of the fit: an edit that
  // mends a record's date must reach the station.
  CopyGridToStation(grid, station);
  p_.window.RedrawP1();
  p_.window.SetUpDownRange(1, grid.LastDataRow(), std::nullopt);
  return {};
}

void PredictionCommands::WindowBoxEntered() {
  if (!s_.StationShown()) {
    window_on_entry_.reset();
    return;
  }
  const StationRec& station = s_.data.Station[s_.CurStation];
  window_on_entry_ = WindowOnEntry{s_.CurStation, station.Sa, station.SaEnd};
}

// A box being typed stores no part of its text: "12abc" stores neither 1 nor
// 12 on the way, "501" not 50. A text not stored leaves the number the box
// was entered with, or, when the station it shows was loaded since, the
// number that station holds.
void PredictionCommands::WindowNumberChanged(std::string_view text, bool end) {
  // The boxes belong to no record while no station is shown: the "0" the
  // program puts in them then is stored nowhere.
  if (!s_.StationShown()) return;
  if (!window_on_entry_ || window_on_entry_->station != s_.CurStation) WindowBoxEntered();
  StationRec& station = s_.data.Station[s_.CurStation];
  std::int16_t& field = end ? station.SaEnd : station.Sa;
  if (auto v = WindowNumberToStore(text)) {
    field = *v;
  } else {
    field = end ? window_on_entry_->sa_end : window_on_entry_->sa;
  }
  p_.window.RedrawP1();
}

void PredictionCommands::TS_Change(std::string_view text) {
  WindowNumberChanged(text, false);
}

void PredictionCommands::TE_Change(std::string_view text) {
  WindowNumberChanged(text, true);
}

bool PredictionCommands::TakeWindowAndTable() {
  if (!s_.StationShown()) return true;
  StationRec& station = s_.data.Station[s_.CurStation];
  if (!window::TakeWindowBoxes(p_.window, p_.messages, station)) return false;
  CopyGridToStation(p_.window.ObservationGrid(), station);
  return true;
}

bool PredictionCommands::TakeWindowBoxes() {
  if (!s_.StationShown()) return true;
  return window::TakeWindowBoxes(p_.window, p_.messages, s_.data.Station[s_.CurStation]);
}

std::string ReportFailureLine(const StationReportFailure& f) {
  const std::string record = "記録 " + std::to_string(f.record);
  std::string why;
  switch (f.fault) {
    case ReportFault::BadRecord:
      switch (f.record_fault) {
        case RecordFault::NoDate:
          why = record + " の日付がありません。";
          break;
        case RecordFault::NoSettlement:
          why = record + " の沈下量がありません。";
          break;
        case RecordFault::DateOffPlot:
          why = record + " の日付が記録 1 から離れすぎていて、図に描けません。";
          break;
        case RecordFault::SettlementOffPlot:
          why = record + " の沈下量が大きすぎて、図に描けません。";
          break;
        case RecordFault::None:
          why = record + " を図に描けません。";
          break;
      }
      break;
    case ReportFault::OutOfRange:
      why = "図の座標が描ける範囲を超えます。";
      break;
    case ReportFault::ZeroDivisor:
      why = "最終沈下量が 0 などのため、図の縮尺を決められません。";
      break;
    case ReportFault::BadData:
      why = "予測結果が観測データと合いません。";
      break;
    case ReportFault::WriteFailed:
      why = "ファイルを書き込めません。";
      if (!f.write.file.empty())
        why += f.write.file.string() + "：" + common::WriteFailureCause(f.write.error) + "。";
      break;
  }
  return "No" + std::to_string(f.station) + "：" + why;
}

std::string StationFitMessage(int station, const std::string& name, const std::string& message) {
  return StationLabel(station, name) + "\r\n" + message;
}

void PredictionCommands::ShowFit(const FitOutcome& outcome, std::optional<int> station) {
  const bool fitted = outcome.status == FitStatus::Fitted;
  const std::string& text = fitted ? outcome.remark : outcome.message;
  if (text.empty()) return;
  Message m;
  m.text = station ? StationFitMessage(*station, s_.data.Station[*station].Name, text) : text;
  m.caption = outcome.title;
  m.icon = fitted ? MessageIcon::Information : MessageIcon::Warning;
  p_.messages.Show(m);
}

void PredictionCommands::ShowCurrentResults() {
  p_.window.ShowResults(StationResultTexts(s_.data.Station[s_.CurStation]));
  p_.window.RedrawCharts();
}

void PredictionCommands::Warn(const std::string& text) {
  Message m;
  m.text = text;
  m.icon = MessageIcon::Warning;
  p_.messages.Show(m);
}

void PredictionCommands::Ccal_Click() {
  if (!p_.window.CommitTableEdit()) return;
  if (const auto none = NoStation(s_)) {
    Warn(none->fit);
    return;
  }
  if (!TakeWindowAndTable()) return;
  // The refusal names the station, as over all stations, and the record
  // where it has one.
  ShowFit(CalcPrediction(s_.data.Station[s_.CurStation], SettingsOf(s_.data)), s_.CurStation);
  ShowCurrentResults();
}

void PredictionCommands::cal_tnk_Click() {
  if (!p_.window.CommitTableEdit()) return;
  if (s_.data.StationCount < 1) {
    Warn(kNoStationsToFitText);
    return;
  }
  // The station shown, if any, is taken as it stands; every station is
  // fitted either way.
  if (!TakeWindowAndTable()) return;
  // Over all stations a refusal names the station it is about.
  const std::vector<FitOutcome> outcomes = RefitAllStations(s_.data);
  for (std::size_t i = 0; i < outcomes.size(); ++i) ShowFit(outcomes[i], static_cast<int>(i) + 1);
  const ReportRunResult run = WritePredictionReports(s_.data, p_.clock, s_.AppDir);
  if (!run.Complete()) {
    std::string text = kReportsIncompleteText;
    for (const auto& f : run.failures) text += "\r\n" + ReportFailureLine(f);
    for (const auto& name : run.undeleted) text += "\r\n" + name;
    Warn(text);
  }
  if (s_.StationShown()) {
    ShowCurrentResults();
  } else {
    p_.window.RedrawCharts();
  }
}

void PredictionCommands::printout_Click() {
  if (!p_.window.CommitTableEdit()) return;
  WriteSnapshot(s_.data, "EDT", s_.AppDir);
  ports::ProgramRun run;
  run.program =
      common::FindFileNoCase(s_.AppDir, kReportViewer).value_or(s_.AppDir / kReportViewer);
  run.arguments = {kReportViewerSwitch, kReportOwnerSwitch};
  run.folder = s_.AppDir;
  ports::ProgramEnd end;
  {
    const DisabledWindow wait(p_.window);
    end = p_.process.RunAndWait(run);
  }
  // A viewer that ran ends the command however it ended (any exit code, or
  // killed); only one that never started is told.
  if (!end.Started()) {
    Warn(ports::NotStartedMessage(kViewerFailedText, run, end.start_error));
  }
}

}  // namespace brelpred::window
