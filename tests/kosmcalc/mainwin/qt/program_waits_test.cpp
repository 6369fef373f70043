// The waits of the real window for the programs it starts, with stand-ins
// in the program folder that run until the test tells them to end: while
// the engine or the DXF pre-converter runs, the window takes no command
// (the toolbar's Open and the file menu's DXF import, clicked as a user
// clicks them, do nothing) and shows that it waits (the busy pointer, a
// text in status panel 1); afterwards it is as before, with the program's
// results.
#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/line_file.h"
#include "kosmcalc/mainwin/calc_run.h"
#include "kosmcalc/mainwin/file_commands.h"
#include "platform/file_dialog.h"
#include "tests/kosmcalc/mainwin/qt/form1_fixture.h"
#include "tests/kosmcalc/model/custom_dxf_text.h"
#include "tests/kosmcalc/model/small_project.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// What the window showed while the program ran.
struct Seen {
  bool enabled = true;
  std::optional<Qt::CursorShape> pointer;  // the application's busy pointer, if any
  std::string status;                      // panel 1
  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
  return out << (s.enabled ? "enabled" : "disabled") << " pointer "
             << (s.pointer ? static_cast<int>(*s.pointer) : -1) << " [" << s.status << "]";
}

class ProgramWaitsTest : public test::Form1Test {
 protected:
  ProgramWaitsTest() : test::Form1Test(true) {
    form->Show();
    QApplication::processEvents();
  }

  // Replaces the program in the program folder by a stand-in that notes
  // each start in "<program>.runs", says it runs by leaving "started",
  // waits for "end" (3 s at most) and then leaves the outputs.
  void StandIn(const std::string& program, const std::map<std::string, std::string>& outputs) {
    const fs::path path = folder.path() / program;
    fs::create_directory(folder.path() / (program + ".out"));
    for (const auto& [name, bytes] : outputs) {
      ASSERT_TRUE(common::WriteFileBytes(folder.path() / (program + ".out") / name, bytes));
    }
    fs::remove(path);
    ASSERT_TRUE(common::WriteFileBytes(
        path,
        "#!/bin/sh\n"
        "echo run >> \"$0.runs\"\n"
        ": > started\n"
        "i=0\n"
        "while [ ! -e end ] && [ $i -lt 300 ]; do sleep 0.01; i=$((i + 1)); done\n"
        "cp \"$0.out\"/* .\n"));
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
  }
  int Runs(const std::string& program) const {
    return static_cast<int>(
        common::ReadLines(folder.path() / (program + ".runs")).value_or(Lines{}).size());
  }

  // Once a stand-in has started: notes what the window shows, runs act,
  // then tells the stand-in to end.
  void WhileTheProgramRuns(std::function<void()> act) {
    watch_.setInterval(10);
    QObject::connect(&watch_, &QTimer::timeout, [this, act] {
      if (!fs::exists(folder.path() / "started")) return;
      watch_.stop();
      seen = Now();
      status_darkest = DarkestStatusPixel();
      act();
      common::WriteFileBytes(folder.path() / "end", "");
    });
    watch_.start();
  }
  Seen Now() const {
    const QCursor* busy = QGuiApplication::overrideCursor();
    return {form->isEnabled(), busy ? std::optional(busy->shape()) : std::nullopt,
            form->PanelText(1)};
  }

  // The lightness (0..255) of the darkest pixel of the status bar as shown:
  // black text stays dark, greyed text does not.
  int DarkestStatusPixel() const {
    const QImage shown = form->stv_gm->grab().toImage();
    int darkest = 255;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x)
        darkest = std::min(darkest, shown.pixelColor(x, y).lightness());
    }
    return darkest;
  }

  // A menu item chosen as a user does: the menu's title in the menu bar
  // clicked, then the item in the menu when it opened.
  void ClickMenuItem(QMenu* menu, QAction* item) {
    QMenuBar* bar = form->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QApplication::processEvents();
    if (!menu->isVisible()) return;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QApplication::processEvents();
  }
  void ClickDxfImport() { ClickMenuItem(form->mnu_file, form->dxf_open); }

  // The file dialogs shown, by filter; they choose a DXF drawing or
  // project_file.
  Lines dialogs;
  fs::path project_file = CopyFixture("project_v6.KSM");  // four points and lines
  platform::ScopedFileDialogAnswerer answer{
      [this](const platform::FileDialogRequest& request) -> std::optional<std::string> {
        dialogs.push_back(request.filter);
        if (request.filter == kosmcalc::mainwin::kDxfFilter) return "/drawings/a.dxf";
        return project_file.string();
      }};
  Seen seen;
  int status_darkest = 255;

 private:
  QTimer watch_;
};

// During the conversion neither Open nor a second import starts: the
// drawing comes into the untitled project it was imported into, alone.
TEST_F(ProgramWaitsTest, ConverterWaitTakesNoOtherCommand) {
  StandIn("DXF_FIXUP", {{"custom.dxf", test::EntitiesFile("0 LINE 10 0 20 1 11 10 21 1 "
                                                          "0 LINE 10 10 20 1 11 10 21 -4")}});
  WhileTheProgramRuns([&] {
    ClickToolbarButton(2);  // 開く
    ClickDxfImport();
  });

  ClickDxfImport();

  EXPECT_EQ(seen, (Seen{false, Qt::WaitCursor, kosmcalc::mainwin::kDxfWaitText}));
  EXPECT_LT(status_darkest, 80);
  EXPECT_EQ(dialogs, Lines{kosmcalc::mainwin::kDxfFilter});
  EXPECT_EQ(Runs("DXF_FIXUP"), 1);
  EXPECT_EQ(project.Counts.PointCount, 3);
  EXPECT_EQ(project.Counts.LineCount, 2);
  EXPECT_TRUE(form->windowTitle().endsWith(QString::fromUtf8("無題")));
  EXPECT_EQ(Now(), (Seen{true, std::nullopt, ""}));
}

// The calculation shows that it waits for the engine, takes no other
// command meanwhile, and reads the results when the engine has ended.
TEST_F(ProgramWaitsTest, EngineWaitShowsItWaitsAndTakesNoOtherCommand) {
  std::string rows;
  for (int i = 0; i < 1000; ++i) rows += std::to_string(i * 0.04) + ",0.000000,1.000000\r\n";
  StandIn("SETLENG",
          {{"tnk.csv", rows}, {"tnk1.csv", "20,0,1\r\n10.5,0,1\r\n"}, {"CHK_LIST.TMP", "x\r\n"}});
  std::int16_t failed = 0;
  kosmcalc::model::WriteProjectFile(*test::SmallProject(), folder.path(),
                                    (folder.path() / "small").string(), 0, failed, messages);
  ASSERT_EQ(failed, 0);
  project_file = folder.path() / "small.KSM";
  ClickToolbarButton(2);  // 開く
  ASSERT_EQ(project.Counts.PointCount, test::SmallProject()->Counts.PointCount);
  project_file = folder.path() / "project_v6.KSM";
  dialogs.clear();
  WhileTheProgramRuns([&] {
    ClickToolbarButton(2);  // 開く
    ClickDxfImport();
    ClickToolbarButton(5);  // 計算
  });

  ClickToolbarButton(5);

  EXPECT_EQ(seen, (Seen{false, Qt::WaitCursor, kosmcalc::mainwin::kCalcWaitText}));
  EXPECT_LT(status_darkest, 80);  // the text, not greyed out
  EXPECT_EQ(dialogs, Lines{});
  EXPECT_EQ(Runs("SETLENG"), 1);
  EXPECT_EQ(project.Counts.PointCount, test::SmallProject()->Counts.PointCount);
  EXPECT_DOUBLE_EQ(project.ProfileResult[10].Settlement, 1.0);
  EXPECT_DOUBLE_EQ(project.PositionResult[1].X, 10.5);
  EXPECT_EQ(messages.lines, Lines{});
  EXPECT_EQ(Now(), (Seen{true, std::nullopt, ""}));
}

}  // namespace
