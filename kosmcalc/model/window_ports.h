#pragma once
// The small parts of the main window that model procedures touch besides
// the drawing: a repaint request, the status-bar panels, the drawing's mouse
// pointer and the zoom buttons of the toolbar. Each is its own interface, so
// a procedure asks only for what it uses.
#include <cstdint>
#include <string>

namespace kosmcalc::model {

class RepaintPort {
 public:
  virtual ~RepaintPort() = default;
  // Asks for the section drawing to be painted again (soon, not at once).
  virtual void Refresh() = 0;
};

// Panel 1 holds the prompt of the current mode and point information, panel
// 2 the cursor coordinates and import progress.
inline constexpr int kPromptPanel = 1;
inline constexpr int kInfoPanel = 2;

class StatusBarPort {
 public:
  virtual ~StatusBarPort() = default;
  virtual void SetPanelText(int panel, const std::string& text) = 0;
};

// The pointer over the section drawing.
inline constexpr std::int16_t kDefaultPointer = 0;
inline constexpr std::int16_t kZoomPointer = 99;  // the drawing's own zoom cursor
// The hourglass, over the whole program (its disabled window included)
// while it waits for a program it started; any other pointer ends it.
inline constexpr std::int16_t kBusyPointer = 11;

class MousePointerPort {
 public:
  virtual ~MousePointerPort() = default;
  virtual void SetMousePointer(std::int16_t pointer) = 0;
};

// Toolbar buttons of the group whose pressed state the program sets.
inline constexpr int kFitAllButton = 8;
inline constexpr int kZoomInButton = 9;
inline constexpr int kZoomOutButton = 10;

class ToolbarPort {
 public:
  virtual ~ToolbarPort() = default;
  // value 1 pressed, 0 released.
  virtual void SetButtonValue(int index, std::int16_t value) = 0;
};

}  // namespace kosmcalc::model
