/*
 * Checks that OpenWithAssociatedProgram hands both a relative file name and a web address to the
 * desktop's URL handlers. It returns false for a file that does not exist. UrlCatcher stands in
 * for the file and https handlers and records each URL it receives.
 */
#include "platform/open_document.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <fstream>

#include "tests/support/qt_app.h"
#include "tests/support/temp_folder.h"

namespace {

// Stands in for the desktop: takes the addresses handed over.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  std::vector<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened.push_back(url); }
};

TEST(OpenDocumentTest, FilesAndWebAddressesGoToTheDesktop) {
  test::QtApp();
  test::TempFolder temp;
  std::ofstream(temp.path() / "操作説明.pdf") << "%PDF";
  const QString before = QDir::currentPath();
  // The manual is named relative to the working directory, so the temporary folder is made current
  // and the previous one restored afterwards.
  QDir::setCurrent(QString::fromStdString(temp.path().string()));

  UrlCatcher catcher;
  // Qt calls the handler's method by this name, so Open must stay a slot.
  QDesktopServices::setUrlHandler("file", &catcher, "Open");
  QDesktopServices::setUrlHandler("https", &catcher, "Open");
  EXPECT_TRUE(platform::OpenWithAssociatedProgram("操作説明.pdf"));
  EXPECT_TRUE(platform::OpenWithAssociatedProgram("https://example.com/faq"));
  // A missing manual is reported, and nothing is started for it.
  EXPECT_FALSE(platform::OpenWithAssociatedProgram("無い.pdf"));
  QDesktopServices::unsetUrlHandler("file");
  QDesktopServices::unsetUrlHandler("https");
  QDir::setCurrent(before);

  ASSERT_EQ(catcher.opened.size(), 2u);
  // The relative name arrives as an absolute path inside the folder made current.
  EXPECT_EQ(catcher.opened[0].toLocalFile().toStdString(),
            (temp.path() / "操作説明.pdf").string());
  EXPECT_EQ(catcher.opened[1], QUrl("https://example.com/faq"));
}

}  // namespace

#include "open_document_test.moc"
