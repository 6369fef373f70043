/*
 * Builds the help menu on the menu bar and connects each item to one ShellCommands method. A
 * shared helper names, captions and connects each action.
 */
#include "shell/qt/help_menu.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace shell::qt {

HelpMenu AddHelpMenu(QMenuBar& bar, ShellCommands& commands) {
  HelpMenu m;
  m.mnu_hlp = bar.addMenu(QStringLiteral("ヘルプ"));
  m.mnu_hlp->setObjectName("mnu_hlp");

  auto add = [&](const char* name, const char* caption, auto handler) {
    QAction* action = m.mnu_hlp->addAction(QString::fromUtf8(caption));
    action->setObjectName(name);
    // Using the action as context disconnects the handler when the action is destroyed.
    QObject::connect(action, &QAction::triggered, action, handler);
    return action;
  };
  m.help = add("help", "操作説明書", [&commands] { commands.help_Click(); });
  m.faq = add("faq", "よくあるご質問(&Q)", [&commands] { commands.faq_Click(); });
  m.mnu_hlp->addSeparator();
  m.ver = add("ver", "ﾊﾞｰｼﾞｮﾝ情報(&A)", [&commands] { commands.ver_Click(); });
  m.mnu_hlp->addSeparator();
  m.revrec = add("revrec", "更新履歴の確認(&R)", [&commands] { commands.revrec_Click(); });
  m.update = add("update", "最新バージョンの確認(&U)", [&commands] {
    // Of these commands only update reports whether the program ends; quit ends the event loop
    // once control returns to it.
    if (commands.update_Click() == CommandEnd::ProgramEnds) QCoreApplication::quit();
  });
  m.newver = add("newver", "起動時に最新バージョンをチェック(&V)",
                 [&commands] { commands.newver_Click(); });
  m.newver->setCheckable(true);
  return m;
}

}  // namespace shell::qt
