#pragma once
// The calculation run (menu 沈下計算, toolbar button 5): checks the loading
// stages, asks for the calculation options, offers to save a changed
// project, freezes the model as sent to the engine ("KOSM_JKN.CAL"), clears
// the outputs and reports of the previous run, writes "CAL_TNK.DAT", runs
// SETLENG in the program folder with the window disabled, the busy pointer
// and a text in the status bar, reads "TNK.CSV"
// and "TNK1.CSV" back into the result tables, paints, stamps the time and
// writes the check-list report. The only place the engine is started.
#include <ctime>
#include <functional>

#include "kosmcalc/mainwin/command_ports.h"
#include "kosmcalc/mainwin/file_commands.h"
#include "kosmcalc/model/pick_mode.h"
#include "kosmcalc/model/program_files.h"
#include "kosmcalc/model/project.h"
#include "kosmcalc/model/window_ports.h"
#include "ports/message_box.h"
#include "ports/process_port.h"

namespace kosmcalc::mainwin {

// The engine in the program folder (started by its full path).
inline constexpr const char* kEngineProgram = "SETLENG";
inline constexpr const char* kCalcFailureText = "計算過程でエラーが発生しました。";
// Status panel 1 while the engine runs.
inline constexpr const char* kCalcWaitText = "沈下計算中です。しばらくお待ちください。";

struct CalcRunPorts {
  ports::MessageBoxPort& messages;
  ports::ProcessPort& process;
  model::PickModePort& modes;
  FramePort& frame;
  WindowEnablePort& window;
  CalcOptionsDialogPort& options;
  model::MousePointerPort& pointer;
  model::StatusBarPort& status;
};

// How a run ended; the window has nothing more to do in any case.
enum class CalcRunEnd {
  StageGap,        // the gap message was shown
  Cancelled,       // in the options dialog or the save prompt
  SnapshotFailed,  // "CAL" could not be written (its message shown)
  // From here on the earlier run's outputs are deleted. A run that ends
  // without results of its own also deletes what it left (the condition
  // file among them, so there is nothing to print) and clears the result
  // tables, so that no earlier run's settled surface is drawn as current.
  ConditionIncomplete,  // the condition writer's message shown; engine not started
  EngineFailed,         // exit code other than 0: no message
  Failed,               // the catch-all message was shown (the engine did not
                        // start, naming it and its folder, or its results
                        // could not be taken)
  Done,
};

// The local date and time now.
std::tm LocalNow();

// CalcStamp from a time: (0,0) year of two digits, (1,0) month, (2,0) day,
// (0,1) hour, (1,1) minute, (2,1) second.
void StampCalculation(model::CalcConditions& conditions, const std::tm& now);

// The whole run. saving supplies the save prompt and the save commands;
// now gives the time of the stamp.
CalcRunEnd cal_tnk_Click(model::Project& project, const model::ProgramFiles& files,
                         FileCommands& saving, const CalcRunPorts& ports,
                         const std::function<std::tm()>& now = LocalNow);

}  // namespace kosmcalc::mainwin
