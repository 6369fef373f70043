#include "setleng/results/report_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/line_file.h"
#include "common/replace_file.h"
#include "setleng/input/notices.h"
#include "setleng/results/engine_run.h"
#include "tests/support/failed_saves.h"
#include "tests/support/temp_folder.h"

namespace setleng {
namespace {

namespace fs = std::filesystem;

using test::NamesIn;

class ReportFiles : public testing::Test {
 protected:
  ReportFiles() {
    run->folder = dir.path() / "program";
    fs::create_directory(run->folder);
    fs::create_directory(dir.path() / "store");
  }
  // Saves a report file directly or, with held set, as a position on a
  // thread of its own does and then names it; the message of the fatal
  // error, or "" when saved.
  std::string Save(const std::string& name, bool held, const std::string& bytes = "new") {
    try {
      HeldFiles files;
      run->held_files = held ? &files : nullptr;
      save_report_file(*run, name, bytes);
      run->held_files = nullptr;
      files.name_all();
    } catch (const FatalError& e) {
      run->held_files = nullptr;
      return e.message;
    }
    return "";
  }

  test::TempFolder dir;
  std::unique_ptr<EngineRun> run = std::make_unique<EngineRun>();
};

// A report file that is a link is saved into the file it points to, the link
// staying a link, with that file's permissions; held or not.
TEST_F(ReportFiles, ALinkedReportFileIsSavedIntoItsTarget) {
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held);
    const fs::path real = dir.path() / "store" / "kept.PDT";
    ASSERT_TRUE(common::WriteFileBytes(real, "old"));
    fs::permissions(real, fs::perms(0640));
    fs::create_symlink(real, run->folder / "TK_DATA.PDT");
    EXPECT_EQ(Save("TK_DATA.PDT", held), "");
    EXPECT_TRUE(fs::is_symlink(run->folder / "TK_DATA.PDT"));
    EXPECT_EQ(common::ReadFileBytes(real), "new");
    EXPECT_EQ(fs::status(real).permissions(), fs::perms(0640));
    EXPECT_EQ(NamesIn(dir.path() / "store"), std::vector<std::string>{"kept.PDT"});
    fs::remove(run->folder / "TK_DATA.PDT");
  }
}

// A write-protected report file, or one whose new content cannot take its
// name, ends the run with a message naming the file and the cause; the file
// stays as it was and no new file is left.
TEST_F(ReportFiles, AFileThatCannotBeReplacedEndsTheRunAndStaysAsItWas) {
  const fs::path file = run->folder / "KT_ZUMEN.PZK";
  struct Case {
    const char* what;
    bool held;
    fs::perms mode;
    bool rename_fails;
    const char* cause;
  };
  const Case cases[] = {
      {"write-protected", false, fs::perms(0444), false, "書き込みの権限がありません"},
      {"write-protected, held", true, fs::perms(0444), false, "書き込みの権限がありません"},
      {"naming fails, held", true, fs::perms(0644), true,
       "ディスクの読み書きでエラーが発生しました"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(common::WriteFileBytes(file, "old"));
    fs::permissions(file, c.mode);
    std::string message;
    {
      std::optional<common::ScopedWriteFault> fault;
      if (c.rename_fails) fault.emplace(common::WriteStep::Rename, EIO);
      message = Save("KT_ZUMEN.PZK", c.held);
    }
    EXPECT_EQ(message, "帳票ファイル(KT_ZUMEN.PZK)に書き込み出来ません。\r\n" + file.string() +
                           "\r\n" + c.cause + "。元のファイルはそのままです。");
    EXPECT_EQ(common::ReadFileBytes(file), "old");
    EXPECT_EQ(fs::status(file).permissions(), c.mode);
    EXPECT_EQ(NamesIn(run->folder), std::vector<std::string>{"KT_ZUMEN.PZK"});
    fs::permissions(file, fs::perms(0644));
  }
}

// Held files that never get their names (a position before them failed)
// leave nothing behind.
TEST_F(ReportFiles, HeldFilesNotNamedAreRemoved) {
  {
    HeldFiles files;
    run->held_files = &files;
    save_report_file(*run, "TK_DT_01.PDT", "x");
    save_report_file(*run, "TNK_Z_01.PZK", "y");
    run->held_files = nullptr;
    EXPECT_EQ(NamesIn(run->folder).size(), 2u);
  }
  EXPECT_TRUE(NamesIn(run->folder).empty());
}

// Held files are named in the order they were saved; when one cannot take
// its name, those named before it are removed again and those after it
// dropped, so the run leaves none of them. Files the run named are removed
// on request too (the disk did not take them).
TEST_F(ReportFiles, HeldFilesAreNamedAllOrNone) {
  {
    HeldFiles files;
    run->held_files = &files;
    save_report_file(*run, "TK_DT_01.PDT", "x");
    save_report_file(*run, "TNK_Z_01.PZK", "y");
    save_report_file(*run, "TNJ_H_01.PZK", "z");
    run->held_files = nullptr;
    // The second's name is taken by a folder meanwhile.
    fs::create_directories(run->folder / "TNK_Z_01.PZK" / "inside");
    try {
      files.name_all();
      ADD_FAILURE() << "named";
    } catch (const FatalError& e) {
      EXPECT_EQ(e.message.substr(0, e.message.find('\r')),
                "帳票ファイル(TNK_Z_01.PZK)に書き込み出来ません。");
    }
  }
  EXPECT_EQ(NamesIn(run->folder), std::vector<std::string>{"TNK_Z_01.PZK"});
  fs::remove_all(run->folder / "TNK_Z_01.PZK");

  HeldFiles files;
  run->held_files = &files;
  save_report_file(*run, "TK_DT_01.PDT", "x");
  run->held_files = nullptr;
  files.name_all();
  EXPECT_EQ(common::ReadFileBytes(run->folder / "TK_DT_01.PDT"), "x");
  files.remove_named();
  EXPECT_TRUE(NamesIn(run->folder).empty());
}

}  // namespace
}  // namespace setleng
