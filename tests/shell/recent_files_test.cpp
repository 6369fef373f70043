/*
 * Tests RecentFiles, which keeps recently opened files under the Recent Files section of a
 * program's settings name and mirrors them in a file menu. The store is an in-memory settings
 * store that also logs each save. The menu is a fake that records the captions and visibility it
 * is given, with index 0 holding the separator and indices 1 to 5 the file items. UpdateFileMenu
 * records an opened file, and GetRecentFiles reloads the menu from the store. OnRecentFilesList
 * searches the menu's captions, and WriteRecentFiles shifts the stored keys down to make room for
 * a new first entry.
 */
#include "shell/recent_files.h"

#include <gtest/gtest.h>

#include "tests/support/memory_settings_store.h"
#include "tests/support/recording_shell_ports.h"

namespace {

using Files = std::vector<std::string>;

class RecentFilesTest : public testing::Test {
 protected:
  void Open(const std::string& path) { recent.UpdateFileMenu(path); }
  Files Stored() const { return settings.Values("Kosm_SUB", "Recent Files"); }
  // The stored list by key, RecentFile1 first, empty where a key is missing.
  Files ByKey() {
    Files files;
    // Four keys are read because four entries are kept.
    for (int i = 1; i <= 4; ++i) {
      files.push_back(
          settings.GetSetting("Kosm_SUB", "Recent Files", "RecentFile" + std::to_string(i), ""));
    }
    return files;
  }

  test::MemorySettingsStore settings;
  test::FakeRecentFileMenu menu;
  // Built last, over the store and menu declared before it.
  shell::RecentFiles recent{settings, "Kosm_SUB", menu};
};

// Five opens keep four entries: the oldest, A, falls off and E is first.
TEST_F(RecentFilesTest, FiveFilesInTurnKeepTheLastFourNewestFirst) {
  for (const char* path : {"/p/A.ksm", "/p/B.ksm", "/p/C.ksm", "/p/D.ksm", "/p/E.ksm"}) Open(path);
  EXPECT_EQ(ByKey(), (Files{"/p/E.ksm", "/p/D.ksm", "/p/C.ksm", "/p/B.ksm"}));
  EXPECT_EQ(menu.Shown(), (Files{"/p/E.ksm", "/p/D.ksm", "/p/C.ksm", "/p/B.ksm"}));
  EXPECT_TRUE(menu.visible[0]);
  // Item 5 stays hidden because only four files are kept.
  EXPECT_FALSE(menu.visible[5]);
}

TEST_F(RecentFilesTest, ReopeningAnEntryMovesItToTheTop) {
  for (const char* path : {"/p/A.ksm", "/p/B.ksm", "/p/C.ksm", "/p/D.ksm", "/p/E.ksm"}) Open(path);
  // C moves from third to first and the entries that were above it each move down one; opening the
  // top entry again changes nothing.
  Open("/p/C.ksm");
  EXPECT_EQ(ByKey(), (Files{"/p/C.ksm", "/p/E.ksm", "/p/D.ksm", "/p/B.ksm"}));
  EXPECT_EQ(menu.Shown(), ByKey());

  Open("/p/C.ksm");
  EXPECT_EQ(ByKey(), (Files{"/p/C.ksm", "/p/E.ksm", "/p/D.ksm", "/p/B.ksm"}));

  Open("/p/B.ksm");  // the bottom entry
  EXPECT_EQ(ByKey(), (Files{"/p/B.ksm", "/p/C.ksm", "/p/E.ksm", "/p/D.ksm"}));
}

// A project saved as "new1.ksm" is written as "new1.KSM" and may be opened
// under either name: one file, one entry, shown as last opened.
TEST_F(RecentFilesTest, FileNamesCompareWithoutCaseAndFoldersWithCase) {
  Open("/p/new1.ksm");
  Open("/p/B.ksm");
  Open("/p/NEW1.KSM");
  // The later spelling replaces the earlier entry at the top, and keys that were never written
  // read as empty.
  EXPECT_EQ(ByKey(), (Files{"/p/NEW1.KSM", "/p/B.ksm", "", ""}));
  EXPECT_EQ(menu.Shown(), (Files{"/p/NEW1.KSM", "/p/B.ksm"}));

  Open("/P/new1.ksm");  // another folder
  EXPECT_EQ(ByKey(), (Files{"/P/new1.ksm", "/p/NEW1.KSM", "/p/B.ksm", ""}));
}

TEST_F(RecentFilesTest, MostRecentIsTheFirstEntry) {
  // Empty before any file is opened.
  EXPECT_EQ(recent.MostRecent(), "");
  Open("/p/A.ksm");
  Open("/p/B.ksm");
  EXPECT_EQ(recent.MostRecent(), "/p/B.ksm");
}

TEST_F(RecentFilesTest, EmptyStoreShowsNothing) {
  // With nothing stored, every item stays hidden and item 1 keeps its default caption.
  recent.GetRecentFiles();
  for (bool v : menu.visible) EXPECT_FALSE(v);
  EXPECT_EQ(menu.captions[1], "RecentFile1");
}

TEST_F(RecentFilesTest, NothingIsShownWhileTheFirstEntryIsEmpty) {
  // An empty first key hides every item even though a later key is filled.
  settings.Put("Kosm_SUB", "Recent Files", "RecentFile1", "");
  settings.Put("Kosm_SUB", "Recent Files", "RecentFile2", "/p/B.ksm");
  recent.GetRecentFiles();
  for (bool v : menu.visible) EXPECT_FALSE(v);
}

TEST_F(RecentFilesTest, MenuFollowsTheStoresOrder) {
  // Keys are put second key first, and the menu shows them in that stored order, not by key
  // number.
  settings.Put("Kosm_SUB", "Recent Files", "RecentFile2", "/p/B.ksm");
  settings.Put("Kosm_SUB", "Recent Files", "RecentFile1", "/p/A.ksm");
  recent.GetRecentFiles();
  EXPECT_EQ(menu.Shown(), (Files{"/p/B.ksm", "/p/A.ksm"}));
}

TEST_F(RecentFilesTest, ItemsAreNeverHiddenAgain) {
  for (const char* path : {"/p/A.ksm", "/p/B.ksm"}) Open(path);
  recent.GetRecentFiles();
  // Blanking key 2 after it was shown leaves item 2 visible with an empty caption.
  settings.Put("Kosm_SUB", "Recent Files", "RecentFile2", "");
  recent.GetRecentFiles();
  EXPECT_TRUE(menu.visible[2]);
  EXPECT_EQ(menu.captions[2], "");
}

TEST_F(RecentFilesTest, EntriesBeyondTheFifthItemAreLeftOut) {
  // Seven keys are stored but the menu has five file items, so keys 6 and 7 are not shown.
  for (int i = 1; i <= 7; ++i) {
    settings.Put("Kosm_SUB", "Recent Files", "RecentFile" + std::to_string(i),
                 "/p/" + std::to_string(i) + ".ksm");
  }
  recent.GetRecentFiles();
  EXPECT_EQ(menu.Shown(), (Files{"/p/1.ksm", "/p/2.ksm", "/p/3.ksm", "/p/4.ksm", "/p/5.ksm"}));
}

TEST_F(RecentFilesTest, OnRecentFilesListLooksAtItemsOneToFour) {
  // Only items 1 to 4 are searched: item 0 is the separator and item 5 is outside the search, so E
  // and the hyphen are not found.
  menu.captions = {"-", "/p/A.ksm", "/p/B.ksm", "/p/C.ksm", "/p/D.ksm", "/p/E.ksm"};
  struct Case {
    const char* file;
    bool found;
    std::int16_t npos;
  };
  // A match sets npos to the item's index; a miss leaves it at 4, the last item searched.
  const Case cases[] = {
      {"/p/A.ksm", true, 1}, {"/p/D.ksm", true, 4},  {"/p/E.ksm", false, 4},
      {"-", false, 4},       {"/p/X.ksm", false, 4},
  };
  for (const Case& c : cases) {
    // Starts at an unused value, so each case shows that npos is written.
    std::int16_t npos = -7;
    EXPECT_EQ(recent.OnRecentFilesList(c.file, npos), c.found) << c.file;
    EXPECT_EQ(npos, c.npos) << c.file;
  }
}

TEST_F(RecentFilesTest, WriteRecentFilesLeavesEmptyEntriesWhereTheyAre) {
  settings.Put("Kosm_SUB", "Recent Files", "RecentFile1", "/p/A.ksm");
  settings.Put("Kosm_SUB", "Recent Files", "RecentFile3", "/p/C.ksm");
  // Saves run from the bottom up: key 4 takes C from key 3, key 3 is left alone because key 2 is
  // empty, key 2 takes A and key 1 gets the new file, so C ends up in both keys 3 and 4.
  recent.WriteRecentFiles("/p/N.ksm", 4);
  EXPECT_EQ(ByKey(), (Files{"/p/N.ksm", "/p/A.ksm", "/p/C.ksm", "/p/C.ksm"}));
  EXPECT_EQ(settings.lines, (Files{
                                "save Kosm_SUB [Recent Files] RecentFile4=/p/C.ksm",
                                "save Kosm_SUB [Recent Files] RecentFile2=/p/A.ksm",
                                "save Kosm_SUB [Recent Files] RecentFile1=/p/N.ksm",
                            }));
}

TEST_F(RecentFilesTest, ListLivesUnderTheProgramsOwnName) {
  test::FakeRecentFileMenu other_menu;
  // A second list under Brel_SUB in the same store stays apart from the Kosm_SUB list.
  shell::RecentFiles other{settings, "Brel_SUB", other_menu};
  other.UpdateFileMenu("/p/x.brl");
  Open("/p/A.ksm");
  EXPECT_EQ(settings.Values("Brel_SUB", "Recent Files"), Files{"/p/x.brl"});
  EXPECT_EQ(menu.Shown(), Files{"/p/A.ksm"});
}

}  // namespace
