#pragma once
// The four modeless edit palettes (Dialog14 points, Dialog2 lines, Dialog3
// blocks, Dialog9 terrain and cuts). Each option button either puts the main
// window into a pick mode with its status-bar prompt, or opens a table
// dialog; choosing one also drops what was half picked. The buttons are a
// table per palette; what differs between palettes on loading, clicking and
// unloading is in EditPalette.
#include <cstdint>
#include <span>
#include <string_view>

#include "kosmcalc/dialogs/mode_buttons.h"
#include "kosmcalc/model/pick_mode.h"
#include "kosmcalc/model/pick_state.h"
#include "kosmcalc/model/project.h"
#include "kosmcalc/model/window_ports.h"

namespace kosmcalc::dialogs {

enum class PaletteKind { Points, Lines, Blocks, Terrain };  // Dialog14, Dialog2, Dialog3, Dialog9

// Table dialogs a palette button opens (modal, the palette as owner).
enum class TableDialog {
  None,
  Dialog0,   // boundary points
  Dialog1,   // embankment blocks
  Dialog4,   // soil-layer blocks
  Dialog5,   // soil constants and curves
  Dialog10,  // cut blocks
  Dialog11,  // drains
};

// The form name of a table dialog ("Dialog0"); "" for None.
std::string_view FormNameOf(TableDialog which);

struct PaletteButton {
  std::string_view Caption;
  TableDialog Opens = TableDialog::None;  // None: the button sets Mode and Prompt
  std::int16_t Mode = model::CMD_IDLE;
  std::string_view Prompt;
};

struct PaletteSpec {
  std::string_view FormName;  // "Dialog2"
  std::string_view Caption;   // the main window closes palettes by it
  std::span<const PaletteButton> Buttons;
};

const PaletteSpec& SpecOf(PaletteKind kind);

inline constexpr char kPaletteCloseCaption[] = "閉じる";
// Placement below the main window's top-left corner, twips.
inline constexpr int kPaletteLeftOffset = 300;
inline constexpr int kPaletteTopOffset = 2000;

// Opens a table dialog modally and returns when it has closed.
class TableDialogOpener {
 public:
  virtual ~TableDialogOpener() = default;
  virtual void ShowModal(TableDialog which) = 0;
};

struct PalettePorts {
  model::PickModePort& modes;
  model::RepaintPort& repaint;
  model::StatusBarPort& status;
  ModeButtonsPort& mode_buttons;
  TableDialogOpener& tables;
};

class EditPalette {
 public:
  EditPalette(PaletteKind kind, model::Project& project, model::PickState& picks,
              PalettePorts ports)
      : kind_(kind), spec_(SpecOf(kind)), project_(project), picks_(picks), ports_(ports) {}

  const PaletteSpec& spec() const { return spec_; }

  // Opening: idle mode, no pending pick; the line, terrain and point palettes
  // clear the line marks, the block palette rebuilds the point-to-line
  // adjacency from the boundary lines.
  void Form_Load();
  // A button of Option1. Returns whether the button stays selected: one that
  // opened a table dialog is cleared again when the dialog has closed.
  bool Option1_Click(int index);
  // "閉じる": selects the main window's hidden mode button, which closes the
  // palettes; the form closes itself afterwards if still open.
  void OKButton_Click();
  // Closing by any way: idle mode, picks dropped, the prompt cleared.
  void Form_Unload();

 private:
  void SetModeAndPrompt(const PaletteButton& button);
  void DropPickedIndexes();
  void ClearMarks();
  void DropPickList();

  PaletteKind kind_;
  const PaletteSpec& spec_;
  model::Project& project_;
  model::PickState& picks_;
  PalettePorts ports_;
};

}  // namespace kosmcalc::dialogs
