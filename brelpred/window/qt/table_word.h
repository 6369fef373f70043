#pragma once
// A word over a table that takes no typing: a label on the table's
// viewport, centred and word-wrapped within it, kept whole as the table is
// resized, and readable in full colour while the table is greyed.
#include <QLabel>

class QAbstractScrollArea;

namespace brelpred::window::qt {

class TableWord : public QLabel {
 public:
  explicit TableWord(QAbstractScrollArea& table);

  // Shows text over the table; nullptr hides the word.
  void Say(const char* text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place();

  QWidget* viewport_;
};

}  // namespace brelpred::window::qt
