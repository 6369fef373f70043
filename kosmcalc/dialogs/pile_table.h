#pragma once
// Dialog15 "矢板（仕切り線）": up to three sheet piles, each its X and its top
// and bottom elevation (m). Every edit goes into the model at once; the piles
// and their count as they were on opening come back on Cancel and on the
// close box. However it closes, it selects the main window's hidden mode
// button, which resets the pick mode and repaints the section.
#include <array>
#include <cstdint>

#include "kosmcalc/dialogs/mode_buttons.h"
#include "kosmcalc/dialogs/table_grid.h"
#include "kosmcalc/model/project.h"

namespace kosmcalc::dialogs {

inline constexpr char kPileTableCaption[] = "矢板（仕切り線）";
inline constexpr char kPileTableLabel[] =
    " 鉛直増加応力の計算において、矢板を通過する応力を無視します。";
inline constexpr char kPileTableName[] = "YAITA";
inline constexpr int kPileTableWidth = 4300;  // twips

class PileTable {
 public:
  // Form_Load: takes the copy and sets the grid up and fills it.
  PileTable(model::Project& project, TableGridPort& grid, ModeButtonsPort& mode_buttons);

  // Qflg_YT_AfterEdit: every row back into the piles, unchecked; a row
  // emptied among them is closed up.
  void AfterEdit();
  void CancelButton_Click() { keep_ = 0; }
  // unload_mode 0: the close box.
  void Form_QueryUnload(int unload_mode);
  void Form_Unload();

 private:
  model::Project& project_;
  TableGridPort& grid_;
  ModeButtonsPort& mode_buttons_;
  std::array<model::SheetPile, model::kSheetPileSlots> saved_{};
  std::int16_t saved_count_ = 0;
  std::int16_t keep_ = 1;
};

}  // namespace kosmcalc::dialogs
