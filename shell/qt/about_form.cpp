/*
 * Builds the modal version box, with the icon spanning two grid rows beside a bold title and a
 * version label, and OK at the bottom right. The constructor fills the texts through Form_Load and
 * then sizes the box from its caption. AboutBox makes a fresh box on the stack for each request
 * and runs it with exec.
 */
#include "shell/qt/about_form.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "shell/shell_texts.h"

namespace shell::qt {

namespace {

constexpr int kMinimumWidth = 320;  // pixels

// Converts with an explicit length, so the view need not end in a null character.
QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

frmAbout::frmAbout(const ShellProfile& profile, const ShellState& state, const QIcon& icon,
                   QWidget* owner)
    : QDialog(owner), profile_(profile), state_(state) {
  setObjectName("frmAbout");
  setModal(true);

  picIcon = new QLabel(this);
  picIcon->setObjectName("picIcon");
  // Without an icon of its own the box shows the program's.
  picIcon->setPixmap((icon.isNull() ? QApplication::windowIcon() : icon).pixmap(32, 32));
  picIcon->setFixedSize(32, 32);

  lblTitle = new QLabel(FromView(profile.ProgramTitle), this);
  lblTitle->setObjectName("lblTitle");
  QFont title_font = lblTitle->font();
  title_font.setBold(true);
  title_font.setPointSize(title_font.pointSize() + 4);
  lblTitle->setFont(title_font);

  lblVersion = new QLabel(this);
  lblVersion->setObjectName("lblVersion");

  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOk_Click(); });

  auto* layout = new QGridLayout(this);
  layout->addWidget(picIcon, 0, 0, 2, 1, Qt::AlignTop);
  layout->addWidget(lblTitle, 0, 1);
  layout->addWidget(lblVersion, 1, 1);
  // Row 2 takes all spare height, keeping OK at the bottom when the box grows.
  layout->setRowStretch(2, 1);
  layout->addWidget(cmdOK, 3, 1, Qt::AlignRight);

  // Form_Load must run before the width is set, because the width is measured from the caption it
  // sets.
  Form_Load();
  // Wide enough for its caption in a window frame, not only its labels.
  setMinimumWidth(std::max(kMinimumWidth, fontMetrics().horizontalAdvance(windowTitle()) + 120));
}

void frmAbout::Form_Load() {
  setWindowTitle(FromView(profile_.ProgramTitle) + QString::fromUtf8(kAboutCaptionSuffix));
  lblVersion->setText(QString::fromUtf8(kVersionLabelPrefix) +
                      QString::fromStdString(state_.VersionText));
}

void frmAbout::cmdOk_Click() {
  accept();
}

void AboutBox::ShowModal() {
  // The box lives only for the exec call and reads profile and state through references, so they
  // must stay alive until it closes.
  frmAbout box(profile_, state_, icon_, owner_);
  box.exec();
}

}  // namespace shell::qt
