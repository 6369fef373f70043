#include "kosmcalc/mainwin/calc_run.h"

#include <string>

#include "common/app_dir.h"
#include "kosmcalc/mainwin/busy_window_process.h"
#include "kosmcalc/mainwin/check_list_report.h"
#include "kosmcalc/mainwin/engine_outputs.h"
#include "kosmcalc/mainwin/result_reader.h"
#include "kosmcalc/mainwin/stage_check.h"
#include "kosmcalc/model/calc_condition_file.h"
#include "kosmcalc/model/project_file.h"
#include "kosmcalc/model/snapshots.h"

namespace kosmcalc::mainwin {
namespace {

void ShowWarning(ports::MessageBoxPort& messages, const std::string& text) {
  ports::Message message;
  message.text = text;
  message.icon = ports::MessageIcon::Warning;
  messages.Show(message);  // caption: the program's title
}

// Steps after the engine's successful end; false on a failure. A result
// table that is missing or cannot be read whole leaves its rows (and the
// positions, when the profile failed) as no calculation filled them, and the
// drawing drops the settled surface of the earlier run.
bool TakeResults(model::Project& project, const model::ProgramFiles& files,
                 const CalcRunPorts& ports, const std::tm& now) {
  if (!ReadProfileResult(files.AppDir, project)) {
    ClearProfileResult(project);
    ClearPositionResult(project);
    ports.frame.PaintNow();
    return false;
  }
  if (!ReadPositionResult(files.AppDir, project)) {
    ClearPositionResult(project);
    ports.frame.PaintNow();
    return false;
  }
  ports.frame.PaintNow();
  StampCalculation(project.Conditions, now);
  return WriteCheckListReport(files.AppDir, project.Conditions, files.DataFilePath);
}

// A run that ended without results after the earlier run's outputs were
// deleted: nothing of an earlier run may pass for this one's. What the
// engine may have left goes too (an engine killed part-way), the tables no
// program reads, and the condition file, by which printing knows there is
// nothing to print; the drawing shows no settled surface.
void DropResults(model::Project& project, const model::ProgramFiles& files,
                 const CalcRunPorts& ports) {
  DeleteOutputs(files.AppDir, kRunOutputs);
  DeleteOutputs(files.AppDir, kUnreadRunTables);
  ClearProfileResult(project);
  ClearPositionResult(project);
  ports.frame.PaintNow();
}

}  // namespace

std::tm LocalNow() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

void StampCalculation(model::CalcConditions& conditions, const std::tm& now) {
  auto& s = conditions.CalcStamp;
  s[0][0] = static_cast<std::int16_t>(now.tm_year % 100);
  s[1][0] = static_cast<std::int16_t>(now.tm_mon + 1);
  s[2][0] = static_cast<std::int16_t>(now.tm_mday);
  s[0][1] = static_cast<std::int16_t>(now.tm_hour);
  s[1][1] = static_cast<std::int16_t>(now.tm_min);
  s[2][1] = static_cast<std::int16_t>(now.tm_sec);
}

CalcRunEnd cal_tnk_Click(model::Project& project, const model::ProgramFiles& files,
                         FileCommands& saving, const CalcRunPorts& ports,
                         const std::function<std::tm()>& now) {
  if (StageNumbersHaveGap(project)) {
    ShowWarning(ports.messages, kStageGapText);
    return CalcRunEnd::StageGap;
  }

  ports.frame.SelectNeutralMode();
  ports.modes.set_cmd_mode(model::CMD_IDLE);
  ports.options.ShowModal();
  if (ports.modes.cmd_mode() < 0) {
    ports.modes.set_cmd_mode(model::CMD_IDLE);
    return CalcRunEnd::Cancelled;
  }

  if (!saving.PromptToSave(kConditionsChangedText)) return CalcRunEnd::Cancelled;

  std::int16_t failed = 0;
  model::WriteProjectFile(project, files.AppDir, model::kSnapshotCalculated, 1, failed,
                          ports.messages);
  if (failed != 0) return CalcRunEnd::SnapshotFailed;

  DeleteOutputs(files.AppDir, kRunOutputs);
  DeleteOutputs(files.AppDir, kEarlierRunReports);
  if (model::WriteCalcCondition(project, files.AppDir, ports.messages) != 0) {
    // The part written must not pass for a calculation either.
    DropResults(project, files, ports);
    return CalcRunEnd::ConditionIncomplete;
  }

  ports::ProgramRun engine;
  engine.program =
      common::FindFileNoCase(files.AppDir, kEngineProgram).value_or(files.AppDir / kEngineProgram);
  engine.folder = files.AppDir;
  BusyWindowProcess engine_wait(ports.process, {ports.window, ports.pointer, ports.status},
                                kCalcWaitText);
  const ports::ProgramEnd end = engine_wait.RunAndWait(engine);
  if (end.exit_code != 0) DropResults(project, files, ports);
  if (!end.Started()) {
    ShowWarning(ports.messages,
                ports::NotStartedMessage(kCalcFailureText, engine, end.start_error));
    return CalcRunEnd::Failed;
  }
  if (!end.exit_code) {
    ShowWarning(ports.messages, kCalcFailureText);
    return CalcRunEnd::Failed;
  }
  // The engine has shown its own message where it has one.
  if (*end.exit_code != 0) return CalcRunEnd::EngineFailed;

  if (!TakeResults(project, files, ports, now())) {
    ShowWarning(ports.messages, kCalcFailureText);
    return CalcRunEnd::Failed;
  }
  return CalcRunEnd::Done;
}

}  // namespace kosmcalc::mainwin
