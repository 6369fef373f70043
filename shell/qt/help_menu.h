#pragma once
// The help menu "ヘルプ" of both main forms, its items connected to the
// shell's commands.
#include "shell/shell_commands.h"

class QAction;
class QMenu;
class QMenuBar;

namespace shell::qt {

struct HelpMenu {
  QMenu* mnu_hlp = nullptr;
  QAction* help = nullptr;    // 操作説明書; the toolbar's button 12 triggers it too
  QAction* faq = nullptr;     // よくあるご質問(&Q)
  QAction* ver = nullptr;     // ﾊﾞｰｼﾞｮﾝ情報(&A)
  QAction* revrec = nullptr;  // 更新履歴の確認(&R)
  QAction* update = nullptr;  // 最新バージョンの確認(&U)
  QAction* newver = nullptr;  // 起動時に最新バージョンをチェック(&V), a check item
};

// Appends the help menu to bar and connects each item to its command. The
// main form sets newver's check mark (MainFormPort::SetNewVerChecked). When
// the update command ends the program, the application's event loop is told
// to quit. commands must outlive the menu.
HelpMenu AddHelpMenu(QMenuBar& bar, ShellCommands& commands);

}  // namespace shell::qt
