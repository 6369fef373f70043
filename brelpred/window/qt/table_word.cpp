#include "brelpred/window/qt/table_word.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPalette>
#include <algorithm>

namespace brelpred::window::qt {
namespace {

// Pixels kept free between the word's frame and the viewport's edges, and
// inside the frame around the text.
constexpr int kOuterMargin = 8;
constexpr int kInnerMargin = 6;

}  // namespace

TableWord::TableWord(QAbstractScrollArea& table)
    : QLabel(table.viewport()), viewport_(table.viewport()) {
  setObjectName("table_word");
  setWordWrap(true);
  setAlignment(Qt::AlignCenter);
  setMargin(kInnerMargin);
  setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
  setAutoFillBackground(true);
  // The table under it is greyed; the word is what the user is to read.
  QPalette p = palette();
  for (auto role : {QPalette::WindowText, QPalette::Text})
    p.setColor(QPalette::Disabled, role, p.color(QPalette::Active, role));
  p.setColor(QPalette::Active, QPalette::Window, p.color(QPalette::Active, QPalette::Base));
  p.setColor(QPalette::Inactive, QPalette::Window, p.color(QPalette::Active, QPalette::Base));
  p.setColor(QPalette::Disabled, QPalette::Window, p.color(QPalette::Active, QPalette::Base));
  setPalette(p);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  viewport_->installEventFilter(this);
  hide();
}

void TableWord::Say(const char* text) {
  if (!text) {
    hide();
    return;
  }
  setText(QString::fromUtf8(text));
  Place();
  show();
  raise();
}

bool TableWord::eventFilter(QObject* watched, QEvent* event) {
  if (watched == viewport_ && event->type() == QEvent::Resize) Place();
  return QLabel::eventFilter(watched, event);
}

// The width of the viewport less the margins, as high as the wrapped text
// needs (never beyond the viewport), centred.
void TableWord::Place() {
  const QRect area =
      viewport_->rect().adjusted(kOuterMargin, kOuterMargin, -kOuterMargin, -kOuterMargin);
  if (area.width() <= 0 || area.height() <= 0) return;
  const int height = std::min(heightForWidth(area.width()), area.height());
  setGeometry(area.x(), area.y() + (area.height() - height) / 2, area.width(), height);
}

}  // namespace brelpred::window::qt
