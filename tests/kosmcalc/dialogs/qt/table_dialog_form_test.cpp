#include "kosmcalc/dialogs/qt/table_dialog_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "kosmcalc/dialogs/qt/qel_grid_port.h"
#include "kosmcalc/dialogs/table_frame.h"
#include "kosmcalc/model/project.h"
#include "platform/qt_message_box.h"
#include "tests/kosmcalc/dialogs/qt/qt_app.h"
#include "tests/support/grid_user.h"

namespace {

using namespace kosmcalc::dialogs;
using kosmcalc::model::Project;

constexpr std::array<TableColumn, 1> kColumns{{{"X(m)", 1200, "#0.000", ""}}};

// A small live-storing, restoring member of the frame over the sheet piles'
// X, enough to drive the frame's load, edit, OK, Cancel and close box.
class PileXDialog : public forms::TableDialogForm {
 public:
  PileXDialog(Project& project, QWidget* owner)
      : TableDialogForm("PileXDialog", "杭", owner),
        grid(new platform::QelGrid(this)),
        project_(project),
        kept_(project.SheetPiles, project.Counts.SheetPileCount),
        port_(*grid) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid);
    layout->addWidget(OKButton);
    layout->addWidget(CancelButton);
    SetUpTable(port_, {4, 1, false, kColumns});
    std::vector<std::vector<TableCell>> items;
    for (int i = 0; i < project.Counts.SheetPileCount; ++i)
      items.push_back({NumberCell(project.SheetPiles[i].X, "#0.000")});
    FillTable(port_, items);
    connect(grid, &platform::QelGrid::AfterEdit, this, [this] { ReadBack(); });
  }
  void ReadBack() {
    const int rows = DataRowCount(port_);
    for (int r = 0; r < rows; ++r) project_.SheetPiles[r].X = CellNumber(port_, r + 1, 1);
    project_.Counts.SheetPileCount = static_cast<std::int16_t>(rows);
  }
  void CancelButton_Click() override {
    cancelled = true;
    kept_.Cancel();
    CloseFromCode();
  }
  void Form_QueryUnload(int unload_mode) override { kept_.QueryUnload(unload_mode); }

  platform::QelGrid* grid;
  bool cancelled = false;

 private:
  Project& project_;
  KeptCopy<std::array<kosmcalc::model::SheetPile, 4>, std::int16_t> kept_;
  forms::QelGridPort port_;
};

class TableDialogFormTest : public testing::Test {
 protected:
  TableDialogFormTest() {
    project->Counts.SheetPileCount = 2;
    project->SheetPiles[0].X = 1.5;
    project->SheetPiles[1].X = 18;
  }
  // Types 20 into the second row; AfterEdit reads it back.
  void EditSecondPile(PileXDialog& dialog) {
    ASSERT_TRUE(test::Activate(dialog));
    test::TypeIntoCell(*dialog.grid, 2, 1, "20");
  }
  std::unique_ptr<Project> project = std::make_unique<Project>();
};

TEST_F(TableDialogFormTest, LoadsFromTheModel) {
  QWidget owner;
  PileXDialog dialog(*project, &owner);
  EXPECT_EQ(dialog.windowTitle(), "杭");
  EXPECT_TRUE(dialog.isModal());
  EXPECT_EQ(dialog.OKButton->text(), "OK");
  EXPECT_EQ(dialog.CancelButton->text(), "ｷｬﾝｾﾙ");
  EXPECT_EQ(dialog.grid->TextMatrix(0, 0), "No.");
  EXPECT_EQ(dialog.grid->TextMatrix(2, 0), "2");
  EXPECT_EQ(dialog.grid->TextMatrix(2, 1), "18.000");
  EXPECT_EQ(dialog.grid->LastDataRow(), 2);
}

TEST_F(TableDialogFormTest, OkKeepsLiveEdits) {
  PileXDialog dialog(*project, nullptr);
  dialog.show();
  EditSecondPile(dialog);
  dialog.OKButton->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(project->SheetPiles[1].X, 20.0);
}

TEST_F(TableDialogFormTest, CancelAndCloseBoxRestore) {
  for (bool by_cancel : {true, false}) {
    PileXDialog dialog(*project, nullptr);
    dialog.show();
    EditSecondPile(dialog);
    EXPECT_EQ(project->SheetPiles[1].X, 20.0);
    if (by_cancel)
      dialog.CancelButton->click();
    else
      dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(project->SheetPiles[1].X, 18.0) << by_cancel;
    EXPECT_EQ(project->Counts.SheetPileCount, 2);
  }
}

TEST_F(TableDialogFormTest, ShownModalEscapeIsItsCancelButton) {
  PileXDialog dialog(*project, nullptr);
  QTimer::singleShot(0, [&] {
    EditSecondPile(dialog);
    test::PressKey(Qt::Key_Escape);
  });
  dialog.exec();
  EXPECT_TRUE(dialog.cancelled);
  EXPECT_EQ(project->SheetPiles[1].X, 18.0);
}

// A text the files cannot hold, typed and left at once: however the dialog
// is left, the message refusing it is shown before the dialog acts, and
// once. OK then stays open for the text to be mended; Cancel, Escape (in
// the table, the cell editor closed by a click elsewhere) and the close box
// go on closing.
TEST_F(TableDialogFormTest, ARefusedTextIsSaidBeforeTheDialogActs) {
  enum class Leave { Ok, Cancel, Escape, CloseBox };
  std::vector<std::string> shown;
  platform::ScopedMessageAnswerer answerer{[&](const ports::Message& m) {
    shown.push_back(m.text);
    return ports::MessageAnswer::Ok;
  }};
  for (Leave leave : {Leave::Ok, Leave::Cancel, Leave::Escape, Leave::CloseBox}) {
    SCOPED_TRACE(static_cast<int>(leave));
    shown.clear();
    PileXDialog dialog(*project, nullptr);
    ASSERT_TRUE(test::Activate(dialog));
    test::TypeWithoutReturn(*dialog.grid, 2, 1, "𠀋");
    switch (leave) {
      case Leave::Ok:
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
        break;
      case Leave::Cancel:
        QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
        break;
      case Leave::Escape:
        test::ClickCell(*dialog.grid, 1, 1);
        test::PressKey(Qt::Key_Escape);
        break;
      case Leave::CloseBox:
        dialog.close();
        break;
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("No.2 "), std::string::npos);
    EXPECT_NE(shown[0].find("：「𠀋」"), std::string::npos);
    EXPECT_EQ(dialog.isVisible(), leave == Leave::Ok);
    test::SettleEvents();
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(dialog.grid->TextMatrix(2, 1), "18.000");
    if (dialog.isVisible()) QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
    EXPECT_EQ(project->SheetPiles[1].X, 18.0);
  }
}

// A text refused by Return, its cell open again with the typing: Cancel and
// the close box go on without it and do not say the refusal a second time;
// OK, which stops for it, says it again as its reason and stays open.
TEST_F(TableDialogFormTest, ARefusalStillOpenInItsCellIsSaidOnce) {
  enum class Leave { Cancel, CloseBox, Ok };
  std::vector<std::string> shown;
  platform::ScopedMessageAnswerer answerer{[&](const ports::Message& m) {
    shown.push_back(m.text);
    return ports::MessageAnswer::Ok;
  }};
  for (Leave leave : {Leave::Cancel, Leave::CloseBox, Leave::Ok}) {
    SCOPED_TRACE(static_cast<int>(leave));
    shown.clear();
    PileXDialog dialog(*project, nullptr);
    ASSERT_TRUE(test::Activate(dialog));
    test::TypeIntoCell(*dialog.grid, 2, 1, "12abc");
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_NE(dialog.grid->view()->indexWidget(dialog.grid->view()->model()->index(1, 0)), nullptr);
    switch (leave) {
      case Leave::Cancel:
        QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
        break;
      case Leave::CloseBox:
        dialog.close();
        break;
      case Leave::Ok:
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
        break;
    }
    test::SettleEvents();
    EXPECT_EQ(shown.size(), leave == Leave::Ok ? 2u : 1u);
    EXPECT_EQ(dialog.isVisible(), leave == Leave::Ok);
    if (dialog.isVisible()) QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(shown.size(), leave == Leave::Ok ? 2u : 1u);
    EXPECT_EQ(project->SheetPiles[1].X, 18.0);
  }
}

}  // namespace
