#pragma once

#include "page/font.h"

#include <QFont>

namespace runner {

/// The installed face that stands in for `font`, sized in whole pixels, unhinted and unkerned.
QFont stand_in_for(const Font& font);

/// The size of the stand-in's em.
double pixel_size(const Font& font);

/// Whether each glyph advances by whole pixels. The rooms in formulas and between bars are counted in those.
bool advances_by_whole_pixels(const Font& font);

} // namespace runner
