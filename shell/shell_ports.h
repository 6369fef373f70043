#pragma once
// The parts of the window side that the shell drives, each a small
// interface: the single-instance test, opening documents, the splash, the
// version box, and the hooks of the program's main form.
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/shell_texts.h"

namespace shell {

class InstancePort {
 public:
  virtual ~InstancePort() = default;
  // True when another instance of this program was already running when
  // this one started.
  virtual bool PreviousInstance() = 0;
};

class DocumentOpenPort {
 public:
  virtual ~DocumentOpenPort() = default;
  // Opens a web address or an absolute file path with the program the
  // desktop associates with it, shown normally; false when none was started
  // (no program for the type, or the file is missing).
  virtual bool Open(const std::string& target) = 0;
};

class SplashPort {
 public:
  virtual ~SplashPort() = default;
  // Shows the splash without owner and without waiting, painted at once.
  virtual void Show() = 0;
  virtual void Close() = 0;
};

class AboutBoxPort {
 public:
  virtual ~AboutBoxPort() = default;
  // Shows the version box modally, owned by the main form.
  virtual void ShowModal() = 0;
};

// The main form as the shell's start-up and commands see it.
class MainFormPort {
 public:
  virtual ~MainFormPort() = default;
  // Shows the form without owner and without waiting; its load runs (it
  // ticks newver, closes the splash and fills the recent-file menu).
  virtual void Show() = 0;
  // Unloads the form: its close handling (save prompt unless AUTO_SW is
  // -1; it may keep the form open), then its Form_Unload, which calls the
  // shell's.
  virtual void Unload() = 0;
  // AUTO_SW: -1 makes the close handling ask nothing.
  virtual void SetAutoSw(std::int16_t value) = 0;
  // Check mark of the menu item newver.
  virtual void SetNewVerChecked(bool checked) = 0;
};

// The main form's project: its snapshots and its save commands, as the
// update command's unsaved-changes check uses them.
class ProjectSavePort {
 public:
  virtual ~ProjectSavePort() = default;
  // Writes the program's snapshot name ("EDT") in the program folder.
  virtual void WriteSnapshot(std::string_view name) = 0;
  // The program's SnapshotsDiffer: -1 when snapshots a and b differ, else 0.
  virtual std::int16_t SnapshotsDiffer(std::string_view a, std::string_view b) = 0;
  // Asked once SnapshotsDiffer said they differ: true when they count as
  // differing only because one of them could not be written, so that the
  // program cannot tell whether the project changed.
  virtual bool ChangeUnknown(std::string_view a, std::string_view b) = 0;
  // The file name of the main form's file dialog: "無題" while untitled.
  virtual std::string DialogFileName() = 0;
  virtual void save_Click() = 0;
  virtual void add_save_Click() = 0;
  // Asked right after a save command: whether the project as it stands is
  // saved now. By default "EDT" written anew equals "ORG", which the save
  // commands rewrite only once the project file is written; a program that
  // counts a snapshot it could not write as differing answers from the save
  // itself.
  virtual bool ProjectSaved() {
    WriteSnapshot(kSnapshotEdited);
    return SnapshotsDiffer(kSnapshotEdited, kSnapshotOriginal) != -1;
  }
};

// The menu array mnuRecentFile of the file menu: item 0 the separator, items
// 1 to 5 for recent files, with the design captions "RecentFile1" to
// "RecentFile5" and all hidden at start.
inline constexpr std::int16_t kRecentFileItemCount = 6;

class RecentFileMenuPort {
 public:
  virtual ~RecentFileMenuPort() = default;
  virtual std::string Caption(std::int16_t index) = 0;
  virtual void SetCaption(std::int16_t index, const std::string& caption) = 0;
  virtual void SetVisible(std::int16_t index, bool visible) = 0;
};

}  // namespace shell
