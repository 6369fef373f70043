/*
 * Tests the Qt message box port. BuildMessageBox turns a ports::Message into a QMessageBox that
 * can be inspected without being shown, and QtMessageBox::Show runs it modally and maps the
 * pressed button to a MessageAnswer. Because Show blocks, WhenShown arms a polling timer first, so
 * a scripted click or close runs inside the modal loop. A ScopedMessageAnswerer replaces showing
 * with a callback, and nested ones are checked innermost first. The fixture sets the program title
 * used when a message has no caption.
 */
#include "platform/qt_message_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QTimer>

#include "platform/program_title.h"
#include "tests/support/qt_app.h"

namespace {

using ports::Message;
using ports::MessageAnswer;
using ports::MessageButtons;
using ports::MessageIcon;

// Sorted so the comparison does not depend on the order in which the box lays out its buttons.
QStringList ButtonTexts(const QMessageBox& box) {
  QStringList texts;
  for (const QAbstractButton* b : box.buttons()) texts << b->text();
  texts.sort();
  return texts;
}

class QtMessageBoxTest : public ::testing::Test {
 protected:
  QtMessageBoxTest() {
    test::QtApp();
    platform::SetProgramTitle("Kosmara");
  }
};

TEST_F(QtMessageBoxTest, BoxesCarryJapaneseButtonsTheDefaultAndTheProgramTitle) {
  // The last field picks the default button by position: with YesNoCancel, 1 is the second button,
  // いいえ.
  Message message{"検討条件が更新されています。保存しますか？", MessageIcon::Information,
                  MessageButtons::YesNoCancel, "保存確認", 1};
  std::unique_ptr<QMessageBox> box = platform::BuildMessageBox(message, nullptr);
  QStringList expected{"はい", "いいえ", "キャンセル"};
  expected.sort();
  EXPECT_EQ(ButtonTexts(*box), expected);
  EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("いいえ"));
  EXPECT_EQ(box->escapeButton()->text(), QStringLiteral("キャンセル"));
  EXPECT_EQ(box->windowTitle(), QStringLiteral("保存確認"));
  EXPECT_EQ(box->icon(), QMessageBox::Information);

  // Both "\r\n" and a lone "\r" become "\n", so "\r\r" gives two line breaks. The empty caption
  // falls back to the program title.
  message = Message{"line 1\r\nline 2\r\rend", MessageIcon::Warning, MessageButtons::Ok, "", 0};
  box = platform::BuildMessageBox(message, nullptr);
  EXPECT_EQ(ButtonTexts(*box), QStringList{"OK"});
  EXPECT_EQ(box->escapeButton()->text(), QStringLiteral("OK"));
  EXPECT_EQ(box->windowTitle(), QStringLiteral("Kosmara"));
  EXPECT_EQ(box->text(), QStringLiteral("line 1\nline 2\n\nend"));
  EXPECT_EQ(box->icon(), QMessageBox::Warning);
}

// Acts on the message box once it is shown.
void WhenShown(std::function<void(QMessageBox&)> act) {
  // The timer polls every 5 ms until the active modal widget is a QMessageBox. It then stops and
  // deletes itself, so each call acts on exactly one box. It must be armed before Show, which does
  // not return until the box closes.
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      act(*box);
    }
  });
  timer->start();
}

// Returns null when no button has that text. The tests call click() on the result directly.
QAbstractButton* ButtonNamed(QMessageBox& box, const QString& text) {
  for (QAbstractButton* b : box.buttons())
    if (b->text() == text) return b;
  return nullptr;
}

TEST_F(QtMessageBoxTest, ShownBoxesAnswerTheButtonPressed) {
  platform::QtMessageBox port;
  WhenShown([](QMessageBox& box) { ButtonNamed(box, QStringLiteral("いいえ"))->click(); });
  EXPECT_EQ(port.Show({"保存しますか？", MessageIcon::Question, MessageButtons::YesNoCancel, "", 0}),
            MessageAnswer::No);
  WhenShown([](QMessageBox& box) { ButtonNamed(box, QStringLiteral("OK"))->click(); });
  EXPECT_EQ(port.Show({"?", MessageIcon::None, MessageButtons::OkCancel, "", 1}),
            MessageAnswer::Ok);
}

TEST_F(QtMessageBoxTest, ClosingTheBoxAnswersCancelWhereThereIsOne) {
  platform::QtMessageBox port;
  const struct {
    MessageButtons buttons;
    MessageAnswer answer;
  } cases[] = {{MessageButtons::Ok, MessageAnswer::Ok},
               {MessageButtons::OkCancel, MessageAnswer::Cancel},
               {MessageButtons::YesNoCancel, MessageAnswer::Cancel}};
  // Closing counts as the escape button: Ok alone answers Ok, and a set with Cancel answers
  // Cancel.
  for (const auto& c : cases) {
    WhenShown([](QMessageBox& box) { box.close(); });
    EXPECT_EQ(port.Show({"text", MessageIcon::None, c.buttons, "", 0}), c.answer);
  }
}

TEST_F(QtMessageBoxTest, AnInstalledAnswererAnswersWithoutShowing) {
  platform::QtMessageBox port;
  std::vector<Message> asked;
  {
    // The outer answerer records what reaches it, so the test can tell which answerer handled each
    // message.
    platform::ScopedMessageAnswerer outer([&](const Message& m) {
      asked.push_back(m);
      return MessageAnswer::Yes;
    });
    {
      platform::ScopedMessageAnswerer inner([](const Message&) { return MessageAnswer::No; });
      EXPECT_EQ(port.Show({"a", MessageIcon::None, MessageButtons::YesNoCancel, "", 0}),
                MessageAnswer::No);
    }
    EXPECT_EQ(port.Show({"b", MessageIcon::None, MessageButtons::YesNoCancel, "", 0}),
              MessageAnswer::Yes);
  }
  // Only "b" reached the outer answerer, because the inner one answered "a" while it was
  // installed.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, "b");
  EXPECT_EQ(asked[0].caption, "");  // as the program passed it
}

}  // namespace
