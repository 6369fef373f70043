#pragma once
// What the mouse editing reaches in the main window. One object may serve
// several of the ports.
#include "kosmcalc/mainwin/paint_port.h"
#include "kosmcalc/model/block_store.h"
#include "kosmcalc/model/pick_mode.h"
#include "kosmcalc/model/view_window.h"
#include "kosmcalc/model/window_ports.h"
#include "ports/canvas.h"
#include "ports/message_box.h"

namespace kosmcalc::mainwin {

struct MousePorts {
  model::PickModePort& modes;   // cmd_mode, old_mode
  PaintPort& paint;             // paint now
  model::RepaintPort& repaint;  // paint later
  model::StatusBarPort& status;
  model::MousePointerPort& pointer;
  model::ToolbarPort& toolbar;
  model::PanBarPort& pan_bars;
  ports::Canvas& canvas;  // drawing between two paints (highlights)
  ports::MessageBoxPort& messages;

  model::ZoomPorts zoom() const { return {modes, pointer, toolbar, repaint, status, pan_bars}; }
  model::BlockPorts blocks() const { return {modes, repaint, canvas, messages, status}; }
};

}  // namespace kosmcalc::mainwin
