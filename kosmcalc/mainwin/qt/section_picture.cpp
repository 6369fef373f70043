/*
 * Implements the section picture widget. A paint request only marks the canvas image stale; the
 * next paint event, or PaintNow, runs on_paint onto the image and then copies the image to the
 * screen. A resize resizes the canvas and marks it both blank and stale. Mouse events reach the
 * callbacks as a button state and a position in twips.
 */
#include "kosmcalc/mainwin/qt/section_picture.h"

#include <QMouseEvent>
#include <QPainter>

#include "kosmcalc/mainwin/qt/window_icons.h"
#include "platform/screen_twips.h"

namespace kosmcalc::mainwin::qt {

std::int16_t ButtonState(Qt::MouseButtons buttons) {
  std::int16_t state = 0;
  if (buttons & Qt::LeftButton) state |= kLeftButton;
  if (buttons & Qt::RightButton) state |= kRightButton;
  if (buttons & Qt::MiddleButton) state |= kMiddleButton;
  return state;
}

SectionPicture::SectionPicture(QWidget* parent)
    : QWidget(parent), canvas_(QSize(1, 1)) {
  // Each paint event covers the whole widget with the image, so Qt need not clear the background
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves arrive with no button held too, so on_mouse_move also sees hover positions.
  setMouseTracking(true);
  setMinimumSize(16, 16);
}

void SectionPicture::RunPaint() {
  // The flag is cleared before the callback, so a request made during the paint stays pending.
  paint_pending_ = false;
  if (on_paint) on_paint(canvas_);
  blank_ = false;
}

void SectionPicture::PaintNow() {
  RunPaint();
  update();
}

void SectionPicture::RequestPaint() {
  paint_pending_ = true;
  update();
}

void SectionPicture::SetMousePointer(std::int16_t pointer) {
  pointer_ = pointer;
  if (pointer == 99) {
    setCursor(ZoomCursor());
  } else {
    unsetCursor();
  }
}

int SectionPicture::WidthTwips() const {
  return static_cast<int>(width() * platform::TwipsPerPixelX());
}

int SectionPicture::HeightTwips() const {
  return static_cast<int>(height() * platform::TwipsPerPixelY());
}

void SectionPicture::paintEvent(QPaintEvent* /*event*/) {
  // Only a pending request redraws; an exposure alone shows the kept image again.
  if (paint_pending_) RunPaint();
  QPainter painter(this);
  painter.drawImage(0, 0, canvas_.image());
}

void SectionPicture::resizeEvent(QResizeEvent* event) {
  canvas_.Resize(event->size());
  paint_pending_ = true;
  blank_ = true;
  if (on_resize) on_resize();
}

void SectionPicture::mousePressEvent(QMouseEvent* event) {
  if (!on_mouse_down) return;
  const QPointF at = event->position();
  // A press reports only the button that caused it, while a move reports every held button. With
  // TwipsPerPixelX of 15, pixel 10 becomes 150 twips.
  on_mouse_down(ButtonState(event->button()),
                static_cast<float>(at.x() * platform::TwipsPerPixelX()),
                static_cast<float>(at.y() * platform::TwipsPerPixelY()));
}

void SectionPicture::mouseMoveEvent(QMouseEvent* event) {
  if (!on_mouse_move) return;
  const QPointF at = event->position();
  on_mouse_move(ButtonState(event->buttons()),
                static_cast<float>(at.x() * platform::TwipsPerPixelX()),
                static_cast<float>(at.y() * platform::TwipsPerPixelY()));
}

}  // namespace kosmcalc::mainwin::qt
