#pragma once
// Truth values in the settings store, as the texts "True" and "False".
#include <string>
#include <string_view>

namespace shell {

// "True" in any case, or a number other than 0, is true; "False", "0" and
// any other text are false, so a damaged setting cannot stop the start.
bool SettingToBool(std::string_view text);

// "True" or "False".
std::string BoolToSetting(bool value);

}  // namespace shell
