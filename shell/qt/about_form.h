#pragma once
// frmAbout: the version box, and the adapter that shows it for the help
// menu's version command.
#include <QDialog>
#include <QIcon>

#include "shell/shell_ports.h"
#include "shell/shell_profile.h"
#include "shell/shell_state.h"

class QLabel;
class QPushButton;

namespace shell::qt {

class frmAbout : public QDialog {
 public:
  // icon is shown in picIcon; a null icon shows the application's window
  // icon, which the program sets at start-up.
  frmAbout(const ShellProfile& profile, const ShellState& state, const QIcon& icon, QWidget* owner);

  // Caption := title + "のﾊﾞｰｼﾞｮﾝ情報"; lblVersion := "ﾊﾞｰｼﾞｮﾝ " + VersionText.
  void Form_Load();
  // Closes the box.
  void cmdOk_Click();

  QLabel* lblTitle;
  QLabel* lblVersion;
  QLabel* picIcon;
  QPushButton* cmdOK;

 private:
  const ShellProfile& profile_;
  const ShellState& state_;
};

// Shows frmAbout modally with the main form as owner.
class AboutBox : public AboutBoxPort {
 public:
  AboutBox(const ShellProfile& profile, const ShellState& state, QIcon icon, QWidget* owner)
      : profile_(profile), state_(state), icon_(std::move(icon)), owner_(owner) {}
  void ShowModal() override;

 private:
  const ShellProfile& profile_;
  const ShellState& state_;
  QIcon icon_;
  QWidget* owner_;
};

}  // namespace shell::qt
