#pragma once
// UpDown1, the up-down box of the record marked in chart P1, whose value
// the "→" buttons copy into TS and TE. It keeps every key typed (a text
// outside its range is never cut to a prefix that fits) and takes a typed
// text only as a whole: a whole number within its range becomes its value
// when the typing ends (Return, leaving the box). Any other text is refused
// by name, quoting it: on Return and at a "→" with a message, the typing
// handed back selected; when the box is left for another control or
// stepped, it returns to its last value with a word in the status bar.
#include <QSpinBox>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "brelpred/window/box_number.h"

namespace brelpred::window::qt {

// The box's name in its refusals.
inline constexpr const char* kUpDownName = "観測データ番号";

class RecordUpDown : public QSpinBox {
 public:
  using WordSink = std::function<void(const std::string&)>;

  explicit RecordUpDown(QWidget* parent);

  // Where the word goes when the box returns to its last value.
  void SetWordSink(WordSink sink) { word_ = std::move(sink); }
  // The buttons that take the box's value: leaving the box for one of them
  // keeps the typing, for the button to take or refuse.
  void SetTakers(std::initializer_list<const QWidget*> takers) { takers_ = takers; }

  // A "→" about to copy the value: true when the text shown is the value
  // (a typed whole number in range becomes it); else the refusal by name,
  // the box focused with the typing selected, and false.
  bool TakeTyping();

 protected:
  QValidator::State validate(QString& text, int& pos) const override;
  void fixup(QString&) const override {}
  int valueFromText(const QString& text) const override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void stepBy(int steps) override;

 private:
  // The text as the value, or why it cannot be.
  BoxNumber Read(const QString& text) const;
  std::string Refusal(const QString& text) const;
  void Refuse(const std::string& refusal);
  void SayReturned(const std::string& refusal);

  WordSink word_;
  std::vector<const QWidget*> takers_;
};

}  // namespace brelpred::window::qt
