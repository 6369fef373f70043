#include "shell/qt/program_setup.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "shell/qt/program_icon.h"

namespace shell::qt {

void SetUpProgram(QApplication& app, const ShellProfile& profile) {
  QApplication::setWindowIcon(ProgramIcon(profile));
  // Sizes, dates and file types in the file dialogs as a Japanese desktop
  // shows them. The programs' own numbers and dates are formatted without
  // QLocale and do not change.
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  LoadJapaneseQtTexts(app);
}

bool LoadJapaneseQtTexts(QCoreApplication& app) {
  // The translator lives as long as the application.
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_ja"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace shell::qt
