#include "platform/typed_text.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <set>

#include "common/cp932.h"
#include "platform/qel_grid.h"
#include "platform/qt_message_box.h"
#include "tests/support/grid_user.h"
#include "tests/support/qt_app.h"

namespace {

using platform::QelGrid;

// Every character CP932 holds, from its bytes (some have two codes).
std::vector<QString> Cp932Characters() {
  std::vector<QString> all;
  std::set<std::string> seen;
  auto add = [&](const std::string& bytes) {
    const std::string utf8 = common::FromCp932(bytes);
    if ((utf8 != "?" || bytes == "?") && seen.insert(utf8).second)
      all.push_back(QString::fromStdString(utf8));
  };
  for (int b = 0x20; b < 0x7F; ++b) add(std::string(1, static_cast<char>(b)));
  for (int b = 0xA1; b <= 0xDF; ++b) add(std::string(1, static_cast<char>(b)));
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (!common::IsCp932LeadByte(static_cast<unsigned char>(lead))) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      add(std::string{static_cast<char>(lead), static_cast<char>(trail)});
    }
  }
  return all;
}

// The composition of marks agrees with Unicode's canonical composition
// wherever CP932 holds the result: every such character typed decomposed
// comes back whole, and no base and mark compose to anything else.
TEST(TypedText, MarksComposeAsCanonicalCompositionDoes) {
  test::QtApp();
  const std::vector<QString> held = Cp932Characters();
  ASSERT_GT(held.size(), 7000u);
  std::set<char32_t> marks;
  int decomposed = 0;
  for (const QString& c : held) {
    const QString nfd = c.normalized(QString::NormalizationForm_D);
    if (nfd == c) continue;
    ++decomposed;
    for (const char32_t cp : nfd.toUcs4().mid(1)) marks.insert(cp);
    const platform::TypedText typed = platform::CheckTypedText(nfd);
    // Held as typed, except a character that composes to one CP932 lacks
    // (Å U+212B is held; A and its ring compose to U+00C5, which is not).
    const QString nfc = nfd.normalized(QString::NormalizationForm_C);
    const bool nfc_held = std::find(held.begin(), held.end(), nfc) != held.end();
    EXPECT_EQ(typed.refused(), !nfc_held) << c.toStdString();
    if (nfc_held) {
      EXPECT_EQ(typed.text, nfc) << c.toStdString();
    }
  }
  EXPECT_EQ(decomposed, 81);
  for (const QString& base : held) {
    for (const char32_t mark : marks) {
      const QString pair = base + QString::fromUcs4(&mark, 1);
      const QString nfc = pair.normalized(QString::NormalizationForm_C);
      const platform::TypedText typed = platform::CheckTypedText(pair);
      if (nfc.size() == 1 && std::find(held.begin(), held.end(), nfc) != held.end()) {
        EXPECT_EQ(typed.text, nfc) << pair.toStdString();
      } else {
        EXPECT_TRUE(typed.refused()) << pair.toStdString();
      }
    }
  }
}

class TypedTextUserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::QtApp();
    grid = new QelGrid(&window);
    grid->SetRows(6);
    grid->SetCols(2);
    grid->SetTextMatrix(0, 1, "名称");
    grid->SetRowText(1, "1\t盛土A");
    QObject::connect(grid, &QelGrid::AfterEdit, [this] { edits.push_back(grid->Row()); });
    box = new QLineEdit(QString::fromUtf8("無題"), &window);
    spin = new QSpinBox(&window);
    grid->setGeometry(0, 0, 300, 200);
    box->setGeometry(0, 210, 300, 30);
    spin->setGeometry(0, 250, 100, 30);
    window.resize(320, 300);
    ASSERT_TRUE(test::Activate(window));
  }

  // After a refusal the cell's editor is open again on (row, col) with the
  // typing and `selected` selected; Escape then gives the cell its stored
  // text back.
  void ExpectReopenedThenEscape(int row, int col, const QString& typed, const QString& selected) {
    test::SettleEvents();
    auto* editor = qobject_cast<QLineEdit*>(
        grid->view()->indexWidget(grid->view()->model()->index(row - 1, col - 1)));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), typed);
    EXPECT_EQ(editor->selectedText(), selected);
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_EQ(grid->Row(), row);
    EXPECT_EQ(grid->Col(), col);
    const std::string stored = grid->TextMatrix(row, col);
    test::PressKey(Qt::Key_Escape);
    test::SettleEvents();
    EXPECT_EQ(grid->view()->indexWidget(grid->view()->model()->index(row - 1, col - 1)), nullptr);
    EXPECT_EQ(grid->TextMatrix(row, col), stored);
  }

  QDialog window;
  QelGrid* grid = nullptr;
  QLineEdit* box = nullptr;
  QSpinBox* spin = nullptr;
  std::vector<int> edits;
  std::vector<std::string> shown;
  platform::ScopedMessageAnswerer answerer{[this](const ports::Message& m) {
    shown.push_back(m.text);
    return ports::MessageAnswer::Ok;
  }};
};

TEST_F(TypedTextUserTest, ACellRefusesWhatTheFilesCannotHoldAndKeepsItsText) {
  test::TypeIntoCell(*grid, 1, 1, "盛土😀");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0],
            "次の文字はファイルに保存できないため、入力できません。\n「😀」(U+1F600)"
            "\n\nNo.1 名称：「盛土😀」");
  EXPECT_EQ(grid->TextMatrix(1, 1), "盛土A");
  EXPECT_TRUE(edits.empty());
  ExpectReopenedThenEscape(1, 1, "盛土😀", "😀");
  // Below the data: nothing becomes a data row.
  test::TypeIntoCell(*grid, 3, 1, "¥");
  ASSERT_EQ(shown.size(), 2u);
  ExpectReopenedThenEscape(3, 1, "¥", "¥");
  EXPECT_NE(shown[1].find("「¥」は全角の「￥」で入力してください。"), std::string::npos);
  EXPECT_EQ(grid->LastDataRow(), 1);
  EXPECT_EQ(grid->TextMatrix(3, 1), "");
  // Marks compose, the full-width forms stand in.
  test::TypeIntoCell(*grid, 1, 1, "か\u3099〜");
  EXPECT_EQ(grid->TextMatrix(1, 1), "が～");
  EXPECT_EQ(edits, std::vector<int>{1});
  EXPECT_EQ(shown.size(), 2u);
}

// Typed and at once committed by a command (a quick click on OK): the
// message is shown before the command goes on, and the command learns of it.
TEST_F(TypedTextUserTest, CommitEditSaysWhenTheTextWasRefused) {
  test::TypeWithoutReturn(*grid, 1, 1, "𠀋");
  EXPECT_FALSE(grid->CommitEdit());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("「𠀋」(U+2000B)"), std::string::npos);
  EXPECT_EQ(grid->TextMatrix(1, 1), "盛土A");
  ExpectReopenedThenEscape(1, 1, "𠀋", "𠀋");
  EXPECT_TRUE(grid->CommitEdit());
  test::SettleEvents();
  EXPECT_EQ(shown.size(), 1u);  // said once
  test::TypeWithoutReturn(*grid, 1, 1, "B");
  EXPECT_TRUE(grid->CommitEdit());
  EXPECT_EQ(grid->TextMatrix(1, 1), "B");
}

TEST_F(TypedTextUserTest, ABoxRefusesOnTakingWithTheCharacterSelected) {
  test::TypeIntoBox(*box, "J😀K");
  EXPECT_TRUE(shown.empty());  // the box takes what is typed until it is taken
  EXPECT_FALSE(platform::TakeTypedText(*box));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "次の文字はファイルに保存できないため、入力できません。\n「😀」(U+1F600)");
  EXPECT_EQ(box->text(), "J😀K");
  EXPECT_TRUE(box->hasFocus());
  EXPECT_EQ(box->selectedText(), "😀");

  test::TypeIntoBox(*box, "か\u3099−");
  EXPECT_TRUE(platform::TakeTypedText(*box));
  EXPECT_EQ(box->text(), "が－");
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(TypedTextUserTest, CommitTypingChecksTheGridsThenTheBoxes) {
  test::TypeIntoBox(*box, "😀");
  test::TypeWithoutReturn(*grid, 2, 1, "𠀋");
  EXPECT_FALSE(platform::CommitTyping(window));
  ASSERT_EQ(shown.size(), 1u);  // one refusal at a time, the table's first
  EXPECT_NE(shown[0].find("No.2 名称：「𠀋」"), std::string::npos);
  ExpectReopenedThenEscape(2, 1, "𠀋", "𠀋");
  EXPECT_FALSE(platform::CommitTyping(window));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NE(shown[1].find("「😀」"), std::string::npos);
  // The spin box's own text box is not a text the files take.
  test::TypeIntoBox(*box, "業務A");
  spin->setValue(3);
  test::TypeWithoutReturn(*grid, 2, 1, "測点");
  EXPECT_TRUE(platform::CommitTyping(window));
  EXPECT_EQ(grid->TextMatrix(2, 1), "測点");
  EXPECT_EQ(shown.size(), 2u);
}

}  // namespace
