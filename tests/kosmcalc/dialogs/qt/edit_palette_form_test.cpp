/*
 * Tests the edit palettes built from a PaletteContext: caption, option buttons, placement beside
 * the owner, the command mode each option sets, table buttons that open their dialog over the
 * palette, and how the close button and the close box each unload it. All three window ports write
 * to one RecordingWindow, and FakeModeButtons stands in for the main window's mode buttons, so
 * each test compares logged lines and recorded calls.
 */
#include "kosmcalc/dialogs/qt/edit_palette_form.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "tests/kosmcalc/dialogs/qt/qt_app.h"
#include "tests/kosmcalc/support/recording_window.h"

namespace {

using namespace kosmcalc::dialogs;
using Lines = std::vector<std::string>;

// The main window's mode buttons: selecting the dummy button closes the
// open palette, as the main window does by caption.
class FakeModeButtons : public ModeButtonsPort {
 public:
  void SelectModeButton(int index) override {
    selected.push_back(index);
    if (palette) palette->close();
  }
  std::vector<int> selected;
  // A QPointer reads null once the palette is deleted, so a SelectModeButton call after deferred
  // deletion skips close() instead of touching a freed widget.
  QPointer<QWidget> palette;
};

class EditPaletteFormTest : public testing::Test {
 protected:
  // The opener callback only records the form name and the owner it was given, so a test can check
  // which table a button asks for and over which widget. The fixture's members outlive any palette
  // built from the context.
  forms::PaletteContext Context() {
    return {*project,
            picks,
            window,
            window,
            window,
            buttons,
            [this](TableDialog which, QWidget* owner) {
              opened.push_back(std::string(FormNameOf(which)));
              owners.push_back(owner);
            }};
  }
  std::unique_ptr<kosmcalc::model::Project> project = std::make_unique<kosmcalc::model::Project>();
  kosmcalc::model::PickState picks;
  test::RecordingWindow window;
  FakeModeButtons buttons;
  std::vector<std::string> opened;
  std::vector<QWidget*> owners;
};

TEST_F(EditPaletteFormTest, BlockPaletteShowsItsButtonsAndSetsModes) {
  QWidget owner;
  // The expected (120, 233) is 20 and 133 px past (100, 100), which is 300 and 2000 twips at 15
  // twips per pixel.
  owner.move(100, 100);
  QPointer<forms::EditPaletteForm> palette = new forms::Dialog3(Context(), &owner);
  palette->show();
  EXPECT_EQ(palette->windowTitle(), "ブロック編集");
  EXPECT_FALSE(palette->isModal());
  ASSERT_EQ(palette->Option1.size(), 8u);
  EXPECT_EQ(palette->Option1[6]->text(), "土質定数編集");
  EXPECT_EQ(palette->OKButton->text(), "閉じる");
  // Showing the palette logs a single mode reset before any option is clicked.
  EXPECT_EQ(window.lines, (Lines{"cmd_mode 0"}));
  EXPECT_EQ(palette->pos(), QPoint(120, 233));  // 300 and 2000 twips off the owner

  palette->Option1[1]->click();
  EXPECT_EQ(window.cmd_mode(), kosmcalc::model::CMD_SOIL_NEW);
  EXPECT_EQ(window.panels[0], "新規土層登録＞土層ブロックとなる領域の内側を指定してください ");
  EXPECT_TRUE(palette->Option1[1]->isChecked());

  // A table button opens its dialog over the palette and does not stay selected.
  palette->Option1[5]->click();
  EXPECT_EQ(opened, (Lines{"Dialog4"}));
  EXPECT_EQ(owners, (std::vector<QWidget*>{palette.data()}));
  EXPECT_FALSE(palette->Option1[5]->isChecked());
  EXPECT_FALSE(palette->Option1[1]->isChecked());
  EXPECT_EQ(window.cmd_mode(), kosmcalc::model::CMD_SOIL_NEW);
  // Deleting a child removes it from its parent, so the stack owner's destructor does not delete
  // it a second time.
  delete palette.data();
}

TEST_F(EditPaletteFormTest, CloseButtonSelectsDummyModeAndUnloadsOnce) {
  auto* palette = new forms::Dialog2(Context(), nullptr);
  // With the palette set, the dummy-button selection that OK makes closes it, as the main window
  // would.
  buttons.palette = palette;
  palette->show();
  palette->Option1[0]->click();
  // Cleared so only what the close button logs is compared.
  window.lines.clear();
  palette->OKButton->click();
  EXPECT_EQ(buttons.selected, std::vector<int>{kDummyModeButton});
  EXPECT_FALSE(palette->isVisible());
  EXPECT_EQ(window.lines, (Lines{"cmd_mode 0", "status 1   "}));
  // Runs pending deferred deletions, so a palette that scheduled its own deletion on close is
  // freed inside the test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(EditPaletteFormTest, CloseBoxUnloadsThePointPalette) {
  QPointer<forms::EditPaletteForm> palette = new forms::Dialog14(Context(), nullptr);
  palette->show();
  EXPECT_EQ(palette->windowTitle(), "境界点編集");
  window.lines.clear();
  palette->close();
  // The close box logs a refresh as well, and it selects no mode button, unlike the close button.
  EXPECT_EQ(window.lines, (Lines{"cmd_mode 0", "status 1  ", "refresh"}));
  EXPECT_TRUE(buttons.selected.empty());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Null here shows that closing scheduled the palette's deletion.
  EXPECT_TRUE(palette.isNull());
}

TEST_F(EditPaletteFormTest, TerrainPaletteCaption) {
  QPointer<forms::EditPaletteForm> palette = new forms::Dialog9(Context(), nullptr);
  EXPECT_EQ(palette->windowTitle(), "施工前地形編集");
  EXPECT_EQ(palette->Option1[5]->text(), "切土再認識");
  // Never shown, so it is deleted directly.
  delete palette.data();
}

}  // namespace
