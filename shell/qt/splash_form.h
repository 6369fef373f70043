#pragma once
// frmSplash: the fixed 320 x 200 pixel picture shown from the start-up until
// the main form has loaded, with the product name and the version.
#include <QWidget>

#include "shell/shell_ports.h"
#include "shell/shell_profile.h"
#include "shell/shell_state.h"

class QLabel;

namespace shell::qt {

class frmSplash : public QWidget, public SplashPort {
 public:
  // state is read when the splash is shown, after the start-up has set
  // VersionText.
  frmSplash(const ShellProfile& profile, const ShellState& state);

  // SplashPort: Form_Load, then shown without owner and painted at once.
  void Show() override;
  void Close() override;

  // Sets lblProductName to the program title and lblVersion to
  // "ﾊﾞｰｼﾞｮﾝ " + VersionText.
  void Form_Load();

  QLabel* lblProductName;
  QLabel* lblVersion;

 protected:
  // Form_KeyPress: any key closes the splash.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const ShellProfile& profile_;
  const ShellState& state_;
};

}  // namespace shell::qt
