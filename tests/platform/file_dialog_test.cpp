/*
 * Tests how platform::FileDialog turns pipe-separated filters into Qt name filters, passes filter,
 * flags and file name to whatever answers it, keeps the chosen path only on OK, and picks its
 * start folder. Most tests answer through ScopedFileDialogAnswerer without showing a window. The
 * last shows the real QFileDialog and works it from a timer, because the modal call blocks until
 * the dialog closes.
 */
#include "platform/file_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <fstream>

#include "tests/support/qt_app.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::FileDialog;
using platform::FileDialogRequest;

constexpr const char* kBrlFilter = "ﾃﾞｰﾀ ﾌｧｲﾙ (*.brl)|*.brl";

// Each extension becomes one bracketed pair per letter, so the pattern for .brl matches either
// case; the pattern *.* is shown as a bare *.
TEST(QtNameFiltersTest, PairsBecomeQtFiltersMatchingAnyCase) {
  EXPECT_EQ(platform::QtNameFilters(kBrlFilter),
            QStringList{QStringLiteral("ﾃﾞｰﾀ ﾌｧｲﾙ (*.brl) (*.[bB][rR][lL])")});
  EXPECT_EQ(platform::QtNameFilters("DXF (*.dxf)|*.dxf;*.DXF|全て (*.*)|*.*"),
            (QStringList{QStringLiteral("DXF (*.dxf) (*.[dD][xX][fF] *.[dD][xX][fF])"),
                         QStringLiteral("全て (*.*) (*)")}));
  EXPECT_TRUE(platform::QtNameFilters("").isEmpty());
}

TEST(QtNameFiltersTest, ThePatternsMatchUpperAndLowerCaseNames) {
  test::QtApp();
  test::TempFolder temp;
  for (const char* name : {"a.brl", "B.BRL", "c.txt"}) std::ofstream(temp.path() / name) << "x";
  const QString filter = platform::QtNameFilters(kBrlFilter).front();
  // The patterns are the space-separated text inside the last parentheses; the length size minus
  // open minus two drops both the opening and the closing parenthesis.
  const qsizetype open = filter.lastIndexOf(QChar('('));
  const QStringList patterns = filter.mid(open + 1, filter.size() - open - 2).split(QChar(' '));
  QStringList matched =
      QDir(QString::fromStdString(temp.path().string())).entryList(patterns, QDir::Files);
  matched.sort();
  EXPECT_EQ(matched, (QStringList{"B.BRL", "a.brl"}));
}

TEST(FileDialogTest, AnAnsweredDialogKeepsTheChosenPath) {
  std::vector<FileDialogRequest> asked;
  std::optional<std::string> answer = "/data/現場A.brl";
  platform::ScopedFileDialogAnswerer answerer([&](const FileDialogRequest& r) {
    asked.push_back(r);
    return answer;
  });
  FileDialog dialog;
  dialog.SetFilter(kBrlFilter);
  dialog.SetFlags(4108);
  dialog.SetFileName("無題");
  EXPECT_EQ(dialog.FileTitle(), "無題");
  EXPECT_EQ(dialog.ShowSave(), answer);
  EXPECT_EQ(dialog.FileName(), "/data/現場A.brl");
  EXPECT_EQ(dialog.FileTitle(), "現場A.brl");

  answer.reset();  // Cancel
  EXPECT_EQ(dialog.ShowOpen(), std::nullopt);
  // Cancel leaves the path chosen by the earlier save in place.
  EXPECT_EQ(dialog.FileName(), "/data/現場A.brl");

  ASSERT_EQ(asked.size(), 2u);
  EXPECT_TRUE(asked[0].save);
  EXPECT_EQ(asked[0].file_name, "無題");
  EXPECT_EQ(asked[0].flags, 4108);
  EXPECT_EQ(asked[0].filter, kBrlFilter);
  EXPECT_FALSE(asked[1].save);
}

// An untitled project's dialog starts where the user last worked, not in
// the program folder.
TEST(FileDialogTest, StartsInTheFolderOfTheLastProject) {
  std::vector<std::string> folders;
  platform::ScopedFileDialogAnswerer answerer([&](const FileDialogRequest& r) {
    folders.push_back(r.folder);
    return std::optional<std::string>("/site/b/new.ksm");
  });
  FileDialog dialog;
  dialog.SetFileName("無題");
  // With no earlier path, an untitled name starts in the current directory.
  EXPECT_EQ(dialog.StartFolder(), QDir::currentPath().toStdString());
  dialog.SetFileName("/site/a/old.ksm");  // a project opened
  EXPECT_EQ(dialog.StartFolder(), "/site/a");
  dialog.SetFileName("無題");  // then New
  EXPECT_EQ(dialog.StartFolder(), "/site/a");
  dialog.ShowSave();
  dialog.SetFileName("無題");
  dialog.ShowOpen();
  // The second dialog starts in /site/b because the save chose /site/b/new.ksm, even though the
  // name was set back to 無題 afterwards.
  EXPECT_EQ(folders, (std::vector<std::string>{"/site/a", "/site/b"}));
}

// Acts on the file dialog once it is shown.
void WhenShown(std::function<void(QFileDialog&)> act) {
  // The timer polls every 5 ms until the modal QFileDialog appears, then stops and deletes itself
  // before acting, so act runs once.
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      act(*dialog);
    }
  });
  timer->start();
}

TEST(FileDialogTest, TheFlagsAskForExistingFilesOnOpenAndNoOverwritePromptOnSave) {
  test::QtApp();
  test::TempFolder temp;
  const std::string existing = (temp.path() / "A.BRL").string();
  std::ofstream(existing) << "x";
  FileDialog dialog;
  dialog.SetFilter(kBrlFilter);
  dialog.SetFlags(4108);
  dialog.SetFileName((temp.path() / "無題").string());

  WhenShown([&](QFileDialog& shown) {
    EXPECT_EQ(shown.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(shown.fileMode(), QFileDialog::ExistingFile);
    // The open dialog starts in the folder of the file name that was set.
    EXPECT_EQ(shown.directory().absolutePath().toStdString(), temp.path().string());
    shown.reject();
  });
  EXPECT_EQ(dialog.ShowOpen(), std::nullopt);
  EXPECT_EQ(dialog.FileTitle(), "無題");

  WhenShown([&](QFileDialog& shown) {
    EXPECT_EQ(shown.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_TRUE(shown.testOption(QFileDialog::DontConfirmOverwrite));
    shown.selectFile(QString::fromStdString(existing));
    // With DontConfirmOverwrite set, accepting the existing file returns at once, with no prompt
    // left open to block the test.
    QMetaObject::invokeMethod(&shown, "accept");
  });
  EXPECT_EQ(dialog.ShowSave(), existing);
  EXPECT_EQ(dialog.FileName(), existing);
}

}  // namespace
