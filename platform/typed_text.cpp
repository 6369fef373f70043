#include "platform/typed_text.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>

#include "common/file_text.h"
#include "platform/qel_grid.h"
#include "platform/qt_message_box.h"

namespace platform {
namespace {

// A box that is part of another control: a grid's cell editor (a closed
// one lingers until it is deleted; its text was the grid's to check), a spin
// box's or a combo box's own.
bool PartOfControl(const QWidget& box, const QWidget& window) {
  for (const QWidget* w = box.parentWidget(); w && w != &window; w = w->parentWidget()) {
    if (qobject_cast<const QelGrid*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QComboBox*>(w))
      return true;
  }
  return false;
}

}  // namespace

TypedText CheckTypedText(const QString& typed) {
  const common::FileText checked = common::CheckFileText(typed.toStdString());
  if (checked.refused.empty()) return {QString::fromStdString(checked.text), {}, {}};
  return {typed, common::RefusedCharactersMessage(checked.refused),
          QString::fromStdString(checked.refused.front())};
}

bool TakeTypedText(QLineEdit& box) {
  const QString typed = box.text();
  const TypedText checked = CheckTypedText(typed);
  if (!checked.refused()) {
    if (checked.text != typed) box.setText(checked.text);
    return true;
  }
  ports::Message message;
  message.text = checked.refusal;
  message.icon = ports::MessageIcon::Warning;
  QtMessageBox(box.window()).Show(message);
  box.setFocus(Qt::OtherFocusReason);
  const qsizetype at = typed.indexOf(checked.first_refused);
  if (at >= 0)
    box.setSelection(static_cast<int>(at), static_cast<int>(checked.first_refused.size()));
  return false;
}

bool CommitTyping(QWidget& window) {
  if (!CommitGrids(window)) return false;
  for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
    if (box->isReadOnly() || PartOfControl(*box, window)) continue;
    if (!TakeTypedText(*box)) return false;
  }
  return true;
}

}  // namespace platform
