/*
 * Builds a frameless splash window filled by a raised box frame, with the product name centred in
 * double-size bold type and the version at the bottom right. The labels stay empty until Show
 * calls Form_Load. Show then paints at once and runs one event pass, so the splash appears before
 * start-up continues. Close, or any key, closes it.
 */
#include "shell/qt/splash_form.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "shell/shell_texts.h"

namespace shell::qt {

frmSplash::frmSplash(const ShellProfile& profile, const ShellState& state)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      profile_(profile),
      state_(state) {
  setObjectName("frmSplash");
  setFixedSize(320, 200);

  // No picture ships with the programs: a framed panel carries the labels.
  auto* frame = new QFrame(this);
  frame->setFrameStyle(QFrame::Box | QFrame::Raised);
  frame->setLineWidth(2);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(frame);

  lblProductName = new QLabel(frame);
  lblProductName->setObjectName("lblProductName");
  lblProductName->setAlignment(Qt::AlignCenter);
  QFont title_font = lblProductName->font();
  title_font.setPointSize(title_font.pointSize() * 2);
  title_font.setBold(true);
  lblProductName->setFont(title_font);

  lblVersion = new QLabel(frame);
  lblVersion->setObjectName("lblVersion");
  lblVersion->setAlignment(Qt::AlignRight | Qt::AlignBottom);

  auto* inner = new QVBoxLayout(frame);
  // Equal stretches above and below the name centre it and push the version to the bottom.
  inner->addStretch(1);
  inner->addWidget(lblProductName);
  inner->addStretch(1);
  inner->addWidget(lblVersion);
}

void frmSplash::Form_Load() {
  lblVersion->setText(QString::fromUtf8(kVersionLabelPrefix) +
                      QString::fromStdString(state_.VersionText));
  lblProductName->setText(QString::fromUtf8(profile_.ProgramTitle.data(),
                                            static_cast<qsizetype>(profile_.ProgramTitle.size())));
}

void frmSplash::Show() {
  Form_Load();
  show();
  raise();
  activateWindow();
  // repaint draws immediately, where update would only schedule a paint.
  repaint();
  // Let the window system map and draw it before the updater's wait.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmSplash::Close() {
  close();
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
  event->accept();
  close();
}

}  // namespace shell::qt
