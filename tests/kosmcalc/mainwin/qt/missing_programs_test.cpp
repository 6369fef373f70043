// The programs the section editor starts, missing from its program folder
// (or there but not executable), reached as the user reaches them on the
// real window with the programs really started: every message names the
// program, the folder it was looked for in and why, after the message's
// own text, and the window is usable again afterwards.
#include <QAction>
#include <QMenu>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/line_file.h"
#include "kosmcalc/mode_form_opener.h"
#include "kosmcalc/model/project_file.h"
#include "platform/file_dialog.h"
#include "tests/kosmcalc/mainwin/qt/form1_fixture.h"
#include "tests/kosmcalc/model/small_project.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class MissingProgramsTest : public test::Form1Test {
 protected:
  // The programs really start; the engine is the only one in the folder.
  MissingProgramsTest() : test::Form1Test(true) {
    dialogs_ = kosmcalc::ConnectDialogs(*form, project, picks);
    // The run keeps the stored options, the import the coordinates as read.
    form->calc_options.dialog = nullptr;
    form->dxf_scale.dialog = nullptr;
    form->Show();
    QApplication::processEvents();
    std::int16_t failed = 0;
    kosmcalc::model::WriteProjectFile(*test::SmallProject(), folder.path(),
                                      (folder.path() / "small").string(), 0, failed, messages);
    platform::ScopedFileDialogAnswerer answer(
        [&](const platform::FileDialogRequest&) { return (folder.path() / "small.KSM").string(); });
    ClickToolbarButton(2);  // 開く
  }

  void ChooseMenuItem(QMenu* menu, QAction* item) {
    menu->popup(form->mapToGlobal(QPoint(0, 0)));
    QApplication::processEvents();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QApplication::processEvents();
  }

  // The lines a message about program ends with.
  std::string Named(const char* program, const char* cause) const {
    return std::string("\r\nプログラム：") + program + "\r\n探したフォルダ：" +
           folder.path().string() + "\r\n" + cause;
  }

 private:
  std::unique_ptr<kosmcalc::DialogConnections> dialogs_;
};

constexpr const char* kMissing = "プログラムのファイルがありません。";

TEST_F(MissingProgramsTest, EachCommandNamesTheProgramItCouldNotStart) {
  struct Case {
    const char* what;
    std::function<void()> set_up;  // makes the folder as the case needs it
    std::function<void()> command;
    std::string said;  // the last message
  };
  const Case cases[] = {
      {"print without the viewer",
       [&] { common::WriteFileBytes(folder.path() / "CAL_TNK.DAT", "an earlier run"); },
       [&] { ClickToolbarButton(6); },
       "message warning ok default=0 [帳票印刷] 帳票ビューアを起動できません。" +
           Named("VIEWQEL2007", kMissing)},
      {"print with a viewer that may not be run",
       [&] {
         common::WriteFileBytes(folder.path() / "CAL_TNK.DAT", "an earlier run");
         common::WriteFileBytes(folder.path() / "VIEWQEL2007", "#!/bin/sh\n");
       },
       [&] { ClickToolbarButton(6); },
       "message warning ok default=0 [帳票印刷] 帳票ビューアを起動できません。" +
           Named("VIEWQEL2007", "実行の権限がありません。")},
      {"calculation without the engine", [&] { fs::remove(folder.path() / "SETLENG"); },
       [&] { ClickToolbarButton(5); },
       "message warning ok default=0 [] 計算過程でエラーが発生しました。" +
           Named("SETLENG", kMissing)},
      {"DXF import without the pre-converter",
       {},
       [&] {
         platform::ScopedFileDialogAnswerer answer(
             [](const platform::FileDialogRequest&) { return std::string("/drawings/a.dxf"); });
         ChooseMenuItem(form->mnu_file, form->dxf_open);
       },
       "message warning ok default=0 [] DXFファイルの変換に失敗しました。" +
           Named("DXF_FIXUP", kMissing)},
      {"update without the updater",
       {},
       [&] { ChooseMenuItem(form->help_menu.mnu_hlp, form->help_menu.update); },
       "message warning ok default=0 [Kosmara] 更新プログラムを起動できません。" +
           Named("Novabump", kMissing)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.set_up) c.set_up();
    messages.lines.clear();
    c.command();
    ASSERT_FALSE(messages.lines.empty());
    EXPECT_EQ(messages.lines.back(), c.said);
    EXPECT_TRUE(form->isEnabled());
    fs::remove(folder.path() / "VIEWQEL2007");
  }
}

}  // namespace
