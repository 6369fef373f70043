/*
 * Turns stored setting texts into truth values and back, reading anything unrecognised as false.
 */
#include "shell/setting_bool.h"

#include "common/app_dir.h"
#include "common/item_reader.h"

namespace shell {

bool SettingToBool(std::string_view text) {
  if (common::EqualsNoCase(text, "True")) return true;
  // Any nonzero number counts as true, so "2" or "-1" give true while "yes" gives false.
  const std::optional<double> number = common::ParseDecimal(text);
  return number && *number != 0;
}

std::string BoolToSetting(bool value) {
  return value ? "True" : "False";
}

}  // namespace shell
