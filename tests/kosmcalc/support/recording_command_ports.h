#pragma once
// Fakes of the main window's command ports (kosmcalc/mainwin/command_ports.h)
// for tests. Each writes one text line per call into a shared log, so a test
// sees the order across fakes and the model's own ports:
//   open dialog [DXF ﾃﾞｰﾀ ﾌｧｲﾙ (*.dxf)|*.dxf] 4108 無題
//   save dialog [ﾃﾞｰﾀ ﾌｧｲﾙ (*.ksm)|*.ksm] 4108 無題
//   caption Kosmara Ver1.0 - abc
//   window disabled / window enabled
//   neutral mode / zoom all / paint
//   options dialog
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kosmcalc/mainwin/command_ports.h"

namespace test {

// dlg1: holds its file name ("無題" at start) and answers the dialogs from a
// script, a path or nothing for Cancel (Cancel when the script is empty).
class ScriptedFileDialog : public kosmcalc::mainwin::FileDialogPort {
 public:
  explicit ScriptedFileDialog(std::vector<std::string>& log) : log_(log) {}
  void Script(std::initializer_list<std::optional<std::string>> answers) {
    answers_.insert(answers_.end(), answers);
  }

  std::string FileName() const override { return file_name; }
  void SetFileName(const std::string& name) override { file_name = name; }
  std::optional<std::string> ShowOpen(const std::string& filter, int flags) override {
    return Show("open", filter, flags);
  }
  std::optional<std::string> ShowSave(const std::string& filter, int flags) override {
    return Show("save", filter, flags);
  }

  std::string file_name = "無題";

 private:
  std::optional<std::string> Show(const char* kind, const std::string& filter, int flags) {
    log_.push_back(std::string(kind) + " dialog [" + filter + "] " + std::to_string(flags) + " " +
                   file_name);
    std::optional<std::string> answer;
    if (!answers_.empty()) {
      answer = answers_.front();
      answers_.pop_front();
    }
    if (answer) file_name = *answer;
    return answer;
  }

  std::vector<std::string>& log_;
  std::deque<std::optional<std::string>> answers_;
};

// Caption, enabled state and the frame's commands of the main window.
class RecordingMainWindow : public kosmcalc::mainwin::CaptionPort,
                            public kosmcalc::mainwin::WindowEnablePort,
                            public kosmcalc::mainwin::FramePort {
 public:
  explicit RecordingMainWindow(std::vector<std::string>& log) : log_(log) {}
  void SetCaption(const std::string& text) override {
    caption = text;
    log_.push_back("caption " + text);
  }
  void SetEnabled(bool value) override {
    enabled = value;
    log_.push_back(value ? "window enabled" : "window disabled");
  }
  void SelectNeutralMode() override {
    log_.push_back("neutral mode");
    if (on_neutral_mode) on_neutral_mode();
  }
  void ZoomAll() override { log_.push_back("zoom all"); }
  void PaintNow() override {
    log_.push_back("paint");
    if (on_paint) on_paint();
  }

  std::string caption;
  bool enabled = true;
  std::function<void()> on_neutral_mode;
  std::function<void()> on_paint;

 private:
  std::vector<std::string>& log_;
};

// Dialog13: on_show plays the dialog (store options, or set cmd_mode -1 for
// Cancel).
class ScriptedOptionsDialog : public kosmcalc::mainwin::CalcOptionsDialogPort {
 public:
  explicit ScriptedOptionsDialog(std::vector<std::string>& log) : log_(log) {}
  void ShowModal() override {
    log_.push_back("options dialog");
    if (on_show) on_show();
  }
  std::function<void()> on_show;

 private:
  std::vector<std::string>& log_;
};

}  // namespace test
