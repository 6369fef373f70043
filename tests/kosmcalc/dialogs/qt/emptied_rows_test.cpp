// What a table shows is what is stored, and emptying cells deletes nothing:
// what an emptied row means is decided at OK, from what the table then
// holds. In every table dialog of the section editor, through real key
// events on the real widgets:
// - in a table of independent items, rows emptied at the end and OK store
//   exactly what the same rows removed with Ctrl+Delete store;
// - a table whose rows others refer to (points, stages) refuses OK over an
//   emptied row wherever it stands, naming it (and the lines on a point,
//   or that its stage is in use); Ctrl+Delete of a stage in use says why
//   it cannot go;
// - a locked table (one row per block) removes nothing either way and
//   refuses OK over an emptied row (the cut table its blank weight), unless
//   the block needs none of its values (a layer without drains);
// - a row emptied among the data rows of independent items is closed up,
//   as Ctrl+Delete of it would, or refused with a message naming it;
// - Delete leaves the fixed and drop-down cells of its selection alone;
// - Backspace, Left, 7, Return on a clicked cell stores 7 there.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kosmcalc/dialogs/qt/block_tables_form.h"
#include "kosmcalc/dialogs/qt/consolidation_curves_form.h"
#include "kosmcalc/dialogs/qt/drain_table_form.h"
#include "kosmcalc/dialogs/qt/job_positions_form.h"
#include "kosmcalc/dialogs/qt/pile_table_form.h"
#include "kosmcalc/dialogs/qt/point_table_form.h"
#include "kosmcalc/dialogs/qt/sand_curve_table_form.h"
#include "kosmcalc/dialogs/qt/soil_layer_table_form.h"
#include "kosmcalc/dialogs/qt/stage_table_form.h"
#include "kosmcalc/dialogs/qt/surface_loads_form.h"
#include "kosmcalc/dialogs/table_frame.h"
#include "kosmcalc/model/pick_state.h"
#include "platform/qt_message_box.h"
#include "tests/kosmcalc/dialogs/mode_buttons_log.h"
#include "tests/kosmcalc/dialogs/qt/qt_app.h"
#include "tests/kosmcalc/model/saved_fields.h"
#include "tests/kosmcalc/model/small_project.h"
#include "tests/kosmcalc/support/recording_window.h"
#include "tests/support/grid_user.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace kosmcalc;
using namespace kosmcalc::dialogs;
using namespace kosmcalc::dialogs::forms;
using FieldMap = std::map<std::string, std::string>;

// The small section with more rows in its tables: 12 points with two lines
// and a terrain line ending on the last two, 3 positions, 3 sheet piles, 3
// point loads, a line load in stage 3 (so 3 stage rows), 2 cut blocks and
// an e-LogP curve of 5 points for the clay.
std::unique_ptr<model::Project> Fixture() {
  auto project = test::SmallProject();
  model::Project& p = *project;
  p.BoundaryLines[0] = {10, 11};
  p.BoundaryLines[1] = {0, 1};
  p.BoundaryLines[2] = {8, 10};
  p.Counts.LineCount = 3;
  p.TerrainLines[0] = {9, 11};
  p.Counts.TerrainLineCount = 1;
  p.Conditions.PositionName[2] = "右法尻";
  p.Conditions.PositionX[2] = 29.5;
  p.Counts.PositionCount = 3;
  p.SheetPiles[0] = {5, 1, -6};
  p.SheetPiles[1] = {20, 2, -8};
  p.SheetPiles[2] = {35, 1, -6.5};
  p.Counts.SheetPileCount = 3;
  p.PointLoads[1] = {15, 0, 15, 0, 20, 2};
  p.PointLoads[2] = {25, 0, 25, 0, 30, 1};
  p.Counts.PointLoadCount = 3;
  p.LineLoads[1] = {38, 0, 38, 0, 5, 3};
  p.Counts.LineLoadCount = 2;
  p.Stages.StartDay[2] = 150;
  p.Stages.ConstructionDays[2] = 20;
  p.CutBlocks[0].Name = "切土1";
  p.CutBlocks[0].UnitWeight = 17;
  p.CutBlocks[1].Name = "切土2";
  p.CutBlocks[1].UnitWeight = 16.5;
  p.Counts.CutBlockCount = 2;
  test::SetCurve(p.ELogPCurves[0], {{1, 2.10}, {5, 1.95}, {10, 1.80}, {20, 1.60}, {40, 1.45}});
  return project;
}

FieldMap Fields(const model::Project& project) {
  const test::SavedFields fields(project);
  return FieldMap(fields.rows().begin(), fields.rows().end());
}

struct Ports {
  test::RecordingWindow window;
  test::ModeButtonsLog modes;
  model::PickState picks;
  test::TempFolder folder;
  test::ScriptedMessageBox box;
};

using Open = std::function<std::unique_ptr<TableDialogForm>(model::Project&, Ports&)>;

std::unique_ptr<TableDialogForm> OpenDialog0(model::Project& p, Ports& s) {
  return std::make_unique<Dialog0>(p, s.window, nullptr);
}
std::unique_ptr<TableDialogForm> OpenDialog1(model::Project& p, Ports& s) {
  return std::make_unique<Dialog1>(p, s.box, nullptr);
}
std::unique_ptr<TableDialogForm> OpenDialog4(model::Project& p, Ports&) {
  return std::make_unique<Dialog4>(p, nullptr);
}
std::unique_ptr<TableDialogForm> OpenDialog5(model::Project& p, Ports& s) {
  return std::make_unique<Dialog5>(p, s.folder.path(), s.box, nullptr);
}
std::unique_ptr<TableDialogForm> OpenDialog6(model::Project& p, Ports& s) {
  return std::make_unique<Dialog6>(p, s.modes, nullptr);
}
std::unique_ptr<TableDialogForm> OpenDialog7(model::Project& p, Ports& s) {
  return std::make_unique<Dialog7>(p, s.window, s.modes, nullptr);
}
std::unique_ptr<TableDialogForm> OpenDialog8(model::Project& p, Ports& s) {
  return std::make_unique<Dialog8>(p, s.folder.path(), s.box, nullptr);
}
std::unique_ptr<TableDialogForm> OpenDialog10(model::Project& p, Ports& s) {
  return std::make_unique<Dialog10>(p, s.window, s.picks, s.box, nullptr);
}
std::unique_ptr<TableDialogForm> OpenDialog11(model::Project& p, Ports& s) {
  return std::make_unique<Dialog11>(p, s.box, nullptr);
}
std::unique_ptr<TableDialogForm> OpenDialog12(model::Project& p, Ports& s) {
  return std::make_unique<Dialog12>(p, s.modes, s.box, nullptr);
}
std::unique_ptr<TableDialogForm> OpenDialog15(model::Project& p, Ports& s) {
  return std::make_unique<Dialog15>(p, s.modes, nullptr);
}

// What a table makes of an emptied row: drops it at the end of the data
// (Removed), closes the rows up over it (ClosedUp), refuses OK naming it
// (Refused), or stores the values it shows after the edit, an empty cell's
// as 0 (AsShown).
enum class Emptied { None, Removed, ClosedUp, Refused, AsShown };

struct Rows {
  int count;     // data rows the fixture shows
  int trailing;  // rows emptied at the end
  int middle;    // a row among the data rows, 0: none
};

struct Treatment {
  Emptied at_end;
  Emptied among;
  const char* refusal = nullptr;  // the message refusing an emptied row
  const char* table = "";         // the table it names, where there are several
  // Where the message says more than the row: the whole message for a row.
  std::string (*named)(int row) = nullptr;
  // What Ctrl+Delete of the rows at the end says (a stage in use).
  std::vector<std::string> deletion_refused = {};

  std::string Message(int row) const { return named ? named(row) : RowNamed(refusal, row, table); }
};

std::string EmptiedPoint(int row) {
  return EmptiedPointText(*Fixture(), row);
}

// Every stage of the fixture is in use.
std::string EmptiedStage(int row) {
  return RowNamed(kEmptyRowMessage, row) + "\n" + StageInUseText(row) + "\n" + kStageKeptText;
}

// A cut block's row emptied: its weight is refused as blank.
std::string EmptiedCutWeight(int row) {
  return std::string(kUnitWeightMessage) + "\n\n" + kCutTableName + " No." + std::to_string(row) +
         " 有効重量 (kN/m3)：（空欄）";
}

// Removed: a saved field the trailing rows leave (a count, or the slot of a
// stage that keeps its days) and its value then.
struct Left {
  const char* field = nullptr;
  const char* value = nullptr;
};

// AsShown: the saved items the rows stand for ("CutBlock"), and fields of
// the emptied row's item with the values stored for what it shows.
struct Shown {
  const char* items = nullptr;
  std::vector<std::pair<const char*, const char*>> fields;
};

// The cell Backspace empties for a 7, and where that 7 is stored.
struct Typed {
  int row, col;
  const char* field;
};

struct Case {
  const char* dialog;
  Open open;
  const char* grid;  // object name of the table
  Rows rows;
  Treatment treatment;
  Left left;
  std::vector<int> kept_cols;  // fixed and drop-down columns
  Typed typed;
  Shown shown = {};
};

const Case kCases[] = {
    {"Dialog0",
     OpenDialog0,
     "Qflg_NB",
     {12, 2, 5},
     {Emptied::Refused, Emptied::Refused, kEmptyRowMessage, "", EmptiedPoint},
     {"PointCount", "10"},
     {},
     {3, 2, "Point[2].Y"}},
    {"Dialog1",
     OpenDialog1,
     "Qflg_MB",
     {2, 1, 1},
     {Emptied::Refused, Emptied::Refused, kEmptiedBlockRowMessage},
     {},
     {},
     {1, 2, "EmbBlock[0].UnitWeight"}},
    {"Dialog4",
     OpenDialog4,
     "Qflg_DB",
     {2, 1, 1},
     {Emptied::Refused, Emptied::Refused, kEmptiedBlockRowMessage},
     {},
     {2, 3, 4},
     {1, 6, "SoilProp[0].NValue"}},
    {"Dialog5",
     OpenDialog5,
     "Qflg_GD",
     {5, 3, 2},
     {Emptied::Removed, Emptied::ClosedUp},
     {"ELogP[0].Count", "2"},
     {},
     {1, 2, "ELogP[0].V0"}},
    {"Dialog6",
     OpenDialog6,
     "Qflg_KK",
     {3, 1, 2},
     {Emptied::Refused,
      Emptied::Refused,
      kEmptyRowMessage,
      "",
      EmptiedStage,
      {StageInUseText(3) + "\n" + kStageKeptText}},
     {},
     {},
     {1, 2, "Stage[0].ConstructionDays"}},
    {"Dialog7",
     OpenDialog7,
     "Qflg_KP",
     {3, 2, 2},
     {Emptied::Removed, Emptied::ClosedUp},
     {"PositionCount", "1"},
     {},
     {1, 2, "Position[0].X"}},
    {"Dialog8",
     OpenDialog8,
     "Qflg_BK",
     {3, 1, 2},
     {Emptied::Removed, Emptied::ClosedUp},
     {"Sand[4].Count", "2"},
     {},
     {1, 2, "Sand[0].V0"}},
    {"Dialog10",
     OpenDialog10,
     "Qflg_KB",
     {2, 1, 1},
     {Emptied::Refused, Emptied::Refused, nullptr, "", EmptiedCutWeight},
     {},
     {},
     {1, 2, "CutBlock[0].UnitWeight"}},
    {"Dialog11",
     OpenDialog11,
     "Qflg_SB",
     {2, 1, 1},
     {Emptied::AsShown, Emptied::Refused, kEmptiedBlockRowMessage},
     {},
     {1, 2},
     {1, 7, "Improvement[0].StressRatio"},
     // Row 2, the end, is the sand layer without drains; row 1 has drains.
     {"Improvement", {{"Method", "0"}, {"Alpha", "0"}, {"Beta", "1"}}}},
    {"Dialog12 point loads",
     OpenDialog12,
     "Qflg_SK",
     {3, 2, 2},
     {Emptied::Removed, Emptied::Refused, kEmptyRowMessage, kPointLoadLabel},
     {"PointLoadCount", "1"},
     {},
     {1, 2, "PointLoad[0].Y1"}},
    {"Dialog12 line loads",
     OpenDialog12,
     "Qflg_LK",
     {2, 1, 0},
     {Emptied::Removed, Emptied::None},
     {"LineLoadCount", "1"},
     {},
     {2, 3, "LineLoad[1].Value"}},
    {"Dialog15",
     OpenDialog15,
     "Qflg_YT",
     {3, 2, 2},
     {Emptied::Removed, Emptied::ClosedUp},
     {"SheetPileCount", "1"},
     {},
     {1, 2, "SheetPile[0].TopLevel"}},
};

// What became of a project after a dialog was shown, edited and left by
// OK, or by Cancel when OK was refused.
struct Outcome {
  bool closed_by_ok = false;
  std::vector<std::string> messages;
  FieldMap fields;
};

class EmptiedRowsTest : public testing::Test {
 protected:
  // Opens the case's dialog on a fresh fixture (the clay's e-LogP curve
  // chosen in the curve editor), lets edit work on its table, clicks OK,
  // and Cancel when OK was refused.
  Outcome Run(const Case& c, const std::function<void(platform::QelGrid&)>& edit) {
    auto project = Fixture();
    Ports ports;
    std::vector<std::string> shown;
    platform::ScopedMessageAnswerer answerer{[&](const ports::Message& m) {
      shown.push_back(m.text);
      return ports::MessageAnswer::Ok;
    }};
    Outcome outcome;
    {
      auto dialog = c.open(*project, ports);
      EXPECT_TRUE(test::Activate(*dialog));
      if (auto* curves = dynamic_cast<Dialog5*>(dialog.get())) {
        test::ClickCell(*curves->Qflg_YD, 0, 2);
        test::SettleEvents();
      }
      auto* grid = dialog->findChild<platform::QelGrid*>(c.grid);
      EXPECT_NE(grid, nullptr);
      if (!grid) return outcome;
      EXPECT_EQ(grid->LastDataRow(), c.rows.count);
      edit(*grid);
      test::SettleEvents();
      QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
      test::SettleEvents();
      outcome.closed_by_ok = !dialog->isVisible();
      if (!outcome.closed_by_ok) {
        QTest::mouseClick(dialog->CancelButton, Qt::LeftButton);
        test::SettleEvents();
        EXPECT_FALSE(dialog->isVisible());
      }
    }
    test::SettleEvents();
    for (const ports::Message& m : ports.box.shown) shown.push_back(m.text);
    outcome.messages = shown;
    outcome.fields = Fields(*project);
    return outcome;
  }

  // Clicks into the table (a cell of the row above, or below), selects rows
  // first..last whole by their "No." cells as a user does, and presses
  // Delete (or Ctrl+Delete).
  static void DeleteRows(platform::QelGrid& grid, int first, int last, Qt::KeyboardModifiers with) {
    test::ClickCell(grid, first > 1 ? first - 1 : last + 1, grid.Cols() - 1);
    test::SelectRows(grid, first, last);
    test::PressKey(Qt::Key_Delete, with);
  }

  static std::function<void(platform::QelGrid&)> Deleting(const Case& c, int first, int last,
                                                          Qt::KeyboardModifiers with) {
    return [&c, first, last, with](platform::QelGrid& grid) {
      std::vector<std::string> kept;
      for (int r = first; r <= last; ++r)
        for (int col : c.kept_cols) kept.push_back(grid.TextMatrix(r, col));
      DeleteRows(grid, first, last, with);
      test::SettleEvents();
      std::size_t k = 0;
      for (int r = first; r <= last; ++r)
        for (int col : c.kept_cols) EXPECT_EQ(grid.TextMatrix(r, col), kept[k++]) << r << col;
    };
  }

  FieldMap opened = Fields(*Fixture());
};

// A block's row emptied: the block keeps its place in the section with the
// values its row then shows (a layer without drains its emptied numbers as
// 0).
void ExpectStoredAsShown(const Case& c, const Outcome& emptied, int row) {
  EXPECT_TRUE(emptied.closed_by_ok);
  EXPECT_TRUE(emptied.messages.empty());
  const std::string item = std::string(c.shown.items) + "[" + std::to_string(row - 1) + "].";
  for (const auto& [field, value] : c.shown.fields)
    EXPECT_EQ(emptied.fields.at(item + field), value) << field;
}

TEST_F(EmptiedRowsTest, RowsEmptiedAtTheEndAreStoredAsIfDeleted) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.dialog);
    const int first = c.rows.count - c.rows.trailing + 1;
    const Outcome emptied = Run(c, Deleting(c, first, c.rows.count, Qt::NoModifier));
    const Outcome deleted = Run(c, Deleting(c, first, c.rows.count, Qt::ControlModifier));
    EXPECT_TRUE(deleted.closed_by_ok);
    EXPECT_EQ(deleted.messages, c.treatment.deletion_refused);
    switch (c.treatment.at_end) {
      case Emptied::Removed:
        EXPECT_TRUE(emptied.closed_by_ok);
        EXPECT_TRUE(emptied.messages.empty());
        EXPECT_EQ(emptied.fields, deleted.fields);
        EXPECT_EQ(emptied.fields.at(c.left.field), c.left.value);
        break;
      case Emptied::Refused:
        // The emptied row is refused, and the Cancel that follows leaves
        // the project as it was. Ctrl+Delete removes the points (and their
        // lines); it removes nothing from a locked table or a stage in use.
        if (c.left.field)
          EXPECT_EQ(deleted.fields.at(c.left.field), c.left.value);
        else
          EXPECT_EQ(deleted.fields, opened);
        EXPECT_FALSE(emptied.closed_by_ok);
        EXPECT_EQ(emptied.messages, std::vector<std::string>{c.treatment.Message(first)});
        EXPECT_EQ(emptied.fields, opened);
        break;
      case Emptied::AsShown:
        EXPECT_EQ(deleted.fields, opened);
        ExpectStoredAsShown(c, emptied, first);
        break;
      default:
        ADD_FAILURE();
    }
  }
}

TEST_F(EmptiedRowsTest, ARowEmptiedAmongTheDataIsClosedUpOrRefused) {
  for (const Case& c : kCases) {
    if (c.treatment.among == Emptied::None) continue;
    SCOPED_TRACE(c.dialog);
    const Outcome emptied = Run(c, Deleting(c, c.rows.middle, c.rows.middle, Qt::NoModifier));
    switch (c.treatment.among) {
      case Emptied::ClosedUp: {
        const Outcome deleted =
            Run(c, Deleting(c, c.rows.middle, c.rows.middle, Qt::ControlModifier));
        EXPECT_TRUE(emptied.closed_by_ok);
        EXPECT_TRUE(emptied.messages.empty());
        EXPECT_EQ(emptied.fields, deleted.fields);
        EXPECT_NE(emptied.fields, opened);
        break;
      }
      case Emptied::Refused:
        EXPECT_FALSE(emptied.closed_by_ok);
        EXPECT_EQ(emptied.messages, std::vector<std::string>{c.treatment.Message(c.rows.middle)});
        EXPECT_EQ(emptied.fields, opened);
        break;
      case Emptied::AsShown:
        ExpectStoredAsShown(c, emptied, c.rows.middle);
        break;
      default:
        ADD_FAILURE();
    }
  }
}

// A keyboard's Backspace carries no text; the cell opens empty all the
// same, so the arrow key after it stays in the editor.
TEST_F(EmptiedRowsTest, BackspaceLeftSevenReturnStoresSeven) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.dialog);
    const Outcome typed = Run(c, [&c](platform::QelGrid& grid) {
      test::ClickCell(grid, c.typed.row, c.typed.col);
      test::PressKey(Qt::Key_Backspace);
      test::PressKey(Qt::Key_Left);
      test::TypeKeys("7");
      test::PressKey(Qt::Key_Return);
    });
    EXPECT_TRUE(typed.closed_by_ok);
    EXPECT_TRUE(typed.messages.empty());
    EXPECT_EQ(typed.fields.at(c.typed.field), "7");
  }
}

}  // namespace

namespace {

// The last row of a table whose rows others use, emptied by Delete over
// both its cells and typed anew: the same row, so OK stores exactly what
// typing over the old values stores (the point keeps its lines, the stage
// its loads). Emptied and left so, OK refuses it by name where rows are
// referred to (a curve point is dropped at the end).
struct Retype {
  const char* dialog;
  Open open;
  const char* grid;
  int row;
  const char* x;
  const char* y;
  std::string (*refused)(int row);  // nullptr: OK takes the emptied row
  const char* field;                // a saved field the retyped row sets
  const char* value;
};

const Retype kRetyped[] = {
    {"Dialog0", OpenDialog0, "Qflg_NB", 12, "0.5", "-12.25", EmptiedPoint, "Point[11].Y", "-12.25"},
    {"Dialog6", OpenDialog6, "Qflg_KK", 3, "160", "25", EmptiedStage, "Stage[2].StartDay", "160"},
    {"Dialog5", OpenDialog5, "Qflg_GD", 5, "450", "1.5", nullptr, "ELogP[0].V4", "1.5"},
};

TEST_F(EmptiedRowsTest, TheLastRowEmptiedAndTypedAnewIsTheSameRow) {
  for (const Retype& r : kRetyped) {
    SCOPED_TRACE(r.dialog);
    const Case c{r.dialog, r.open, r.grid, {r.row, 0, 0}, {Emptied::None, Emptied::None}};
    auto type_row = [&r](platform::QelGrid& grid) {
      test::TypeKeys(r.x);
      test::PressKey(Qt::Key_Tab);
      test::TypeKeys(r.y);
      test::PressKey(Qt::Key_Return);
    };
    const Outcome over = Run(c, [&](platform::QelGrid& grid) {
      test::ClickCell(grid, r.row, 1);
      type_row(grid);
    });
    const Outcome retyped = Run(c, [&](platform::QelGrid& grid) {
      // Y first, X last: X is the current cell, where typing goes.
      test::SelectCells(grid, r.row, 2, r.row, 1);
      test::PressKey(Qt::Key_Delete);
      type_row(grid);
    });
    EXPECT_TRUE(over.closed_by_ok);
    EXPECT_TRUE(retyped.closed_by_ok);
    EXPECT_TRUE(retyped.messages.empty());
    EXPECT_EQ(retyped.fields, over.fields);
    EXPECT_EQ(retyped.fields.at(r.field), r.value);
    EXPECT_EQ(retyped.fields.at("BoundaryLineCount"), opened.at("BoundaryLineCount"));
    EXPECT_EQ(retyped.fields.at("TerrainLineCount"), opened.at("TerrainLineCount"));

    const Outcome emptied = Run(c, [&](platform::QelGrid& grid) {
      test::SelectCells(grid, r.row, 2, r.row, 1);
      test::PressKey(Qt::Key_Delete);
    });
    if (r.refused) {
      EXPECT_FALSE(emptied.closed_by_ok);
      EXPECT_EQ(emptied.messages, std::vector<std::string>{r.refused(r.row)});
      EXPECT_EQ(emptied.fields, opened);
    } else {
      EXPECT_TRUE(emptied.closed_by_ok);
      EXPECT_EQ(emptied.fields.at("ELogP[0].Count"), "4");
    }
  }
}

}  // namespace
