#pragma once
// Printing (menu 帳票印刷, toolbar button 6): starts the report viewer
// "VIEWQEL2007 /PDTOPEN /KOSMCALC" on the report data of the last calculation in the
// program folder and waits for it with the main window disabled.
#include "kosmcalc/mainwin/command_ports.h"
#include "kosmcalc/mainwin/file_commands.h"
#include "kosmcalc/model/program_files.h"
#include "ports/message_box.h"
#include "ports/process_port.h"

namespace kosmcalc::mainwin {

inline constexpr const char* kReportViewerProgram = "VIEWQEL2007";
inline constexpr const char* kReportViewerArgument = "/PDTOPEN";
// Tells the viewer to show only this program's reports: the prediction
// program leaves its own in the same folder.
inline constexpr const char* kReportOwnerArgument = "/KOSMCALC";
inline constexpr const char* kPrintCaption = "帳票印刷";
inline constexpr const char* kNothingToPrintText = "未計算の為、印刷する帳票はありません。";
inline constexpr const char* kViewerMissingText = "帳票ビューアを起動できません。";
inline constexpr const char* kOutOfDateText =
    "前回の計算よりデータが更新されています。\r\n前回の計算結果の印刷を行います。";

struct PrintPorts {
  ports::MessageBoxPort& messages;
  ports::ProcessPort& process;
  WindowEnablePort& window;
};

enum class PrintEnd {
  NothingToPrint,  // no calculation since the outputs were last deleted
  Printed,         // the viewer ran (whatever its exit code, or killed)
  ViewerMissing,   // the viewer could not be started: the window is enabled
                   // again, then the user is told, naming the program and
                   // the folder it was looked for in
};

// Writes "EDT"; without "CAL_TNK.DAT" in the folder says there is nothing to
// print; when "CAL" and "EDT" differ says the last results are printed; then
// runs the viewer, and says so when it cannot be started. saving writes and
// compares the snapshots.
PrintEnd printout_Click(const model::ProgramFiles& files, FileCommands& saving,
                        const PrintPorts& ports);

}  // namespace kosmcalc::mainwin
