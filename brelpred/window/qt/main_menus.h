#pragma once
// The main window's menus and toolbar: which command each item runs.
#include <functional>

#include "shell/shell_commands.h"

class QAction;
class QMenu;
class QMenuBar;
class QStyle;
class QToolBar;

namespace brelpred::window::qt {

struct MainCommands {
  std::function<void()> new_project;  // 新規作成
  std::function<void()> open;         // 開く
  std::function<void()> save;         // 上書き保存
  std::function<void()> save_as;      // 名前を付けて保存
  std::function<void()> print;        // 帳票印刷
  std::function<void()> end;          // システムの終了
  std::function<void()> stations;     // データ入力 - 観測位置
  std::function<void()> options;      // データ入力 - グラフオプション
  std::function<void()> calculate;    // 予測計算 - 計算実行
  std::function<void()> help;         // the toolbar's ヘルプ
  // Adds the recent-file items to the file menu, after 帳票印刷.
  std::function<void(QMenu& file)> add_recent_files;
};

// The menu bar with the shell's help menu; returns the help menu's update
// check item (newver).
QAction* BuildMenus(QMenuBar& bar, const MainCommands& commands,
                    shell::ShellCommands& shell_commands);

void BuildToolbar(QToolBar& toolbar, const QStyle& style, const MainCommands& commands);

}  // namespace brelpred::window::qt
