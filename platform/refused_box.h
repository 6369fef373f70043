#pragma once
// A text box whose text was refused (a number that is no number, a value
// outside its range): the message, then the box focused with its whole text
// selected, so the user mends the typing instead of typing it again. Nothing
// of the text has been stored.
#include <string>

class QLineEdit;

namespace platform {

// Shows message (a warning, modal to the box's window) and hands the box
// back to the user with what was typed.
void RefuseBoxText(QLineEdit& box, const std::string& message);

}  // namespace platform
