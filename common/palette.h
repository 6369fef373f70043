#pragma once
// The standard 16-colour palette both window programs draw with: colour
// numbers 0..15 as red, green, blue.
#include <array>
#include <cstdint>

namespace common {

inline constexpr std::array<std::array<std::uint8_t, 3>, 16> kPaletteRgb = {{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

}  // namespace common
