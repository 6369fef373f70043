// Keys typed right after Escape on a refused cell of the observation table
// start an edit of that cell, as on any other cell: no click is needed
// first, and Save writes what was typed. The refusal's message is a real
// box, after which the window is not made active again (a desktop without a
// window manager), and the keys come as the platform delivers them.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <optional>

#include "brelpred/core/data_file.h"
#include "brelpred/window/qt/main_window.h"
#include "platform/file_dialog.h"
#include "tests/brelpred/window/qt/loaded_window.h"
#include "tests/support/grid_user.h"
#include "tests/support/real_message_box.h"

namespace brelpred::window::qt {
namespace {

class TypingAfterEscapeTest : public ::testing::Test, protected LoadedWindow {
 protected:
  TypingAfterEscapeTest() {
    session.data.Station[1].Name = "A-1";
    ShowStation1({0, 43922, 43932, 43952}, {0, 0.1, 0.5, 0.6});  // 2020/04/01, 04/11, 05/01
  }
};

TEST_F(TypingAfterEscapeTest, TheValueTypedRightAfterEscapeIsWhatSaveWrites) {
  const std::filesystem::path file = dir.path() / "site.brl";
  platform::ScopedFileDialogAnswerer dialogs{
      [&](const platform::FileDialogRequest&) { return std::optional(file.string()); }};
  test::RealMessageBoxes boxes;
  struct Case {
    const char* what;
    int row, col;
    const char* refused;
    const char* retyped;
  };
  const Case cases[] = {
      {"a settlement the grid refuses", 2, 2, "0,74", "0.74"},
      {"a date the table's own check refuses", 3, 1, "abc", "2020/05/02"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(test::Activate(form));
    boxes.AnswerNextBox();
    test::TypeIntoCell(*form.QELFLG, c.row, c.col, c.refused);
    ASSERT_TRUE(boxes.Answered());
    test::SettleEvents();
    test::WindowKey(form, Qt::Key_Escape);
    test::WindowKeys(form, c.retyped);
    test::WindowKey(form, Qt::Key_Return);
    test::SettleEvents();
    EXPECT_EQ(form.QELFLG->TextMatrix(c.row, c.col), c.retyped);
  }
  ASSERT_TRUE(test::Activate(form));
  QuickClickTool("上書き保存");
  test::SettleEvents();
  ProjectData read;
  ASSERT_FALSE(ReadDataFile(read, file).has_value());
  EXPECT_EQ(read.Station[1].Count, 3);
  EXPECT_EQ(read.Station[1].ObsSettle[2], 0.74);
  EXPECT_EQ(read.Station[1].ObsDate[3], 43953);  // 2020/05/02
}

}  // namespace
}  // namespace brelpred::window::qt
