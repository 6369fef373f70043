#include "kosmcalc/mainwin/close_prompt.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_message_box.h"

namespace {

using Answer = ports::MessageAnswer;
using Lines = std::vector<std::string>;

// A changed project; a save that goes through makes it unchanged.
struct FakeProject : shell::ProjectSavePort {
  std::int16_t differ = -1;
  bool save_goes_through = true;
  std::string file_name = "無題";
  Lines lines;
  void WriteSnapshot(std::string_view name) override {
    lines.push_back("write " + std::string(name));
  }
  std::int16_t SnapshotsDiffer(std::string_view, std::string_view) override { return differ; }
  bool ChangeUnknown(std::string_view, std::string_view) override { return unknown; }
  bool unknown = false;  // they differ only because a snapshot could not be written
  std::string DialogFileName() override { return file_name; }
  void save_Click() override { Save("save"); }
  void add_save_Click() override { Save("save as"); }
  void Save(const char* line) {
    lines.push_back(line);
    if (save_goes_through) differ = 0;
  }
};

TEST(ClosePromptTest, AutoSwAsksNothing) {
  kosmcalc::mainwin::FormMembers members;
  members.AUTO_SW = -1;
  FakeProject project;
  test::ScriptedMessageBox messages;
  EXPECT_FALSE(kosmcalc::mainwin::Form_QueryUnload(members, project, messages));
  EXPECT_TRUE(project.lines.empty());
  EXPECT_TRUE(messages.lines.empty());
}

TEST(ClosePromptTest, UnchangedProjectClosesWithoutAsking) {
  FakeProject project;
  project.differ = 0;
  test::ScriptedMessageBox messages;
  EXPECT_FALSE(kosmcalc::mainwin::Form_QueryUnload({}, project, messages));
  EXPECT_EQ(project.lines, (Lines{"write EDT"}));
  EXPECT_TRUE(messages.lines.empty());
}

TEST(ClosePromptTest, AnswersOfTheSavePrompt) {
  struct Case {
    Answer answer;
    const char* file_name;
    bool save_goes_through;
    bool cancelled;
    Lines lines;
  };
  // A Save As cancelled in its file dialog, or a save that failed, keeps the
  // window open with the changes.
  for (const Case& c :
       {Case{Answer::Yes, "無題", true, false, {"write EDT", "save as", "write EDT"}},
        Case{Answer::Yes, "/data/a.KSM", true, false, {"write EDT", "save", "write EDT"}},
        Case{Answer::Yes, "無題", false, true, {"write EDT", "save as", "write EDT"}},
        Case{Answer::Yes, "/data/a.KSM", false, true, {"write EDT", "save", "write EDT"}},
        Case{Answer::No, "/data/a.KSM", true, false, {"write EDT"}},
        Case{Answer::Cancel, "/data/a.KSM", true, true, {"write EDT"}}}) {
    FakeProject project;
    project.file_name = c.file_name;
    project.save_goes_through = c.save_goes_through;
    test::ScriptedMessageBox messages;
    messages.Script({c.answer});
    EXPECT_EQ(kosmcalc::mainwin::Form_QueryUnload({}, project, messages), c.cancelled);
    EXPECT_EQ(project.lines, c.lines);
    EXPECT_EQ(messages.lines, (Lines{"message information yesnocancel default=1 [保存確認] "
                                     "検討条件が更新されています。保存しますか？"}));
  }
}

// Where only a snapshot that could not be written makes them differ, the
// question says that no change can be told, and is answered as the other.
TEST(ClosePromptTest, AChangeThatCannotBeToldIsAskedAsSuch) {
  FakeProject project;
  project.unknown = true;
  test::ScriptedMessageBox messages;
  messages.Script({Answer::Cancel});
  EXPECT_TRUE(kosmcalc::mainwin::Form_QueryUnload({}, project, messages));
  EXPECT_EQ(messages.lines, (Lines{"message information yesnocancel default=1 [保存確認] "
                                   "変更確認用のデータファイルが保存できないため、データが変更され"
                                   "たかどうかを確かめられません。保存しますか？"}));
}

}  // namespace
