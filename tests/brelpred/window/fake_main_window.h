/*
 * Stands in for the main window in the command tests. FakeGrid serves cell texts and numbers from
 * maps keyed by (row, column), and FakeMainWindow records each visible effect as one line in log.
 * Tests fill the grid through Rows and set ts, te and commit_ok before calling a command, then
 * compare log and commits afterwards. CommitTableEdit only counts the call and answers commit_ok,
 * and ProcessEvents does nothing, so neither adds a log line.
 */
#pragma once
// A main window for the command tests: a table of cell texts and a log of
// one line per call.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "brelpred/window/main_window_port.h"

namespace test {

class FakeGrid : public brelpred::window::GridReader {
 public:
  // Row count that LastDataRow reports; Rows sets it to the number of rows given, so a trailing
  // row of empty strings still counts.
  int last = 0;
  std::map<std::pair<int, int>, std::string> cells;

  // Fills rows 1.. from "date|settle|note|sw" texts.
  void Rows(const std::vector<std::vector<std::string>>& rows) {
    // Clearing first drops the cells of a longer earlier table; values is left as it stands.
    cells.clear();
    for (std::size_t r = 0; r < rows.size(); ++r) {
      for (std::size_t c = 0; c < rows[r].size(); ++c) {
        // Grid indices start at 1: rows[0][1] lands at (1, 2), the settlement column.
        cells[{static_cast<int>(r) + 1, static_cast<int>(c) + 1}] = rows[r][c];
      }
    }
    last = static_cast<int>(rows.size());
  }
  int LastDataRow() const override { return last; }
  std::string TextMatrix(int row, int col) const override {
    auto it = cells.find({row, col});
    // A cell never set reads as an empty string.
    return it == cells.end() ? std::string() : it->second;
  }
  std::optional<double> CellValue(int row, int col) const override {
    auto it = values.find({row, col});
    // nullopt where no number was set for that cell.
    return it == values.end() ? std::nullopt : std::optional<double>(it->second);
  }
  std::map<std::pair<int, int>, double> values;  // numbers kept behind untouched cells
};

class FakeMainWindow : public brelpred::window::MainWindowPort {
 public:
  FakeGrid grid;
  std::string ts = "0", te = "0";
  std::vector<std::string> log;

  int commits = 0;        // CommitTableEdit calls
  bool commit_ok = true;  // false: the text being typed is refused

  const brelpred::window::GridReader& ObservationGrid() const override { return grid; }
  bool CommitTableEdit() override {
    ++commits;
    return commit_ok;
  }
  void InitObservationGrid() override { log.push_back("init grid"); }
  void EnableStationButtons() override { log.push_back("enable buttons"); }
  void DeselectStationButtons() override { log.push_back("deselect buttons"); }
  void SelectFirstStation() override { log.push_back("select station 1"); }
  void UpdateStationInputs() override { log.push_back("station inputs"); }
  std::string TsText() const override { return ts; }
  std::string TeText() const override { return te; }
  void ReturnToWindowBox(bool end) override {
    log.push_back(end ? "return to TE" : "return to TS");
  }
  void SetCaption(const std::string& c) override { log.push_back("caption " + c); }
  void SetJobLabel(const std::string& t) override { log.push_back("job " + t); }
  // For example, (1, 1, nullopt) logs "updown 1 1" with no third number.
  void SetUpDownRange(int mn, int mx, std::optional<int> v) override {
    log.push_back("updown " + std::to_string(mn) + " " + std::to_string(mx) +
                  (v ? " " + std::to_string(*v) : ""));
  }
  void ShowResults(const brelpred::ResultTexts& t) override {
    // Each field is bracketed so its padding spaces show, as in "[       1.0000]".
    log.push_back("results [" + t.Beta + "][" + t.Alpha + "][" + t.FinalSettle + "][" + t.R2 + "]");
  }
  void RedrawCharts() override { log.push_back("redraw P1 P2"); }
  void RedrawP1() override { log.push_back("redraw P1"); }
  void SetEnabled(bool on) override { log.push_back(on ? "enable window" : "disable window"); }
  void ProcessEvents() override {}
  void UpdateFileMenu(const std::string& path) override { log.push_back("recent " + path); }
};

}  // namespace test
