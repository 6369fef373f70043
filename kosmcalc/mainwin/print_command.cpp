/*
 * The print command saves the edit snapshot, checks that calculation output exists, and warns when
 * the data changed since that calculation. It then starts the report viewer and waits for it
 * through BusyWindowProcess.
 */
#include "kosmcalc/mainwin/print_command.h"

#include <string>

#include "common/app_dir.h"
#include "kosmcalc/mainwin/busy_window_process.h"
#include "kosmcalc/model/calc_condition_file.h"
#include "kosmcalc/model/snapshots.h"

namespace kosmcalc::mainwin {
namespace {

// Every print notice carries the print caption; only the viewer failure passes a warning icon.
void ShowNotice(ports::MessageBoxPort& messages, const std::string& text,
                ports::MessageIcon icon = ports::MessageIcon::Information) {
  ports::Message message;
  message.text = text;
  message.icon = icon;
  message.caption = kPrintCaption;
  messages.Show(message);
}

}  // namespace

PrintEnd printout_Click(const model::ProgramFiles& files, FileCommands& saving,
                        const PrintPorts& ports) {
  // The edit snapshot is written first, so the comparison below sees the current data.
  saving.WriteSnapshot(model::kSnapshotEdited);
  if (!common::FindFileNoCase(files.AppDir, model::kCalcConditionFileName)) {
    ShowNotice(ports.messages, kNothingToPrintText);
    return PrintEnd::NothingToPrint;
  }
  // Only a result of -1 counts as changed, and the notice does not stop the print.
  if (saving.SnapshotsDiffer(model::kSnapshotCalculated, model::kSnapshotEdited) == -1) {
    ShowNotice(ports.messages, kOutOfDateText);
  }

  ports::ProgramRun viewer;
  // Without a case-insensitive match, the name joined to the program folder as written is used.
  viewer.program = common::FindFileNoCase(files.AppDir, kReportViewerProgram)
                       .value_or(files.AppDir / kReportViewerProgram);
  viewer.arguments = {kReportViewerArgument, kReportOwnerArgument};
  viewer.folder = files.AppDir;
  BusyWindowProcess viewer_wait(ports.process, ports.window);
  // A viewer that ran ends the command however it ended (any exit code, or
  // killed); only one that never started is told.
  const ports::ProgramEnd end = viewer_wait.RunAndWait(viewer);
  // Any started run, whatever its exit code, counts as printed.
  if (end.Started()) return PrintEnd::Printed;
  ShowNotice(ports.messages, ports::NotStartedMessage(kViewerMissingText, viewer, end.start_error),
             ports::MessageIcon::Warning);
  return PrintEnd::ViewerMissing;
}

}  // namespace kosmcalc::mainwin
