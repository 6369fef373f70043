#pragma once
// Fakes of the shell's window-side ports, for tests. Each records what it is
// asked as one text line ("splash show", "open /app/操作説明.pdf",
// "auto_sw -1", ...) in a shared log, so a test sees the order of the calls
// across the fakes.
#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "shell/shell_ports.h"

namespace test {

class FakeInstance : public shell::InstancePort {
 public:
  bool previous = false;
  bool PreviousInstance() override { return previous; }
};

// Opens succeed unless the script says otherwise (answers taken in order).
class RecordingDocuments : public shell::DocumentOpenPort {
 public:
  explicit RecordingDocuments(std::vector<std::string>& log) : log_(log) {}
  void Script(std::initializer_list<bool> results) { results_.insert(results_.end(), results); }
  bool Open(const std::string& target) override {
    log_.push_back("open " + target);
    if (results_.empty()) return true;
    const bool ok = results_.front();
    results_.pop_front();
    return ok;
  }

 private:
  std::vector<std::string>& log_;
  std::deque<bool> results_;
};

class RecordingSplash : public shell::SplashPort {
 public:
  explicit RecordingSplash(std::vector<std::string>& log) : log_(log) {}
  void Show() override { log_.push_back("splash show"); }
  void Close() override { log_.push_back("splash close"); }

 private:
  std::vector<std::string>& log_;
};

class RecordingAboutBox : public shell::AboutBoxPort {
 public:
  explicit RecordingAboutBox(std::vector<std::string>& log) : log_(log) {}
  void ShowModal() override { log_.push_back("about box"); }

 private:
  std::vector<std::string>& log_;
};

// The main form: its unload runs on_unload (a test hooks the shell's
// Form_Unload there, as the real form's unload handler does).
class RecordingMainForm : public shell::MainFormPort {
 public:
  explicit RecordingMainForm(std::vector<std::string>& log) : log_(log) {}
  void Show() override { log_.push_back("main form show"); }
  void Unload() override {
    log_.push_back("main form unload auto_sw=" + std::to_string(auto_sw));
    if (on_unload) on_unload();
  }
  void SetAutoSw(std::int16_t value) override {
    auto_sw = value;
    log_.push_back("auto_sw " + std::to_string(value));
  }
  void SetNewVerChecked(bool checked) override {
    newver_checked = checked;
    log_.push_back(std::string("newver ") + (checked ? "checked" : "unchecked"));
  }

  std::int16_t auto_sw = 0;
  bool newver_checked = false;
  std::function<void()> on_unload;

 private:
  std::vector<std::string>& log_;
};

// The project behind the main form: differs says whether "EDT" and "ORG"
// differ; the file dialog holds file_name. A save makes them equal unless
// save_goes_through is false (a cancelled file dialog, a failed write).
class RecordingProject : public shell::ProjectSavePort {
 public:
  explicit RecordingProject(std::vector<std::string>& log) : log_(log) {}
  void WriteSnapshot(std::string_view name) override {
    log_.push_back("write snapshot " + std::string(name));
  }
  std::int16_t SnapshotsDiffer(std::string_view a, std::string_view b) override {
    log_.push_back("compare " + std::string(a) + " " + std::string(b));
    return differs ? -1 : 0;
  }
  bool ChangeUnknown(std::string_view, std::string_view) override { return unknown; }
  std::string DialogFileName() override { return file_name; }
  void save_Click() override { Save("save"); }
  void add_save_Click() override { Save("save as"); }

  bool differs = false;
  // They differ only because a snapshot could not be written.
  bool unknown = false;
  bool save_goes_through = true;
  std::string file_name = "無題";

 private:
  void Save(const char* line) {
    log_.push_back(line);
    if (save_goes_through) differs = false;
  }

  std::vector<std::string>& log_;
};

// mnuRecentFile(0..5) with their design captions, all hidden.
class FakeRecentFileMenu : public shell::RecentFileMenuPort {
 public:
  FakeRecentFileMenu() {
    captions[0] = "-";
    for (int i = 1; i < shell::kRecentFileItemCount; ++i)
      captions[i] = "RecentFile" + std::to_string(i);
  }
  std::string Caption(std::int16_t index) override { return captions.at(index); }
  void SetCaption(std::int16_t index, const std::string& caption) override {
    captions.at(index) = caption;
  }
  void SetVisible(std::int16_t index, bool value) override { visible.at(index) = value; }

  // Captions of the visible items 1..5, top first.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (int i = 1; i < shell::kRecentFileItemCount; ++i) {
      if (visible[i]) shown.push_back(captions[i]);
    }
    return shown;
  }

  std::array<std::string, shell::kRecentFileItemCount> captions;
  std::array<bool, shell::kRecentFileItemCount> visible{};
};

}  // namespace test
