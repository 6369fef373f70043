// The recording fakes are what every drawing and editing test compares
// against, so their line formats are pinned here.
#include <gtest/gtest.h>

#include "tests/kosmcalc/support/recording_window.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/scripted_process.h"

namespace kosmcalc::model {
namespace {

// Draws through the interface only, as a model procedure would.
void DrawSample(ports::Canvas& c) {
  // Setters change the recorded state without adding a line of their own. Only drawing calls, Text
  // and Clear add lines, each carrying the state at that moment.
  c.SetMixMode(ports::MixMode::Xor);
  c.SetPenColour(11);
  c.Line(120, 340, 560, 340);
  c.SetPenWidth(5);
  c.SetPenColour(0);
  c.SetFillColour(6);
  c.SetFillStyle(ports::FillStyle::Solid);
  const ports::TwipPoint square[] = {{0, 0}, {100, 0}, {100, 100}};
  // Width 5 shows as w=5 here, while width 1 on the other lines is not printed. Fill appears on
  // the polygon line only.
  c.Polygon(square);
  c.SetMixMode(ports::MixMode::Copy);
  c.SetPenWidth(1);
  c.SetLineStyle(ports::LineStyle::Dotted);
  c.SetFillStyle(ports::FillStyle::Transparent);
  c.SetPenColour(12);
  c.Circle(500, 500, 40);
  c.SetFont(11, true);
  c.Text(10, 20, "S 1 ");
  // Clear leaves the drawing state unchanged, as the state checks below show.
  c.Clear();
}

TEST(RecordingCanvas, OneLinePerDrawingCallWithItsState) {
  test::RecordingCanvas canvas;
  DrawSample(canvas);
  const std::vector<std::string> expected = {
      "line 120 340 560 340 pen=11 xor",
      "polygon 0 0 100 0 100 100 pen=0 w=5 xor fill=6 solid",
      "circle 500 500 40 pen=12 dot copy",
      "text 10 20 \"S 1 \" pen=12 size=11 bold",
      "clear",
  };
  EXPECT_EQ(canvas.lines, expected);
  EXPECT_EQ(canvas.state().mix_mode, ports::MixMode::Copy);
  EXPECT_EQ(canvas.state().line_style, ports::LineStyle::Dotted);
}

// Restores the suspended mode, then calls the pointer, the zoom-in button, the repaint and the
// prompt panel, one call per port, so each port's line format lands in the one log.
void ZoomEnds(PickModePort& modes, MousePointerPort& pointer, ToolbarPort& toolbar,
              RepaintPort& repaint, StatusBarPort& status) {
  modes.set_cmd_mode(modes.old_mode());
  modes.set_old_mode(OLD_MODE_FULL_REDRAW);
  pointer.SetMousePointer(kDefaultPointer);
  toolbar.SetButtonValue(kZoomInButton, 0);
  repaint.Refresh();
  status.SetPanelText(kPromptPanel, "");
}

TEST(RecordingWindow, SharesOneLogAmongThePorts) {
  std::vector<std::string> log;
  test::RecordingWindow window(&log);
  test::ScriptedMessageBox messages(&log);
  window.StartIn(CMD_ZOOM_IN, CMD_LINE_ADD);
  ZoomEnds(window, window, window, window, window);
  messages.Show({"text", ports::MessageIcon::Question, ports::MessageButtons::OkCancel, "題", 1});
  // Mode writes log the numbers the constants carry. The message line gives the icon, the buttons,
  // the default button, the title in brackets and then the text.
  const std::vector<std::string> expected = {
      "cmd_mode 3",
      "old_mode -99",
      "pointer 0",
      "button 9 0",
      "refresh",
      "status 1 ",
      "message question okcancel default=1 [題] text",
  };
  EXPECT_EQ(log, expected);
  // The command mode is now the one that StartIn had suspended.
  EXPECT_EQ(window.cmd_mode(), CMD_LINE_ADD);
}

TEST(ScriptedMessageBox, AnswersFromTheScriptThenTheDefaultButton) {
  test::ScriptedMessageBox box;
  box.Script({ports::MessageAnswer::Cancel});
  const ports::Message ask{"q", ports::MessageIcon::Question, ports::MessageButtons::OkCancel, "",
                           0};
  // The script is used first. Once it is empty, the default button index picks the answer: 0 of
  // OkCancel is Ok, and 1 of YesNoCancel is No.
  EXPECT_EQ(box.Show(ask), ports::MessageAnswer::Cancel);
  EXPECT_EQ(box.Show(ask), ports::MessageAnswer::Ok);
  EXPECT_EQ(box.Show({"s", ports::MessageIcon::Information, ports::MessageButtons::YesNoCancel,
                      "保存確認", 1}),
            ports::MessageAnswer::No);
}

TEST(ScriptedProcess, RecordsRunsAndReturnsScriptedCodes) {
  test::ScriptedProcess process;
  // Queues exit code 3 and then nullopt, which the runs below return as kMissing. kKilled follows,
  // and once the script is used up a run returns exit code 0.
  process.Script({3, std::nullopt});
  process.Script({test::kKilled});
  EXPECT_EQ(process.RunAndWait({"/bin/DXF_FIXUP.EXE", {"/d/a b.dxf"}, "/bin"}).exit_code, 3);
  EXPECT_EQ(process.RunAndWait({"/bin/SETLENG.EXE", {}, "/bin"}), test::kMissing);
  EXPECT_EQ(process.RunAndWait({"/bin/SETLENG.EXE", {}, "/bin"}), test::kKilled);
  EXPECT_EQ(process.RunAndWait({"/bin/SETLENG.EXE", {}, "/bin"}).exit_code, 0);
  // The log keeps only the program's file name, not its folder, and writes arguments as given,
  // with blanks left unquoted.
  EXPECT_EQ(process.lines[0], "run DXF_FIXUP.EXE /d/a b.dxf");
}

}  // namespace
}  // namespace kosmcalc::model
