/*
 * Backs Dialog15's sheet-pile table. The constructor saves the piles and their count before
 * filling the grid, and AfterEdit writes the filled rows straight into the model. Form_QueryUnload
 * puts the saved piles back when the form closes by the close box or after Cancel has cleared
 * keep_.
 */
#include "kosmcalc/dialogs/pile_table.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kosmcalc/dialogs/table_frame.h"

namespace kosmcalc::dialogs {

namespace {

constexpr char kMetres[] = "#0.000";
constexpr std::array<TableColumn, 3> kColumns{{
    {"X 座標", 1200, kMetres, ""},
    {"天端標高", 1200, kMetres, ""},
    {"下端標高", 1200, kMetres, ""},
}};
constexpr int kHeaderHeight = 500;  // twips

}  // namespace

PileTable::PileTable(model::Project& project, TableGridPort& grid, ModeButtonsPort& mode_buttons)
    : project_(project),
      grid_(grid),
      mode_buttons_(mode_buttons),
      saved_(project.SheetPiles),
      saved_count_(project.Counts.SheetPileCount) {
  // One fixed header row plus one row per pile.
  SetUpTable(grid_, {model::kMaxSheetPiles + 1, 1, false, kColumns, kHeaderHeight});
  // A project file can bring more piles than the table has rows.
  const int shown = std::clamp<int>(project_.Counts.SheetPileCount, 0, model::kMaxSheetPiles);
  std::vector<std::vector<TableCell>> items;
  for (int i = 0; i < shown; ++i) {
    const model::SheetPile& pile = project_.SheetPiles[i];
    items.push_back({NumberCell(pile.X, kMetres), NumberCell(pile.TopLevel, kMetres),
                     NumberCell(pile.BottomLevel, kMetres)});
  }
  FillTable(grid_, items);
}

void PileTable::AfterEdit() {
  // A row emptied among the others is no pile: the piles close up over it.
  const std::vector<int> rows = FilledRows(grid_, model::kMaxSheetPiles);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    model::SheetPile& pile = project_.SheetPiles[i];
    pile.X = CellNumber(grid_, rows[i], 1);
    pile.TopLevel = CellNumber(grid_, rows[i], 2);
    pile.BottomLevel = CellNumber(grid_, rows[i], 3);
  }
  project_.Counts.SheetPileCount = static_cast<std::int16_t>(rows.size());
}

void PileTable::Form_QueryUnload(int unload_mode) {
  // Only a close with a nonzero unload_mode while keep_ is still 1, as after OK, keeps the edits;
  // unload_mode 0 or keep_ 0 restores the saved piles.
  if (unload_mode != 0 && keep_ != 0) return;
  // Clamped to the slots saved_ holds, while the count itself is restored exactly as it was saved.
  const int count = std::clamp<int>(saved_count_, 0, model::kSheetPileSlots);
  for (int i = 0; i < count; ++i) project_.SheetPiles[i] = saved_[i];
  project_.Counts.SheetPileCount = saved_count_;
}

void PileTable::Form_Unload() {
  mode_buttons_.SelectModeButton(kDummyModeButton);
}

}  // namespace kosmcalc::dialogs
