#pragma once

#include "page/geometry.h"

#include <array>
#include <span>
#include <variant>

namespace runner {

/// The bytes of a bitmap file. It is stretched to the box of its image.
struct Bitmap {
    std::span<const unsigned char> file{};
};

struct Stroke {
    Point from;
    Point to;
};

/// Black strokes in units of their own. `extent` is stretched to the box of the image, each axis by itself.
struct StrokeDrawing {
    Size extent;
    int pen_width = 0;
    std::array<Stroke, 3> strokes;
};

/// A character in the page font, turned a quarter anticlockwise. It keeps its own size; measures in twips.
struct TurnedGlyph {
    Size size;
    char character = ' ';
    double character_height = 0;
    double base_line_left = 0;
    double start_top = 0;
};

using Picture = std::variant<Bitmap, StrokeDrawing, TurnedGlyph>;

/// A radical sign that fills its box.
inline constexpr StrokeDrawing radical_drawing_a{
    .extent = {198, 198},
    .pen_width = 5,
    .strokes = {{{{3, 77}, {41, 190}}, {{78, 3}, {41, 190}}, {{78, 3}, {191, 3}}}},
};

/// A radical sign with a narrow hook, in the middle band of its box.
inline constexpr StrokeDrawing radical_drawing_b{
    .extent = {670, 673},
    .pen_width = 3,
    .strokes = {{{{103, 225}, {125, 419}}, {{162, 167}, {125, 419}}, {{167, 167}, {628, 167}}}},
};

/// An "8" lying on its side, near the left edge of a long empty box.
inline constexpr TurnedGlyph infinity_drawing{
    .size = {9600, 675},
    .character = '8',
    .character_height = 321.6,
    .base_line_left = 427.2,
    .start_top = 273.6,
};

} // namespace runner
