/*
 * Warns modal to the box's window, then gives focus back and selects all the text once the warning
 * has closed.
 */
#include "platform/refused_box.h"

#include <QLineEdit>

#include "platform/qt_message_box.h"

namespace platform {

void RefuseBoxText(QLineEdit& box, const std::string& message) {
  ports::Message m;
  m.text = message;
  m.icon = ports::MessageIcon::Warning;
  QtMessageBox(box.window()).Show(m);
  box.setFocus(Qt::OtherFocusReason);
  box.selectAll();
}

}  // namespace platform
