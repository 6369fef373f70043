#pragma once
// Painting the section drawing at once. Where the mouse editing says paint
// it means the drawing's paint procedure runs now, not a repaint request
// for later: in the line-adding modes with a start point picked that paint
// only moves the rubber band in XOR, which must happen between two mouse
// events.
namespace kosmcalc::mainwin {

class PaintPort {
 public:
  virtual ~PaintPort() = default;
  // Runs the section drawing's paint procedure on the drawing's canvas now.
  virtual void Paint() = 0;
};

}  // namespace kosmcalc::mainwin
