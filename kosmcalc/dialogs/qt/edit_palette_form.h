#pragma once
// The modeless edit palettes on screen: Dialog14 "境界点編集", Dialog2
// "境界線編集", Dialog3 "ブロック編集" and Dialog9 "施工前地形編集". Each
// deletes itself when closed; the main window keeps a QPointer and closes
// open palettes by their captions.
#include <QDialog>
#include <functional>
#include <vector>

#include "kosmcalc/dialogs/edit_palette.h"

class QButtonGroup;
class QPushButton;
class QRadioButton;

namespace kosmcalc::dialogs::forms {

// Opens a table dialog modally with the palette as owner and returns when it
// has closed.
using OpenTableDialog = std::function<void(TableDialog which, QWidget* owner)>;

// What a palette works on: the project and pick state, the main window's
// pick mode, drawing, status bar and mode buttons, and the table opener.
struct PaletteContext {
  model::Project& project;
  model::PickState& picks;
  model::PickModePort& modes;
  model::RepaintPort& repaint;
  model::StatusBarPort& status;
  ModeButtonsPort& mode_buttons;
  OpenTableDialog open_table;
};

class EditPaletteForm : public QDialog, private TableDialogOpener {
 public:
  // Loads at once (idle mode, picks dropped) and places itself 300 twips
  // right of and 2000 twips below the owner's top-left corner.
  EditPaletteForm(PaletteKind kind, const PaletteContext& context, QWidget* owner);

  void Option1_Click(int index);
  void OKButton_Click();
  void reject() override;  // Escape closes like the close box

  std::vector<QRadioButton*> Option1;
  QButtonGroup* Option1Group;
  QPushButton* OKButton;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowModal(TableDialog which) override;

  EditPalette logic_;
  OpenTableDialog open_table_;
  bool unloaded_ = false;
};

class Dialog14 : public EditPaletteForm {
 public:
  Dialog14(const PaletteContext& context, QWidget* owner)
      : EditPaletteForm(PaletteKind::Points, context, owner) {}
};
class Dialog2 : public EditPaletteForm {
 public:
  Dialog2(const PaletteContext& context, QWidget* owner)
      : EditPaletteForm(PaletteKind::Lines, context, owner) {}
};
class Dialog3 : public EditPaletteForm {
 public:
  Dialog3(const PaletteContext& context, QWidget* owner)
      : EditPaletteForm(PaletteKind::Blocks, context, owner) {}
};
class Dialog9 : public EditPaletteForm {
 public:
  Dialog9(const PaletteContext& context, QWidget* owner)
      : EditPaletteForm(PaletteKind::Terrain, context, owner) {}
};

}  // namespace kosmcalc::dialogs::forms
