/*
 * Small helpers that turn UTF-8 text into QString and create labels and buttons at a given
 * rectangle, each with a parent that owns it.
 */
#include "brelpred/window/qt/controls.h"

#include <QLabel>
#include <QPushButton>

namespace brelpred::window::qt {

QString U(const std::string& text) {
  return QString::fromStdString(text);
}
QString U(const char* text) {
  return QString::fromUtf8(text);
}

QLabel* MakeLabel(QWidget* parent, const char* text, QRect r, bool boxed) {
  auto* l = new QLabel(U(text), parent);
  l->setGeometry(r);
  // Only a boxed label gets the sunken panel frame; others stay plain.
  if (boxed) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return l;
}

QPushButton* MakeButton(QWidget* parent, const char* text, QRect r) {
  auto* b = new QPushButton(U(text), parent);
  b->setGeometry(r);
  return b;
}

}  // namespace brelpred::window::qt
