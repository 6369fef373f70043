/*
 * Fills the main window's menu bar and toolbar from one MainCommands set, connecting each item's
 * triggered signal to the matching function. The help menu is added by the shell, and its
 * update-check action is returned to the caller.
 */
#include "brelpred/window/qt/main_menus.h"

#include <QAction>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

#include "brelpred/window/qt/controls.h"
#include "shell/qt/help_menu.h"

namespace brelpred::window::qt {
namespace {

// The menu is the context object, so the connection ends when the menu is destroyed.
void AddItem(QMenu& menu, const char* text, const std::function<void()>& run) {
  QObject::connect(menu.addAction(U(text)), &QAction::triggered, &menu, run);
}

}  // namespace

QAction* BuildMenus(QMenuBar& bar, const MainCommands& c, shell::ShellCommands& shell_commands) {
  QMenu* file = bar.addMenu(U("ファイル"));
  AddItem(*file, "新規作成（&N）", c.new_project);
  AddItem(*file, "開く（&O）", c.open);
  file->addSeparator();
  AddItem(*file, "上書き保存（&S）", c.save);
  AddItem(*file, "名前を付けて保存（&A）", c.save_as);
  file->addSeparator();
  AddItem(*file, "帳票印刷（&P）", c.print);
  // The caller's function puts the recent-file items here, between the print item and the
  // separator before the exit item.
  c.add_recent_files(*file);
  file->addSeparator();
  AddItem(*file, "システムの終了", c.end);

  QMenu* inp = bar.addMenu(U("データ入力"));
  AddItem(*inp, "観測位置", c.stations);
  AddItem(*inp, "グラフオプション", c.options);

  QMenu* cal = bar.addMenu(U("予測計算"));
  AddItem(*cal, "計算実行", c.calculate);

  // The action for the update check is handed back for the caller to keep.
  return shell::qt::AddHelpMenu(bar, shell_commands).newver;
}

void BuildToolbar(QToolBar& toolbar, const QStyle& style, const MainCommands& c) {
  struct Button {
    QStyle::StandardPixmap icon;
    const char* tip;
    // The reference is used only during the loop below; connect keeps its own copy of the
    // function.
    const std::function<void()>& run;
  };
  const Button buttons[] = {
      {QStyle::SP_FileIcon, "新規", c.new_project},
      {QStyle::SP_DialogOpenButton, "開く", c.open},
      {QStyle::SP_DialogSaveButton, "上書き保存", c.save},
      {QStyle::SP_MediaPlay, "計算", c.calculate},
      {QStyle::SP_FileDialogDetailedView, "印刷", c.print},
      {QStyle::SP_MessageBoxQuestion, "ヘルプ", c.help},
  };
  int n = 0;
  for (const auto& b : buttons) {
    // Separators stand where the design has them: after 上書き保存, after 印刷.
    if (n == 3 || n == 5) toolbar.addSeparator();
    QAction* a = toolbar.addAction(style.standardIcon(b.icon), U(b.tip));
    // The same text serves as the action's text and as its tooltip.
    a->setToolTip(U(b.tip));
    QObject::connect(a, &QAction::triggered, &toolbar, b.run);
    ++n;
  }
}

}  // namespace brelpred::window::qt
