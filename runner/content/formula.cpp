/*
 * Builds each formula as a flat list of labels, images and strokes with fixed coordinates. Apart
 * from exponents and lower indices, the label makers start from line() and then change the font or
 * alignment of their copy. fraction() reads the middle off a finished bar label and sets both
 * storeys by it, so the bar's font, alignment and width have to be final before it is passed in.
 */
#include "content/formula.h"

#include <algorithm>
#include <utility>

namespace runner {
namespace {

constexpr Twips script_height = 255;
constexpr Twips radical_height = 255;
constexpr Twips bar_underscore_width = 90;
constexpr Twips formula_underscore_width = 135;

Point moved(Point point, Twips right, Twips down)
{
    return {point.left + right, point.top + down};
}

/// 255 for one character, 375 for two, and so on.
Twips width_for(const std::string& text)
{
    // size() counts bytes, so a character that takes two in UTF-8 adds 240.
    return 135 + 120 * static_cast<Twips>(text.size());
}

/// The middle of the bar as it shows, which is not the middle of its label's box.
Twips middle_of(const Label& bar_label)
{
    const Box& box = bar_label.box;
    const Twips underscore = bar_label.font == formula_font ? formula_underscore_width : bar_underscore_width;
    // Text beyond the box does not show, so five underscores of 90 in a box of 375 count as 375,
    // not 450. Four count as 360, which puts the middle 180 right of the box's left edge.
    const Twips length = std::min(underscore * static_cast<Twips>(bar_label.caption.size()), box.size.width);
    return box.place.left + (bar_label.alignment == Alignment::centred ? box.size.width : length) / 2;
}

Label storey_label(const Storey& storey, Twips middle, Twips top)
{
    // A given start is used as the left edge, and `middle` plays no part.
    if (storey.left)
        return line(storey.text, {*storey.left, top});
    return centred(line(storey.text, {middle - width_for(storey.text) / 2, top}));
}

} // namespace

Formula::Formula(Label label) : elements{std::move(label)} {}

Formula::Formula(Image image) : elements{std::move(image)} {}

Formula::Formula(Line stroke) : elements{stroke} {}

Formula::Formula(std::initializer_list<Formula> parts)
{
    // Nested parts are copied out in order, so no nesting remains in the result.
    for (const Formula& part : parts)
        elements.insert(elements.end(), part.elements.begin(), part.elements.end());
}

std::string blanks(std::size_t count)
{
    return std::string(count, ' ');
}

Label line(std::string text, Point place)
{
    // Measured first, because the text is empty once it has been moved from.
    const Twips width = width_for(text);
    return line(std::move(text), place, width);
}

Label line(std::string text, Point place, Twips width)
{
    return line(std::move(text), place, Size{width, line_height});
}

Label line(std::string text, Point place, Size size)
{
    return {.box = {place, size}, .caption = std::move(text), .font = formula_font};
}

Label exponent(std::string text, Point place, Twips width)
{
    return {.box = {place, {width, script_height}},
            .caption = std::move(text),
            .font = script_font,
            .alignment = Alignment::right};
}

Label lower_index(std::string text, Point place)
{
    // Nothing is added to `place`: the caller passes the lowered top.
    return exponent(std::move(text), place);
}

Label instruction(std::string text, Point place, Size size)
{
    return in_font(instruction_font, line(std::move(text), place, size));
}

Label brace(Point place)
{
    return in_font(regular(33.75), line("{", place, Size{735, 855}));
}

Label bracket(std::string text, Point place)
{
    return in_font(regular(20.25), line(std::move(text), place, Size{255, 615}));
}

Label centred(Label label)
{
    label.alignment = Alignment::centred;
    return label;
}

Label left_aligned(Label label)
{
    label.alignment = Alignment::left;
    return label;
}

Label in_font(Font font, Label label)
{
    label.font = font;
    return label;
}

Label bar(std::size_t underscores, Point place, Twips width)
{
    return bars(std::string(underscores, '_'), place, width);
}

Label bars(std::string runs, Point place, Twips width)
{
    return in_font(default_label_font, line(std::move(runs), place, width));
}

Label heavy_bars(std::string runs, Point place, Twips width)
{
    return in_font({.face = Face::ms_sans_serif, .points = 12, .bold = true},
                   line(std::move(runs), place, width));
}

Label underscore_bar(std::size_t underscores, Point place, Twips width)
{
    // Replaces the font that bar() set. middle_of() tells the two kinds of bar apart by this font
    // alone.
    return in_font(formula_font, bar(underscores, place, width));
}

Formula fraction(const Storey& numerator, const Storey& denominator, const Label& bar_label, Spacing spacing)
{
    // With the default spacing, a bar at top 1000 puts the numerator at 880 and the denominator at
    // 1240.
    const Twips middle = middle_of(bar_label);
    const Twips top = bar_label.box.place.top;
    return {
        storey_label(numerator, middle, top - spacing.above),
        bar_label,
        storey_label(denominator, middle, top + spacing.below),
    };
}

Image radical(Point place, Twips width)
{
    return {.box = {place, {width, radical_height}}, .picture = radical_drawing_a};
}

Formula with_bar_to(Twips right, const Image& sign)
{
    // A radical's bar is drawn in the second row of pixels of its box.
    const Point bar_start = moved(sign.box.place, sign.box.size.width / 2, twips_per_pixel);
    // The stroke starts at half the sign's width, inside the bar already drawn, so no gap shows:
    // at width 375 the hook ends at 150 and the stroke begins past it. `right` is a coordinate,
    // not a length.
    return {sign, Line{bar_start, {right, bar_start.top}}};
}

Formula square_root(std::string digit, Point place)
{
    // Set 240 to the left, the sign has its hook end 90 before the digit's place and its bar end
    // 135 after it.
    return {radical(moved(place, -240, 0)), line(std::move(digit), place)};
}

Image long_radical(Point place, Twips height)
{
    return {.box = {place, {1095, height}}, .picture = radical_drawing_b};
}

Image infinity(Point place)
{
    return {.box = {place, infinity_drawing.size}, .picture = infinity_drawing};
}

Formula greater_or_equal(const Label& relation)
{
    const Point place = relation.box.place;
    return {relation, Line{moved(place, 140, 190), moved(place, 0, 260)}};
}

Formula empty_set(Point place)
{
    return {in_font(regular(15.75), line("О", place, 495)), Line{moved(place, 200, 0), moved(place, 0, 360)}};
}

} // namespace runner
