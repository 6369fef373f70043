#pragma once
// Dialog7 "沈下予測個所の入力": the job name and the calculation positions
// (name and x in m, up to 40). Edits go into the model at once, the positions
// after every committed table edit followed by a repaint of the section, so
// the position marks follow the table; the whole conditions record is copied
// on opening and put back by Cancel and the close box.
#include <cstdint>
#include <string>

#include "kosmcalc/dialogs/mode_buttons.h"
#include "kosmcalc/dialogs/table_frame.h"
#include "kosmcalc/dialogs/table_grid.h"
#include "kosmcalc/model/project.h"
#include "kosmcalc/model/window_ports.h"
#include "ports/message_box.h"

namespace kosmcalc::dialogs {

inline constexpr char kJobPositionsCaption[] = "沈下予測個所の入力";
inline constexpr char kJobNameLabel[] = "業務名称";
inline constexpr char kPositionsLabel[] = "沈下算出点";
inline constexpr char kPositionOutsideMessage[] =
    "沈下算出点のX座標には土層の範囲内（土層ブロックのX座標の最小値～最大値）の値を指定してくださ"
    "い";
inline constexpr int kPositionTableWidth = 4500;  // twips

class JobPositions {
 public:
  // Form_Load: takes the copy, sets the table Qflg_KP up and fills it.
  // window: the section drawing to repaint after each table edit; modes: the
  // main window's mode buttons, for closing.
  JobPositions(model::Project& project, TableGridPort& grid, model::RepaintPort& window,
               ModeButtonsPort& modes);

  // The text txt_dg7(0) shows on opening.
  const std::string& JobNameText() const { return project_.Conditions.JobName; }
  // txt_dg7_Change: the box's whole text, as typed.
  void JobNameChanged(const std::string& text);
  // Qflg_KP_AfterEdit: every position anew from the table (a row emptied
  // among them is closed up), then a repaint.
  void AfterEdit();
  // OKButton_Click: true when every position whose X was typed lies on the
  // section, in the x range the engine takes (common::SectionXRange: from
  // the least to the greatest X of the soil-layer blocks' vertices as the
  // condition file carries them, both ends included; a section without soil
  // layers has no range to check), so the dialog closes with the edits kept. Otherwise the first
  // such position is named in a message, the current cell is put on its X, and false: the dialog
  // stays open (the live store has it; Cancel still restores).
  bool OKButton_Click(ports::MessageBoxPort& messages);
  void Cancel() { kept_.Cancel(); }
  void QueryUnload(int unload_mode) { kept_.QueryUnload(unload_mode); }
  // Form_Unload: the hidden mode button closes palettes, idles and repaints.
  void Unload() { modes_.SelectModeButton(kDummyModeButton); }

 private:
  model::Project& project_;
  TableGridPort& grid_;
  model::RepaintPort& window_;
  ModeButtonsPort& modes_;
  KeptCopy<model::CalcConditions, std::int16_t> kept_;
};

}  // namespace kosmcalc::dialogs
