#pragma once
// The settlement program's main window for tests: the real Form1 offscreen
// in a program folder of its own (with the default sand curves), scripted
// message boxes and programs (or, for a fixture that asks for it, the real
// engine started in the program folder), and helpers that click and move
// the mouse on the picture at section coordinates.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolBar>
#include <filesystem>
#include <memory>
#include <string>

#include "kosmcalc/mainwin/qt/form1.h"
#include "kosmcalc/model/project_file.h"
#include "platform/event_process_port.h"
#include "platform/screen_twips.h"
#include "tests/support/memory_settings_store.h"
#include "tests/support/qt_app.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/scripted_process.h"
#include "tests/support/temp_folder.h"

namespace test {

struct NoDocuments : shell::DocumentOpenPort {
  bool Open(const std::string&) override { return false; }
};

struct CountingSplash : shell::SplashPort {
  int closes = 0;
  void Show() override {}
  void Close() override { ++closes; }
};

class Form1Test : public ::testing::Test {
 protected:
  Form1Test() : Form1Test(false) {}
  // real_engine: programs really start (the engine copied into the program
  // folder), their window events handled while they run.
  explicit Form1Test(bool real_engine) {
    QtApp();
    namespace fs = std::filesystem;
    fs::copy_file(fs::path(SUITE_PROGRAM_DIR) / "BKHough1.CSV", folder.path() / "BKHough1.CSV");
    if (real_engine)
      fs::copy_file(fs::path(SUITE_PROGRAM_DIR) / "SETLENG", folder.path() / "SETLENG");
    state.AppDir = folder.path();
    state.VersionText = "2.0";
    fs::current_path(folder.path());
    ports::ProcessPort& programs = real_engine ? static_cast<ports::ProcessPort&>(engine) : process;
    form = std::make_unique<kosmcalc::mainwin::qt::Form1>(kosmcalc::mainwin::qt::Form1Context{
        project, files, view, picks, state, settings, messages, programs, documents, splash});
  }
  ~Form1Test() override {
    form->SetAutoSw(-1);
    form->close();
  }

  // Copies a project file of the fixtures into the program folder and
  // returns its path there.
  std::filesystem::path CopyFixture(const char* name) {
    const auto path = folder.path() / name;
    std::filesystem::copy_file(std::filesystem::path(SUITE_FIXTURES) / "kosmcalc" / name, path);
    return path;
  }

  // Reads a project file of the fixtures and fits the view to it.
  void OpenFixture(const char* name) {
    const std::string base = CopyFixture(name).replace_extension().string();
    ASSERT_TRUE(kosmcalc::model::ReadProjectFile(project, files, base, messages));
    form->frame().ZoomAll();
  }

  // The pixel of the picture where the section point (x, y) is drawn.
  QPoint PixelOf(double x, double y) const {
    return QPoint(
        static_cast<int>(kosmcalc::model::ToPictureX(view, x) / platform::TwipsPerPixelX()),
        static_cast<int>(kosmcalc::model::ToPictureY(view, y) / platform::TwipsPerPixelY()));
  }
  void ClickAt(double x, double y, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(form->pic_gm, button, {}, PixelOf(x, y));
  }
  void MoveTo(double x, double y) { QTest::mouseMove(form->pic_gm, PixelOf(x, y)); }
  // A click on Toolbar1 button index (1..12).
  void ClickToolbarButton(int index) {
    QWidget* button = form->Toolbar1->widgetForAction(form->toolbar_buttons[index]);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // Pixels of the picture's image that are not the black background.
  int LitPixels() const {
    const QImage& picture = form->pic_gm->image();
    int lit = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) lit += picture.pixel(x, y) != qRgb(0, 0, 0);
    }
    return lit;
  }

  TempFolder folder;
  kosmcalc::model::Project project;
  kosmcalc::model::ProgramFiles files;
  kosmcalc::model::ViewState view;
  kosmcalc::model::PickState picks;
  shell::ShellState state;
  MemorySettingsStore settings;
  ScriptedMessageBox messages;
  ScriptedProcess process;
  platform::EventProcessPort engine;
  NoDocuments documents;
  CountingSplash splash;
  std::unique_ptr<kosmcalc::mainwin::qt::Form1> form;
};

}  // namespace test
