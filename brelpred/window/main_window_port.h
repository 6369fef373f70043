#pragma once
// The main window as its commands see it: the controls they set and the
// steps of the window they call. The Qt window implements it; tests record
// the calls.
#include <optional>
#include <string>

#include "brelpred/core/result_text.h"
#include "brelpred/window/observation_table.h"

namespace brelpred::window {

class MainWindowPort {
 public:
  virtual ~MainWindowPort() = default;

  virtual const GridReader& ObservationGrid() const = 0;
  // A value still being typed into the observation table counts as entered
  // the moment a command acts: its edit is committed and handled (the table
  // copied into the station) before this returns. Every command that reads,
  // saves or replaces the project calls it first, and stops when it returns
  // false: the text typed was refused (its message shown) and the user is to
  // enter it again.
  virtual bool CommitTableEdit() = 0;
  // InitObservationGrid: the observation table set up empty.
  virtual void InitObservationGrid() = 0;
  // Station buttons 1..StationCount enabled, the others disabled.
  virtual void EnableStationButtons() = 0;
  // Every station button deselected (Opt_p(0..20)).
  virtual void DeselectStationButtons() = 0;
  // Opt_p(0) deselected and selected again: its click handler shows station 1.
  virtual void SelectFirstStation() = 0;
  // The one place that follows the station shown (Session::StationShown):
  // while none is, the observation table, TS, TE, the "→" buttons and the
  // up-down box are greyed and a word over the table says how to get one
  // shown (NoStation); while one is, they take typing. Called whenever
  // the station shown changes.
  virtual void UpdateStationInputs() = 0;
  virtual std::string TsText() const = 0;
  virtual std::string TeText() const = 0;
  // After a refusal of its text: TS (end false) or TE (end true) focused
  // with its whole text selected, for the user to mend.
  virtual void ReturnToWindowBox(bool end) = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  // Label2: the job title.
  virtual void SetJobLabel(const std::string& text) = 0;
  virtual void SetUpDownRange(int minimum, int maximum, std::optional<int> value) = 0;
  virtual void ShowResults(const ResultTexts& texts) = 0;
  // Charts P1 and P2 repainted from the model.
  virtual void RedrawCharts() = 0;
  virtual void RedrawP1() = 0;
  virtual void SetEnabled(bool enabled) = 0;
  // One pass of the pending window events.
  virtual void ProcessEvents() = 0;
  // The shell's UpdateFileMenu.
  virtual void UpdateFileMenu(const std::string& path) = 0;
};

// The window's file dialog dlg1: its file name ("無題" while untitled) and
// the open and save dialogs (filter "ﾃﾞｰﾀ ﾌｧｲﾙ (*.brl)|*.brl", flags 4108).
class FileDialogPort {
 public:
  virtual ~FileDialogPort() = default;
  virtual std::string FileName() const = 0;
  virtual void SetFileName(const std::string& name) = 0;
  // The chosen full path (which also becomes FileName); nothing on Cancel.
  virtual std::optional<std::string> ShowOpen() = 0;
  virtual std::optional<std::string> ShowSave() = 0;
};

}  // namespace brelpred::window
