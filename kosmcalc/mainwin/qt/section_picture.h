#pragma once
// pic_gm: the section picture. It keeps the drawing on a canvas image that
// outlives paint events, so a paint request draws the section once and
// exposures only show the image again. Positions reach the window in twips
// from the top left corner, y down.
#include <QWidget>
#include <cstdint>
#include <functional>

#include "kosmcalc/mainwin/click.h"
#include "platform/qt_canvas.h"

namespace kosmcalc::mainwin::qt {

class SectionPicture : public QWidget {
 public:
  explicit SectionPicture(QWidget* parent = nullptr);

  // pic_gm_Paint: draws the section on the canvas.
  std::function<void(ports::Canvas&)> on_paint;
  // MouseDown and MouseMove: buttons held (1 left, 2 right, 4 middle) and
  // the position in twips.
  std::function<void(std::int16_t button, float x, float y)> on_mouse_down;
  std::function<void(std::int16_t button, float x, float y)> on_mouse_move;
  // The picture has a new size.
  std::function<void()> on_resize;

  // Paints now (pic_gm_Paint called directly) and shows the result.
  void PaintNow();
  // Refresh: asks for a paint; it follows from the event loop.
  void RequestPaint();
  bool PaintPending() const { return paint_pending_; }
  // True from a new size (which clears the image) until the next paint: the
  // picture shows nothing of the drawing, so that paint must draw it all.
  bool Blank() const { return blank_; }

  // 0 the default arrow, 99 the picture's zoom cursor.
  void SetMousePointer(std::int16_t pointer);
  std::int16_t MousePointer() const { return pointer_; }

  // Outer size in twips.
  int WidthTwips() const;
  int HeightTwips() const;

  const QImage& image() const { return canvas_.image(); }
  // The canvas, for drawing between two paints (it shows at the next
  // update).
  ports::Canvas& canvas() { return canvas_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  platform::QtCanvas canvas_;
  // Runs on_paint and notes that the image holds a drawing again.
  void RunPaint();

  bool paint_pending_ = true;
  bool blank_ = true;
  std::int16_t pointer_ = 0;
};

// Mouse buttons of a Qt event as the 16-bit button state (1, 2, 4 or'ed).
std::int16_t ButtonState(Qt::MouseButtons buttons);

}  // namespace kosmcalc::mainwin::qt
