/*
 * Tests the shell's Qt forms and menus: the splash and version forms, the program icons, the
 * Japanese Qt translations, the help menu and the recent-file items of the file menu. They run
 * under the one QApplication that QtEnvironment creates, and ShellFixture supplies recording ports
 * that append lines to log. ShellFormsTest gives each form a ShellState with the fixture's program
 * folder and a fixed version text. HelpMenuTest adds a ShellCommands object built over those ports
 * and a menu bar that carries the help menu. Most tests trigger actions or send events directly
 * and then check widget texts, visibility and the log.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "shell/qt/about_form.h"
#include "shell/qt/help_menu.h"
#include "shell/qt/program_icon.h"
#include "shell/qt/program_setup.h"
#include "shell/qt/recent_file_menu.h"
#include "shell/qt/splash_form.h"
#include "shell/recent_files.h"
#include "shell/shell_texts.h"
#include "tests/shell/qt/qt_app.h"
#include "tests/support/shell_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class ShellFormsTest : public test::ShellFixture {
 protected:
  ShellFormsTest() {
    // The forms and commands look for their files in the fixture's folder.
    state.AppDir = AppDir();
    state.VersionText = "1.2.3";
  }
  shell::ShellState state;
};

TEST_F(ShellFormsTest, SplashShowsTitleAndVersion) {
  shell::qt::frmSplash splash(shell::kKosmcalcProfile, state);
  splash.Show();
  EXPECT_TRUE(splash.isVisible());
  EXPECT_EQ(splash.size(), QSize(320, 200));
  EXPECT_EQ(splash.lblProductName->text(), "Kosmara");
  // The label is the fixed prefix followed by the state's version text.
  EXPECT_EQ(splash.lblVersion->text(), "ﾊﾞｰｼﾞｮﾝ 1.2.3");
  splash.Close();
  EXPECT_FALSE(splash.isVisible());
}

// The version is changed after construction and before Show, so the label must be filled when
// shown, not when built.
TEST_F(ShellFormsTest, SplashReadsTheVersionWhenShown) {
  shell::qt::frmSplash splash(shell::kBrelpredProfile, state);
  state.VersionText = "2.0";
  splash.Show();
  EXPECT_EQ(splash.lblProductName->text(), "Brelvista");
  EXPECT_EQ(splash.lblVersion->text(), "ﾊﾞｰｼﾞｮﾝ 2.0");
}

TEST_F(ShellFormsTest, AnyKeyClosesTheSplash) {
  shell::qt::frmSplash splash(shell::kKosmcalcProfile, state);
  splash.Show();
  // A plain letter with no modifiers is enough; the event is sent straight to the splash, so
  // neither focus nor an event loop is needed.
  QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QCoreApplication::sendEvent(&splash, &key);
  EXPECT_FALSE(splash.isVisible());
}

TEST_F(ShellFormsTest, AboutBoxCaptionAndLabels) {
  QWidget owner;
  // An empty icon is passed; owner becomes the dialog's parent, which is checked along with
  // modality.
  shell::qt::frmAbout about(shell::kBrelpredProfile, state, QIcon(), &owner);
  EXPECT_EQ(about.windowTitle(), "Brelvistaのﾊﾞｰｼﾞｮﾝ情報");
  EXPECT_EQ(about.lblTitle->text(), "Brelvista");
  EXPECT_EQ(about.lblVersion->text(), "ﾊﾞｰｼﾞｮﾝ 1.2.3");
  EXPECT_EQ(about.cmdOK->text(), "OK");
  EXPECT_EQ(about.parentWidget(), &owner);
  EXPECT_TRUE(about.isModal());
}

TEST_F(ShellFormsTest, AboutBoxClosesOnOk) {
  QWidget owner;
  shell::qt::AboutBox box(shell::kKosmcalcProfile, state, QIcon(), &owner);
  bool seen = false;
  // The zero-delay timer fires inside the modal loop that ShowModal starts, finds the form among
  // owner's children, checks that it is shown with the right caption and clicks OK to end that
  // loop.
  QTimer::singleShot(0, [&] {
    auto* about = owner.findChild<shell::qt::frmAbout*>();
    ASSERT_NE(about, nullptr);
    seen = about->isVisible() && about->windowTitle() == "Kosmaraのﾊﾞｰｼﾞｮﾝ情報";
    about->cmdOK->click();
  });
  box.ShowModal();  // returns once OK has closed it
  // Set only inside the timer callback, so it proves the form was found while visible.
  EXPECT_TRUE(seen);
}

// Each program has an icon of its own, and its version box shows it.
TEST_F(ShellFormsTest, ProgramsHaveIconsOfTheirOwnThatTheVersionBoxShows) {
  // Both icons are rendered at 32 by 32 and compared as images, so the two programs' icons must
  // differ in their pixels.
  const QImage section = shell::qt::ProgramIcon(shell::kKosmcalcProfile).pixmap(32, 32).toImage();
  const QImage curve = shell::qt::ProgramIcon(shell::kBrelpredProfile).pixmap(32, 32).toImage();
  ASSERT_FALSE(section.isNull());
  ASSERT_FALSE(curve.isNull());
  EXPECT_NE(section, curve);
  EXPECT_EQ(section.size(), QSize(32, 32));

  // SetUpProgram must make the prediction icon the application's window icon.
  shell::qt::SetUpProgram(*qApp, shell::kBrelpredProfile);
  QWidget owner;
  shell::qt::frmAbout about(shell::kBrelpredProfile, state, QIcon(), &owner);
  // The about form's picture must equal the prediction icon even though an empty QIcon was passed
  // in; it is converted to the reference image's format before comparing.
  EXPECT_EQ(about.picIcon->pixmap().toImage().convertToFormat(curve.format()), curve);
  EXPECT_EQ(QApplication::windowIcon().pixmap(32, 32).toImage(), curve);
}

// Qt's own texts (file dialogs, standard buttons) in Japanese, from the
// translations the project's scripts install.
TEST_F(ShellFormsTest, QtTextsAreJapanese) {
  // Loading must succeed first; each pair below is a Qt context and an English source text, and it
  // counts as translated only if the result differs from that source.
  ASSERT_TRUE(shell::qt::LoadJapaneseQtTexts(*qApp));
  for (const auto& [context, text] :
       {std::pair{"QFileDialog", "Look in:"}, std::pair{"QFileDialog", "File &name:"},
        std::pair{"QPlatformTheme", "Cancel"}, std::pair{"QPlatformTheme", "&Yes"}}) {
    const QString translated = QCoreApplication::translate(context, text);
    EXPECT_NE(translated, QString::fromUtf8(text)) << context << " " << text;
  }
}

class HelpMenuTest : public ShellFormsTest {
 protected:
  HelpMenuTest() {
    // Unloading the main form runs the shell's Form_Unload, as the real main form does.
    main_form.on_unload = [this] { commands.Form_Unload(); };
  }

  shell::ShellCommands commands{
      shell::kKosmcalcProfile, state,
      shell::CommandPorts{settings, messages, process, documents, about_box, main_form, project}};
  QMenuBar bar;
  // Declared after commands and bar, so both exist when the help menu is added to the bar.
  shell::qt::HelpMenu menu = shell::qt::AddHelpMenu(bar, commands);
};

TEST_F(HelpMenuTest, ItemsInOrderWithTheirCaptions) {
  EXPECT_EQ(menu.mnu_hlp->title(), "ヘルプ");
  QStringList captions;
  for (QAction* action : menu.mnu_hlp->actions()) {
    captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
  }
  // A hyphen stands for each separator.
  EXPECT_EQ(captions, (QStringList{"操作説明書", "よくあるご質問(&Q)", "-", "ﾊﾞｰｼﾞｮﾝ情報(&A)", "-",
                                   "更新履歴の確認(&R)", "最新バージョンの確認(&U)",
                                   "起動時に最新バージョンをチェック(&V)"}));
  EXPECT_TRUE(menu.newver->isCheckable());
  // Adding the help menu puts exactly one menu on the bar.
  EXPECT_EQ(bar.actions().size(), 1);
}

// Each trigger adds its own log entries in order; update ends with the updater run, because the
// fixture's project compares as unchanged.
TEST_F(HelpMenuTest, ItemsRunTheirCommands) {
  state.FaqPageAddress = "https://faq.invalid/";
  menu.faq->trigger();
  menu.ver->trigger();
  menu.help->trigger();  // no manual in the folder
  menu.newver->trigger();
  menu.revrec->trigger();  // no information file: said so
  menu.update->trigger();
  EXPECT_EQ(log, (Lines{"open https://faq.invalid/", "about box",
                        "message warning ok default=0 [Kosmara] "
                        "操作説明書（操作説明.pdf）がインストールされていません。",
                        "newver checked",
                        "message warning ok default=0 [Kosmara] " +
                            std::string(shell::kNoUpdateHistoryEntryText),
                        "write snapshot EDT", "compare EDT ORG", "run Novabump"}));
  EXPECT_TRUE(state.VerCheckFlag);
  // One toggle from false leaves the flag and the check mark on.
  EXPECT_TRUE(menu.newver->isChecked());
}

TEST_F(HelpMenuTest, NewverCheckMarkFollowsTheFlag) {
  // Two toggles bring the flag, and the check mark with it, back to false.
  menu.newver->trigger();
  menu.newver->trigger();
  EXPECT_FALSE(state.VerCheckFlag);
  EXPECT_FALSE(menu.newver->isChecked());
}

TEST_F(HelpMenuTest, UpdaterExitCodeThreeUnloadsTheMainForm) {
  // Exit code 3 makes the shell set auto_sw to -1 and unload the main form, whose unload handler
  // saves the check flag.
  process.Script({3});
  menu.update->trigger();
  EXPECT_EQ(log.back(), "save Kosm_SUB [Settings] VerCheckFlag=False");
  EXPECT_EQ(main_form.auto_sw, -1);
}

TEST_F(ShellFormsTest, RecentFileItemsAtTheEndOfTheFileMenu) {
  QMenu file_menu;
  file_menu.addAction("上書き保存（&S）");
  std::vector<std::int16_t> clicked;
  // The items are appended to the menu as it stands, so they follow the save item and come before
  // the exit item added afterwards.
  shell::qt::RecentFileMenu items(file_menu, [&](std::int16_t i) { clicked.push_back(i); });
  file_menu.addAction("システムの終了");

  const QList<QAction*> actions = file_menu.actions();
  // The eight actions are save, a separator, five recent-file items and exit; the separator and
  // all five items start hidden.
  ASSERT_EQ(actions.size(), 8);
  EXPECT_TRUE(actions[1]->isSeparator());
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(actions[1 + i]->text(), QStringLiteral("RecentFile%1").arg(i));
  }
  for (int i = 0; i <= 5; ++i) EXPECT_FALSE(actions[1 + i]->isVisible()) << i;

  test::MemorySettingsStore store;
  shell::RecentFiles recent(store, "Kosm_SUB", items);
  recent.UpdateFileMenu("/データ/a.ksm");
  recent.UpdateFileMenu("/データ/b.ksm");
  // Item 0 is the separator, shown once a file is listed; the newest file takes item 1.
  EXPECT_TRUE(items.Item(0)->isVisible());
  EXPECT_EQ(items.Item(1)->text(), "/データ/b.ksm");
  EXPECT_EQ(items.Item(2)->text(), "/データ/a.ksm");
  EXPECT_TRUE(items.Item(2)->isVisible());
  EXPECT_FALSE(items.Item(3)->isVisible());

  // The caption reads back as set, so a reopened file is found in the menu.
  recent.UpdateFileMenu("/データ/a.ksm");
  // Reopening a moves it to the top without adding it twice.
  EXPECT_EQ(store.Values("Kosm_SUB", "Recent Files"), (Lines{"/データ/a.ksm", "/データ/b.ksm"}));

  // Triggering an item passes its index to the callback.
  items.Item(2)->trigger();
  EXPECT_EQ(clicked, std::vector<std::int16_t>{2});
}

// A menu takes "&" for the mark of an access key; a path shows each of its
// own, and its caption reads back as the path.
TEST_F(ShellFormsTest, RecentFileItemsShowEveryAmpersandOfThePath) {
  QMenu file_menu;
  // An empty callback is passed, since no item is triggered here.
  shell::qt::RecentFileMenu items(file_menu, {});
  test::MemorySettingsStore store;
  shell::RecentFiles recent(store, "Kosm_SUB", items);
  const std::string path = "/R&D 設計/r&&d.KSM";
  recent.UpdateFileMenu(path);
  // iconText strips access-key marks from the stored text, so a match with the path shows that
  // every ampersand was doubled when set.
  EXPECT_EQ(items.Item(1)->iconText().toStdString(), path);  // as the menu shows it
  EXPECT_EQ(items.Caption(1), path);
  recent.UpdateFileMenu("/b.KSM");
  recent.UpdateFileMenu(path);  // found in the menu, not added twice
  EXPECT_EQ(store.Values("Kosm_SUB", "Recent Files"), (Lines{path, "/b.KSM"}));
}

}  // namespace
