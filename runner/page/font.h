#pragma once

namespace runner {

/// The toolkit pins a stand-in for each face, so that text measures the same on every desktop.
enum class Face { times_new_roman, ms_sans_serif, toolkit_default };

struct Font {
    Face face = Face::times_new_roman;
    double points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const Font&) const = default;
};

constexpr Font regular(double points)
{
    return {.points = points};
}

constexpr Font bold(double points)
{
    return {.points = points, .bold = true};
}

constexpr Font bold_italic(double points)
{
    return {.points = points, .bold = true, .italic = true};
}

constexpr Font underlined(Font font)
{
    font.underline = true;
    return font;
}

/// The font of a label that names none.
inline constexpr Font default_label_font{.face = Face::toolkit_default, .points = 8.25};

/// The font of formulas and of option captions.
inline constexpr Font formula_font = regular(14.25);

} // namespace runner
