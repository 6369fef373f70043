#pragma once
// The prediction program's main window, loaded on a program folder of its
// own, with every message box answered OK and its text kept.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolBar>
#include <string>
#include <vector>

#include "brelpred/window/qt/main_window.h"
#include "platform/qt_message_box.h"
#include "tests/support/memory_settings_store.h"
#include "tests/support/qt_app.h"
#include "tests/support/temp_folder.h"

namespace brelpred::window::qt {

struct LoadedWindow {
  LoadedWindow() {
    state.AppDir = dir.path();
    state.VersionText = "2.1";
    form.Form_Load();
  }

  // Clicks the toolbar button with this tooltip and returns at once:
  // nothing queued has run.
  void QuickClickTool(const char* tip) {
    for (QAction* a : form.Toolbar1->actions()) {
      if (a->toolTip() == QString::fromUtf8(tip)) {
        QTest::mouseClick(form.Toolbar1->widgetForAction(a), Qt::LeftButton);
        return;
      }
    }
    ADD_FAILURE() << "no tool " << tip;
  }

  QApplication& app = test::QtApp();
  test::TempFolder dir;
  shell::ShellState state;
  test::MemorySettingsStore settings;
  window::Session session;
  std::vector<std::string> answered;
  platform::ScopedMessageAnswerer answerer{[this](const ports::Message& m) {
    answered.push_back(m.text);
    return ports::MessageAnswer::Ok;
  }};
  f2 form{session, state, settings};
};

}  // namespace brelpred::window::qt
