#pragma once
// The prediction program's main window, loaded on a program folder of its
// own, with every message box answered OK and its text kept.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "brelpred/window/qt/main_window.h"
#include "brelpred/window/qt/station_list_dialog.h"
#include "platform/qt_message_box.h"
#include "tests/support/grid_user.h"
#include "tests/support/memory_settings_store.h"
#include "tests/support/qt_app.h"
#include "tests/support/temp_folder.h"

namespace brelpred::window::qt {

// Chooses menu > item with the mouse, as a user does: the menu bar title,
// then the item in the menu that opens; what the item queued has run when
// this returns.
inline void ClickMenu(QMainWindow& window, const QString& menu, const QString& item) {
  QMenuBar* bar = window.menuBar();
  for (QAction* title : bar->actions()) {
    if (title->text() != menu) continue;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    QMenu* popup = title->menu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    for (QAction* a : popup->actions()) {
      if (a->text() != item) continue;
      QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(a).center());
      test::SettleEvents();
      return;
    }
  }
  ADD_FAILURE() << menu.toStdString() << " > " << item.toStdString() << " not found";
}

// Acts on the station list, once it is open, as a user would; a list left
// open is closed.
inline void WhenStationListOpens(std::function<void(F1&)> act, int tries = 50) {
  QTimer::singleShot(10, [act, tries] {
    auto* list = dynamic_cast<F1*>(QApplication::activeModalWidget());
    if (!list) {
      if (tries > 0) WhenStationListOpens(act, tries - 1);
      return;
    }
    const auto close = qScopeGuard([list] { list->reject(); });
    ASSERT_TRUE(test::Activate(*list));
    act(*list);
  });
}

struct LoadedWindow {
  // prepare, when given, readies the program folder before the window loads.
  explicit LoadedWindow(const std::function<void(const std::filesystem::path&)>& prepare = {}) {
    state.AppDir = dir.path();
    state.VersionText = "2.1";
    if (prepare) prepare(dir.path());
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

  // Station 1 of `stations` holds readings 1..n on the days and with the
  // settlements (m) and remarks given (element 0 unused; no remarks: none),
  // with SW 0; it is shown, the window active and its table in front of the
  // user.
  void ShowStation1(std::vector<Date> days, std::vector<double> settlements, int stations = 1,
                    std::vector<std::string> notes = {}) {
    session.data.StationCount = static_cast<std::int16_t>(stations);
    StationRec& s = session.data.Station[1];
    s.Count = static_cast<std::int16_t>(days.size() - 1);
    s.ObsDate = std::move(days);
    s.ObsSettle = std::move(settlements);
    s.ObsNote = notes.empty() ? std::vector<std::string>(s.ObsDate.size()) : std::move(notes);
    s.ObsSW.assign(s.ObsDate.size(), 0);
    form.EnableStationButtons();
    EXPECT_TRUE(test::Activate(form));
    QTest::mouseClick(form.Opt_p[0], Qt::LeftButton);
    test::SettleEvents();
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
