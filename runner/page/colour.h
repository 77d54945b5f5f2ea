/*
 * A small palette of compile-time constants with 8-bit channels from 0 to 255; a colour made
 * without values equals `black`, since its channels default to 0.
 */
#pragma once

#include <cstdint>

namespace runner {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

inline constexpr Colour black{0, 0, 0};
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour light_blue{189, 215, 247};
inline constexpr Colour light_yellow{255, 255, 192};
inline constexpr Colour light_orange{255, 192, 128};
inline constexpr Colour grey_beige{194, 182, 173};
inline constexpr Colour navy{0, 0, 128};
inline constexpr Colour dark_red{192, 0, 0};

} // namespace runner
