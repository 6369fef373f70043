#include "kosmcalc/dialogs/qt/table_dialog_form.h"

#include <QCloseEvent>
#include <QPushButton>

#include "kosmcalc/dialogs/table_frame.h"
#include "platform/qel_grid.h"
#include "platform/typed_text.h"

namespace kosmcalc::dialogs::forms {

TableDialogForm::TableDialogForm(const char* form_name, const QString& caption, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
  setObjectName(form_name);
  setWindowTitle(caption);
  setModal(true);
  OKButton = new QPushButton(QString::fromUtf8(kTableOkCaption), this);
  OKButton->setObjectName("OKButton");
  OKButton->setAutoDefault(false);
  CancelButton = new QPushButton(QString::fromUtf8(kTableCancelCaption), this);
  CancelButton->setObjectName("CancelButton");
  CancelButton->setAutoDefault(false);
  // Through lambdas, so the derived dialog's handlers run.
  connect(OKButton, &QPushButton::clicked, this, [this] {
    // Text that was refused keeps the dialog open for the user to mend.
    if (!platform::CommitTyping(*this)) return;
    OKButton_Click();
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    platform::CommitGrids(*this, platform::CommitFor::kDiscard);
    CancelButton_Click();
  });
}

void TableDialogForm::reject() {
  platform::CommitGrids(*this, platform::CommitFor::kDiscard);
  CancelButton_Click();
}

void TableDialogForm::CloseFromCode() {
  closing_from_code_ = true;
  close();
  closing_from_code_ = false;
}

void TableDialogForm::closeEvent(QCloseEvent* event) {
  if (!unloaded_) {
    unloaded_ = true;
    // The close box discards what was typed, as Cancel does; closed from
    // code (OK), the typing was taken already.
    platform::CommitGrids(*this, platform::CommitFor::kDiscard);
    Form_QueryUnload(closing_from_code_ ? kUnloadFromCode : kUnloadCloseBox);
    Form_Unload();
  }
  // Not QDialog::closeEvent: that would reject(), which closes again.
  event->accept();
}

}  // namespace kosmcalc::dialogs::forms
