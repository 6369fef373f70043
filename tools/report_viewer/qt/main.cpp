// The report viewer: shows and prints the report data of the last run.
// The settlement and prediction programs start it in the program folder as
// "VIEWQEL2007 /PDTOPEN /KOSMCALC" or "... /BRELPRED" and wait until it
// ends; it reads the asking program's report files of the current folder,
// lays them out by the form templates of its own folder, shows them sheet by
// sheet and ends, with exit code 0, when its window is closed.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "common/app_dir.h"
#include "tools/report_viewer/form_library.h"
#include "tools/report_viewer/qt/viewer_window.h"
#include "tools/report_viewer/report_book.h"
#include "tools/report_viewer/report_shelf.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The print dialog and the standard buttons in Japanese, where Qt's
  // translations are installed.
  QTranslator qt_texts;
  if (qt_texts.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    app.installTranslator(&qt_texts);
  }
  // "/PDTOPEN" is the only way this viewer is started: the report data
  // always come from the current folder. The second switch names the asking
  // program; without it every report of the folder is shown.
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  const report_viewer::ReportOwner owner = report_viewer::OwnerOfArguments(arguments);
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::current_path(ec);
  if (ec) folder = ".";
  const std::filesystem::path own = common::ProgramFolder();
  report_viewer::qt::ViewerWindow window(report_viewer::ReportShelf::Open(folder, own, owner),
                                         report_viewer::FormLibrary(own));
  window.show();
  QTimer::singleShot(0, &window, [&window] { window.ShowStartupMessage(); });
  app.exec();
  return 0;
}
