#pragma once
// The main window's pick mode: what a click on the section drawing does.
// The window owns cmd_mode and old_mode; model procedures read and set them
// through PickModePort.
#include <cstdint>

namespace kosmcalc::model {

// Values of cmd_mode, as the window numbers them.
enum CmdMode : std::int16_t {
  CMD_CANCELLED = -1,  // the calculation-options dialog was cancelled
  CMD_IDLE = 0,        // a click shows the nearest boundary point
  CMD_ZOOM_IN = 1,
  CMD_ZOOM_OUT = 2,
  CMD_LINE_ADD = 3,
  CMD_LINE_DELETE = 4,
  CMD_EMB_NEW = 5,
  CMD_SOIL_NEW = 6,
  CMD_BLOCK_RELOCATE = 7,
  CMD_TERRAIN_ADD = 8,
  CMD_TERRAIN_DELETE = 9,
  CMD_CUT_NEW = 10,
  CMD_BLOCK_DELETE = 11,
  CMD_CUT_DELETE = 12,
  CMD_CUT_RELOCATE = 13,
  CMD_EMB_RELOCATE_TO = 14,
  CMD_SOIL_RELOCATE_TO = 15,
  CMD_CUT_RELOCATE_TO = 16,
  CMD_CROSS_TWO_LINES = 17,
  CMD_CROSS_VERTICAL = 18,
  CMD_CROSS_HORIZONTAL = 19,
  CMD_CROSS_PERPENDICULAR = 20,
};

// old_mode: 0 none, 3..20 the edit mode a zoom suspended, or this value,
// which asks the next paint in a rubber-band mode for a full drawing.
inline constexpr std::int16_t OLD_MODE_FULL_REDRAW = -99;

class PickModePort {
 public:
  virtual ~PickModePort() = default;
  virtual std::int16_t cmd_mode() const = 0;
  virtual void set_cmd_mode(std::int16_t mode) = 0;
  virtual std::int16_t old_mode() const = 0;
  virtual void set_old_mode(std::int16_t mode) = 0;
};

}  // namespace kosmcalc::model
