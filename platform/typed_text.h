#pragma once
// What the user types into a table cell or a text box goes into the CP932
// files, so it is checked where it is typed (common::CheckFileText): marks
// are composed and characters the files cannot hold are refused with a
// message that names them. A grid checks each cell as its editor commits;
// a dialog checks its text boxes when it takes them (its OK).
#include <QString>
#include <string>

class QLineEdit;
class QWidget;

namespace platform {

struct TypedText {
  QString text;           // as the program takes it, when nothing is refused
  std::string refusal;    // the message naming what was refused; empty if none
  QString first_refused;  // the first character refused
  bool refused() const { return !refusal.empty(); }
};

TypedText CheckTypedText(const QString& typed);

// A text box's text, before the program takes it: true when it may be
// stored, the box then holding it as it will be stored. Else false after the
// message (modal to the box's window), with the box focused and the first
// character refused selected, so the user can mend it.
bool TakeTypedText(QLineEdit& box);

// Before a dialog takes what was typed into it: commits every grid of the
// window (CommitGrids) and checks every text box outside the grids
// (TakeTypedText). False when something typed was refused; the dialog then
// stays as it is.
bool CommitTyping(QWidget& window);

}  // namespace platform
