#include "toolkit/stand_in_fonts.h"

#include <QStringList>

namespace runner {

QFont stand_in_for(const Font& font)
{
    QFont stand_in(font.face == Face::times_new_roman ? "Liberation Serif" : "Liberation Sans");
    stand_in.setPixelSize(qRound(pixel_size(font)));
    stand_in.setBold(font.bold);
    stand_in.setItalic(font.italic);
    stand_in.setHintingPreference(QFont::PreferNoHinting);
    stand_in.setKerning(false);
    stand_in.setStyleStrategy(QFont::NoSubpixelAntialias);
    return stand_in;
}

double pixel_size(const Font& font)
{
    constexpr double pixels_per_point = 96.0 / 72;
    // The heavy bars need an underscore of 10 pixels and a blank of 5, which their stand-in has at 18,
    // not 16.
    const double enlargement = font.face == Face::ms_sans_serif ? 18.0 / 16 : 1;
    return font.points * pixels_per_point * enlargement;
}

bool advances_by_whole_pixels(const Font& font)
{
    return font == formula_font || font.face != Face::times_new_roman;
}

} // namespace runner
