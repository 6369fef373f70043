#pragma once
// The frame of the table dialogs on screen: a modal dialog with its owner,
// the buttons "OK" and "ｷｬﾝｾﾙ", and the unload sequence (Form_QueryUnload
// with its unload mode, then Form_Unload) whichever way it closes. A dialog
// derives from it, lays out its grids and the two buttons, and overrides the
// handlers it needs; closing from its own code counts as unload mode 1, the
// close box as mode 0. Escape is the "ｷｬﾝｾﾙ" button (pressed in an open cell
// editor it only drops that cell's edit).
//
// A value still being typed into one of its grids, or committed but not yet
// handed to the grid's AfterEdit, counts as entered: OK, Cancel, Escape and
// the close box first commit every grid of the dialog (platform::CommitGrids),
// so OK keeps it and Cancel's restore undoes it, whatever the event loop has
// done meanwhile. OK also checks the dialog's text boxes, and does nothing
// more when a text typed into a cell or a box was refused
// (platform::CommitTyping). Cancel, Escape and the close box, which go on
// without the typing, do not say again a refusal the user was told of
// while its cell is still open with it.
#include <QDialog>

class QPushButton;

namespace kosmcalc::dialogs::forms {

inline constexpr int kUnloadCloseBox = 0;  // the close box or the window menu
inline constexpr int kUnloadFromCode = 1;

class TableDialogForm : public QDialog {
 public:
  // owner: the main window, the palette or the dialog that opens this one.
  TableDialogForm(const char* form_name, const QString& caption, QWidget* owner);

  // Defaults: OK closes (a dialog stores and checks first), Cancel closes.
  virtual void OKButton_Click() { CloseFromCode(); }
  virtual void CancelButton_Click() { CloseFromCode(); }
  // Escape.
  void reject() override;

  QPushButton* OKButton;
  QPushButton* CancelButton;

 protected:
  virtual void Form_QueryUnload(int /*unload_mode*/) {}
  virtual void Form_Unload() {}
  // Unload from the dialog's own code (mode 1).
  void CloseFromCode();
  void closeEvent(QCloseEvent* event) override;

 private:
  bool closing_from_code_ = false;
  bool unloaded_ = false;
};

}  // namespace kosmcalc::dialogs::forms
