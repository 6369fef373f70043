// Any bytes as "CAL_TNK.DAT": the reader either fills the model or refuses
// the file with FatalError, and the echo of whatever was read stays within
// the tables.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "setleng/input/condition_echo.h"
#include "setleng/input/condition_reader.h"
#include "setleng/input/notices.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The model is large; a fresh one per input costs page faults, a copy of a
  // pristine one does not.
  static const auto pristine = std::make_unique<setleng::InputModel>();
  static const auto model = std::make_unique<setleng::InputModel>();
  *model = *pristine;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    setleng::read_condition_text(bytes, *model);
  } catch (const setleng::FatalError&) {
    // Refused; what was read before the refusal is still echoed below.
  }
  std::string echo = setleng::check_list_text(*model);
  (void)echo;
  return 0;
}
