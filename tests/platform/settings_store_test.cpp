/*
 * Tests SettingsStore, which keeps section, key and value strings in one file per application
 * under a settings folder. Each fixture store writes into a fresh temporary folder, so tests share
 * no state. The tests cover defaults for missing values, persistence across store objects, entry
 * order, case-insensitive names, deletion, round-tripping of awkward text, failure to write, and
 * the default folder taken from XDG_CONFIG_HOME or HOME.
 */
#include "platform/settings_store.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::SettingEntry;
using platform::SettingsStore;
using test::ScopedEnv;

// Joins key and value as "key=value", so order and contents compare as one vector.
std::vector<std::string> Keys(const std::vector<SettingEntry>& entries) {
  std::vector<std::string> keys;
  for (const SettingEntry& e : entries) keys.push_back(e.key + "=" + e.value);
  return keys;
}

class SettingsStoreTest : public ::testing::Test {
 protected:
  test::TempFolder temp;
  // The file lands at settings/Kosm_SUB.conf, as the second test checks.
  SettingsStore store{"Kosm_SUB", temp.path() / "settings"};
};

TEST_F(SettingsStoreTest, MissingValuesGiveTheirDefault) {
  EXPECT_EQ(store.Get("Settings", "VerCheckFlag", "False"), "False");
  // Without a default argument, a missing value reads as the empty string.
  EXPECT_EQ(store.Get("Settings", "VerCheckFlag"), "");
  EXPECT_TRUE(store.Entries("Recent Files").empty());
}

TEST_F(SettingsStoreTest, SavedValuesReadBackThroughAnotherStoreObject) {
  ASSERT_TRUE(store.Save("Settings", "VerCheckFlag", "True"));
  // A second object reads the same file, which shows that Save wrote to disk and did not only
  // update memory.
  SettingsStore again("Kosm_SUB", temp.path() / "settings");
  EXPECT_EQ(again.Get("Settings", "VerCheckFlag", "False"), "True");
  EXPECT_EQ(store.FilePath(), temp.path() / "settings" / "Kosm_SUB.conf");
}

TEST_F(SettingsStoreTest, EntriesKeepTheOrderOfFirstStoring) {
  store.Save("Recent Files", "RecentFile1", "/d/a.KSM");
  store.Save("Settings", "VerCheckFlag", "False");
  store.Save("Recent Files", "RecentFile2", "/d/b.KSM");
  store.Save("Recent Files", "RecentFile3", "/d/c.KSM");
  // Rewriting a key leaves it where it is.
  store.Save("Recent Files", "RecentFile1", "/d/d.KSM");
  // RecentFile1 stays first although it was written last.
  EXPECT_EQ(Keys(store.Entries("Recent Files")),
            (std::vector<std::string>{"RecentFile1=/d/d.KSM", "RecentFile2=/d/b.KSM",
                                      "RecentFile3=/d/c.KSM"}));
  EXPECT_EQ(Keys(store.Entries("Settings")), (std::vector<std::string>{"VerCheckFlag=False"}));
}

TEST_F(SettingsStoreTest, SectionsAndKeysIgnoreCaseAndKeepTheirFirstSpelling) {
  store.Save("Settings", "VerCheckFlag", "True");
  store.Save("SETTINGS", "vercheckflag", "False");
  // Lookup ignores case in both section and key. The second Save updates the value but keeps the
  // first spelling.
  EXPECT_EQ(store.Get("settings", "VERCHECKFLAG"), "False");
  EXPECT_EQ(Keys(store.Entries("Settings")), (std::vector<std::string>{"VerCheckFlag=False"}));
}

TEST_F(SettingsStoreTest, DeleteRemovesAKeyOrASection) {
  store.Save("Recent Files", "RecentFile1", "a");
  store.Save("Recent Files", "RecentFile2", "b");
  store.Save("Settings", "VerCheckFlag", "True");
  EXPECT_TRUE(store.Delete("Recent Files", "RecentFile1"));
  EXPECT_EQ(Keys(store.Entries("Recent Files")), (std::vector<std::string>{"RecentFile2=b"}));
  // Deleting a missing key or a key in a missing section still reports success. DeleteSection
  // removes the whole section and leaves others untouched.
  EXPECT_TRUE(store.Delete("Recent Files", "NoSuchKey"));
  EXPECT_TRUE(store.Delete("No Such Section", "RecentFile1"));
  EXPECT_TRUE(store.DeleteSection("Recent Files"));
  EXPECT_TRUE(store.Entries("Recent Files").empty());
  EXPECT_EQ(store.Get("Settings", "VerCheckFlag"), "True");
}

TEST_F(SettingsStoreTest, AwkwardTextsRoundTrip) {
  // Each pair holds text that a line-based file could misread: '=' signs, brackets, line breaks,
  // backslashes, non-ASCII text, and an empty key or value. The section name also contains ']'.
  // All must come back unchanged and in order.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a=b", "x=y=z"},
      {"[not a section]", "[value]"},
      {"line\nbreak", "two\r\nlines"},
      {"back\\slash", "C:\\データ\\無題.KSM"},
      {"", "empty key"},
      {"empty value", ""},
  };
  for (const auto& [key, value] : cases) ASSERT_TRUE(store.Save("odd]section", key, value));
  const std::vector<SettingEntry> entries = store.Entries("odd]section");
  ASSERT_EQ(entries.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(entries[i].key, cases[i].first);
    EXPECT_EQ(entries[i].value, cases[i].second);
  }
}

TEST_F(SettingsStoreTest, ApplicationsHaveSeparateFiles) {
  SettingsStore prediction("Brel_SUB", temp.path() / "settings");
  store.Save("Settings", "VerCheckFlag", "True");
  prediction.Save("Settings", "VerCheckFlag", "False");
  EXPECT_EQ(store.Get("Settings", "VerCheckFlag"), "True");
  EXPECT_EQ(prediction.Get("Settings", "VerCheckFlag"), "False");
}

TEST_F(SettingsStoreTest, AStoreThatCannotWriteReportsItAndKeepsDefaults) {
  // A plain file where the settings folder should go makes creating the folder fail. Save then
  // returns false, and Get falls back to its default.
  std::ofstream(temp.path() / "blocker") << "a file where the folder should be";
  SettingsStore blocked("Kosm_SUB", temp.path() / "blocker");
  EXPECT_FALSE(blocked.Save("Settings", "VerCheckFlag", "True"));
  EXPECT_EQ(blocked.Get("Settings", "VerCheckFlag", "False"), "False");

  // An empty folder path also leaves the store unable to write.
  SettingsStore nowhere("Kosm_SUB", {});
  EXPECT_FALSE(nowhere.Save("Settings", "VerCheckFlag", "True"));
  EXPECT_EQ(nowhere.Get("Settings", "VerCheckFlag", "False"), "False");
}

TEST(DefaultSettingsFolderTest, FollowsXdgConfigHomeElseHome) {
  // ScopedEnv sets a variable, or unsets it when given nullptr, for the rest of the scope.
  ScopedEnv home("HOME", "/home/someone");
  {
    ScopedEnv xdg("XDG_CONFIG_HOME", "/xdg/config");
    EXPECT_EQ(platform::DefaultSettingsFolder(), "/xdg/config/settlement-suite");
  }
  {
    // XDG_CONFIG_HOME is used only when it is an absolute path. Otherwise the folder is
    // $HOME/.config/settlement-suite.
    ScopedEnv xdg("XDG_CONFIG_HOME", "relative/ignored");
    EXPECT_EQ(platform::DefaultSettingsFolder(), "/home/someone/.config/settlement-suite");
  }
  {
    ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(platform::DefaultSettingsFolder(), "/home/someone/.config/settlement-suite");
    ScopedEnv no_home("HOME", nullptr);
    // With neither variable set, there is no folder and the result is an empty path.
    EXPECT_TRUE(platform::DefaultSettingsFolder().empty());
  }
}

TEST(DefaultSettingsFolderTest, TheDefaultStoreWritesUnderXdgConfigHome) {
  test::TempFolder temp;
  ScopedEnv xdg("XDG_CONFIG_HOME", temp.path().c_str());
  // Without a folder argument, the store uses DefaultSettingsFolder, here under the temporary
  // XDG_CONFIG_HOME.
  SettingsStore store("Brel_SUB");
  ASSERT_TRUE(store.Save("Settings", "VerCheckFlag", "True"));
  EXPECT_TRUE(std::filesystem::exists(temp.path() / "settlement-suite" / "Brel_SUB.conf"));
}

}  // namespace
