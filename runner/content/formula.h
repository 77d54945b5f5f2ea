#pragma once

// The words in which formulas are drawn. Nothing is typeset at run time: a line of a formula is one label
// whose runs of blanks are rooms, and the other elements are put into those rooms by coordinates.
// docs/questions.md has the glyph widths to reckon with.

#include "page/controls.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace runner {

/// Any number of elements. Formulas nest in braces: `{line(…), fraction(…)}`.
struct Formula {
    Formula() = default;
    Formula(Label label);
    Formula(Image image);
    Formula(Line stroke);
    Formula(std::initializer_list<Formula> parts);

    std::vector<Element> elements;
};

inline constexpr Twips line_height = 375;
inline constexpr Font script_font = regular(9.75);
inline constexpr Font instruction_font = bold_italic(12.75);

std::string blanks(std::size_t count);

// Text

/// One line of a formula. Without a width, its box has 120 to the character and a little to spare.
Label line(std::string text, Point place);
Label line(std::string text, Point place, Twips width);
Label line(std::string text, Point place, Size size);

/// Right-aligned in the room after its base, and level with the top of the base's line or a little above.
Label exponent(std::string text, Point place, Twips width = 135);

/// Like an exponent, but 120 below the top of its line.
Label lower_index(std::string text, Point place);

/// The words of a task inside the frame.
Label instruction(std::string text, Point place, Size size);

/// The "{" of a system, 360 left of its lines.
Label brace(Point place);

/// A "[" or "]" tall enough to enclose fractions.
Label bracket(std::string text, Point place);

Label centred(Label label);
Label left_aligned(Label label);
Label in_font(Font font, Label label);

/// Gives the control its name on the page, by which its widget can be found. Most elements need none.
template <class Control>
Control named(const char* name, Control control)
{
    control.name = name;
    return control;
}

// Fractions

/// A bar of underscores, 90 each.
Label bar(std::size_t underscores, Point place, Twips width = 375);

/// Several bars in one label: runs of underscores with blanks, 45 each, between them.
Label bars(std::string runs, Point place, Twips width);

/// Bars in the heavy face, whose underscore is 150 and whose blank is 75.
Label heavy_bars(std::string runs, Point place, Twips width);

/// A bar in the formula font, 135 to the underscore, that stands at the numerator's own top.
Label underscore_bar(std::size_t underscores, Point place, Twips width = 375);

/// A numerator or a denominator: centred on the bar, unless it says where it begins.
struct Storey {
    Storey(const char* caption) : text(caption) {}
    Storey(const char* caption, Twips start) : text(caption), left(start) {}

    std::string text;
    std::optional<Twips> left;
};

/// How far the numerator's top stands above the bar label's top, and the denominator's top below it.
struct Spacing {
    Twips above = 120;
    Twips below = 240;
};

/// `bar_label` is a single bar of either kind. It stands at the top of the line that runs through the
/// fraction.
Formula fraction(const Storey& numerator, const Storey& denominator, const Label& bar_label,
                 Spacing spacing = {});

// Signs

/// Drawing A, level with its radicand. The hook takes the left two fifths, the bar the rest.
Image radical(Point place, Twips width = 375);

/// Carries a radical's bar on to `right`. A wider radical would have a hook too wide for three blanks.
Formula with_bar_to(Twips right, const Image& sign);

/// One digit at `place`, under a radical of its own.
Formula square_root(std::string digit, Point place);

/// Drawing B, for a long radicand: the hook begins 170 right of `place`, the bar runs from 270 to 1025.
Image long_radical(Point place, Twips height = 855);

/// The sign lies 215 to 430 right of `place`.
Image infinity(Point place);

/// A line that begins with ">", and the stroke that makes it "greater or equal".
Formula greater_or_equal(const Label& relation);

Formula empty_set(Point place);

} // namespace runner
