#pragma once
// The file open and save dialogs of the window programs. The dialog object
// keeps its file name between showings (a main window tells an untitled
// project by the name "無題" held there); the filter is given as pairs of
// description and patterns separated by "|" ("ﾃﾞｰﾀ ﾌｧｲﾙ (*.brl)|*.brl"),
// patterns of one filter separated by ";".
//
// Of the flags, kFileMustExist lets Open accept only existing files and
// kOverwritePrompt makes Save ask before replacing a file (4108 leaves it
// out, so Save does not ask). The read-only box is never shown and the
// current directory never changed, so kHideReadOnly and kNoChangeDir are
// always in effect. Patterns match file names without regard to case, as
// the project files are written with upper-case extensions.
//
// The dialog starts in the folder of its file name when that is a full
// path, else (an untitled project, "無題") in the folder of the last file
// named or chosen, else in the current directory: the folder of the project
// the user last worked on, not the program folder.
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace platform {

inline constexpr int kOverwritePrompt = 2;
inline constexpr int kHideReadOnly = 4;
inline constexpr int kNoChangeDir = 8;
inline constexpr int kFileMustExist = 4096;

struct FileDialogRequest {
  bool save = false;
  std::string title;      // empty: the dialog's own
  std::string filter;     // as given to SetFilter
  int flags = 0;
  std::string file_name;  // the dialog's file name when shown
  std::string folder;     // the folder the dialog starts in
};

// Qt name filters for a "|"-separated filter text.
QStringList QtNameFilters(std::string_view filter);

class FileDialog {
 public:
  explicit FileDialog(QWidget* owner = nullptr) : owner_(owner) {}

  void SetFilter(std::string filter) { filter_ = std::move(filter); }
  void SetFlags(int flags) { flags_ = flags; }
  void SetFileName(std::string name);
  // Where an untitled dialog starts until a file is named or chosen: the
  // folder of path (a project of an earlier run). Nothing for a path that
  // is not a full one.
  void RememberFolderOf(const std::string& path);
  // The full path last chosen, or the name last set.
  const std::string& FileName() const { return file_name_; }
  // FileName without its folder.
  std::string FileTitle() const;
  // The folder the next showing starts in.
  std::string StartFolder() const;

  // The chosen full path, which also becomes FileName; nothing on Cancel,
  // leaving FileName as it was.
  std::optional<std::string> ShowOpen();
  std::optional<std::string> ShowSave();

 private:
  std::optional<std::string> Show(bool save);

  QWidget* owner_;
  std::string filter_;
  int flags_ = 0;
  std::string file_name_;
  std::string last_folder_;  // of the last full path named or chosen
};

// For tests: while it lives, every FileDialog::ShowOpen and ShowSave is
// answered by the answerer (a full path, or nothing for Cancel) and nothing
// is shown. Guards nest; the innermost answers.
using FileDialogAnswerer = std::function<std::optional<std::string>(const FileDialogRequest&)>;

class ScopedFileDialogAnswerer {
 public:
  explicit ScopedFileDialogAnswerer(FileDialogAnswerer answerer);
  ~ScopedFileDialogAnswerer();
  ScopedFileDialogAnswerer(const ScopedFileDialogAnswerer&) = delete;
  ScopedFileDialogAnswerer& operator=(const ScopedFileDialogAnswerer&) = delete;

 private:
  FileDialogAnswerer previous_;
};

}  // namespace platform
