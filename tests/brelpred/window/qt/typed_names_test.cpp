// The job name, station names and remarks typed into the prediction
// program's windows go into its CP932 project file: what that cannot hold is
// refused where it is typed, with a message naming it, and nothing reaches
// the file as "?".
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "brelpred/core/data_file.h"
#include "brelpred/window/main_texts.h"
#include "brelpred/window/qt/station_list_dialog.h"
#include "common/cp932.h"
#include "common/line_file.h"
#include "platform/file_dialog.h"
#include "platform/qel_grid.h"
#include "tests/brelpred/window/qt/loaded_window.h"
#include "tests/support/grid_user.h"

namespace brelpred::window::qt {
namespace {

constexpr char kRefused[] = "次の文字はファイルに保存できないため、入力できません。\n";

class TypedNamesTest : public ::testing::Test, protected LoadedWindow {
 protected:
  TypedNamesTest() {
    session.data.Station[1].Name = "A-1";
    ShowStation1({0, 43922, 43932}, {0, 0.1, 0.2}, 1, {"", "", "盛土"});  // 2020/04/01, 04/11
  }

  // The toolbar's save, clicked at once: nothing queued has run.
  void QuickSave() { QuickClickTool("上書き保存"); }

  // The saved file's bytes, with nothing in them written as "?".
  std::string SavedBytes() {
    const auto bytes = common::ReadFileBytes(saved);
    if (!bytes) {
      ADD_FAILURE() << "not saved";
      return {};
    }
    EXPECT_EQ(bytes->find('?'), std::string::npos);
    return *bytes;
  }

  std::filesystem::path saved = dir.path() / "saved.brl";
  platform::ScopedFileDialogAnswerer dialogs{
      [this](const platform::FileDialogRequest&) { return std::optional(saved.string()); }};
};

// A remark the file cannot hold, typed and at once saved: the table refuses
// it with its message, once, and Save stops there, writing nothing, not
// even the remark typed before it; the file keeps what it held, and the
// cell its remark.
TEST_F(TypedNamesTest, ARemarkIsRefusedAndSaveWritesNothing) {
  QuickSave();
  test::SettleEvents();
  ASSERT_TRUE(answered.empty());
  const std::string before = SavedBytes();
  ASSERT_NE(before.find(common::ToCp932(",\"盛土\",")), std::string::npos);

  test::TypeIntoCell(*form.QELFLG, 1, 3, "着工");
  test::TypeWithoutReturn(*form.QELFLG, 2, 3, "沈下😀");
  QuickSave();
  test::SettleEvents();
  ASSERT_EQ(answered.size(), 1u);
  EXPECT_EQ(answered[0],
            std::string(kRefused) + "「😀」(U+1F600)\n\n観測データ No.2 備考：「沈下😀」");
  EXPECT_EQ(form.QELFLG->TextMatrix(2, 3), "盛土");
  // The cell is open again with the typing; Escape gives it up.
  test::SettleEvents();
  test::PressKey(Qt::Key_Escape);
  EXPECT_EQ(SavedBytes(), before);
  // Still unsaved: closing asks.
  form.close();
  ASSERT_EQ(answered.size(), 2u);
  EXPECT_EQ(answered[1], window::kClosingText);
  answered.pop_back();

  test::TypeWithoutReturn(*form.QELFLG, 2, 3, "か\u3099〜−");
  QuickSave();
  EXPECT_EQ(answered.size(), 1u);
  EXPECT_EQ(session.data.Station[1].ObsNote[2], "が～－");
  const std::string after = SavedBytes();
  EXPECT_NE(after.find(common::ToCp932(",\"着工\",")), std::string::npos);
  EXPECT_NE(after.find(common::ToCp932(",\"が～－\",")), std::string::npos);
}

// The station list through its button: the job title and a station name
// refused keep it open; mended, OK stores them as the file holds them.
TEST_F(TypedNamesTest, JobAndStationNamesAreRefusedInTheStationList) {
  bool driven = false;
  QTimer::singleShot(0, [&] {
    auto* list = dynamic_cast<F1*>(QApplication::activeModalWidget());
    ASSERT_NE(list, nullptr);
    const auto close = qScopeGuard([list] { list->reject(); });
    ASSERT_TRUE(test::Activate(*list));
    test::TypeIntoBox(*list->Text1, "業務𠀋");
    test::TypeWithoutReturn(*list->QELFLG, 1, 1, "A😀");
    QTest::mouseClick(list->Command1, Qt::LeftButton);
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0],
              std::string(kRefused) + "「😀」(U+1F600)\n\n観測所一覧・登録 No.1 観測所名称：「A😀」");
    EXPECT_TRUE(list->isVisible());
    test::SettleEvents();
    test::PressKey(Qt::Key_Escape);
    QTest::mouseClick(list->Command1, Qt::LeftButton);
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_EQ(answered[1], std::string(kRefused) + "「𠀋」(U+2000B)");
    EXPECT_TRUE(list->isVisible());

    test::TypeIntoBox(*list->Text1, "業務か\u3099");
    test::TypeWithoutReturn(*list->QELFLG, 1, 1, "Aは\u309A");
    QTest::mouseClick(list->Command1, Qt::LeftButton);
    EXPECT_EQ(answered.size(), 2u);
    EXPECT_FALSE(list->isVisible());
    driven = true;
  });
  QTest::mouseClick(form.cmd_ks, Qt::LeftButton);
  ASSERT_TRUE(driven);
  EXPECT_EQ(session.data.JobName, "業務が");
  EXPECT_EQ(session.data.Station[1].Name, "Aぱ");
  QuickSave();
  const std::string bytes = SavedBytes();
  EXPECT_NE(bytes.find(common::ToCp932("\"業務が\"")), std::string::npos);
  EXPECT_NE(bytes.find(common::ToCp932("\"Aぱ\"")), std::string::npos);
}

}  // namespace
}  // namespace brelpred::window::qt
