#pragma once

namespace runner {

/// 1/1440 inch, the unit of every place and size on a page.
using Twips = int;

/// One pixel at 100 % scaling.
inline constexpr Twips twips_per_pixel = 15;

/// Measured from the top-left corner of the container: a frame, or the page's client area.
struct Point {
    Twips left = 0;
    Twips top = 0;
};

struct Size {
    Twips width = 0;
    Twips height = 0;
};

struct Box {
    Point place;
    Size size;
};

} // namespace runner
