#pragma once

// What the two variants draw alike.

#include "sulvane.h"

namespace sulvane {

/// The instruction of questions 1 to 7.
inline Label derivative_instruction(Twips left)
{
    return named("Label1", in_font(bold(14.25), line("Найдите y ', если:", {left, 600}, 2775)));
}

/// The instruction of question 8.
inline Label tangent_instruction(Twips left)
{
    const Label words = line("Составьте уравнение касательной для функции f (x), если:", {left, 400}, 8535);
    return named("Label21", centred(in_font(bold(14.25), words)));
}

/// An exponent that stands above its line, whose top is that of `place`.
inline Label raised_exponent(const char* text, Point place, Twips rise = 120)
{
    return left_aligned(exponent(text, {place.left, place.top - rise}));
}

/// The rise in an answer right under another, where the usual one would make it an index of the line above.
inline constexpr Twips low_rise = 45;

/// An answer of question 2: numerator/x².
inline Formula over_x_squared(const char* numerator, Twips left, Twips bar_width)
{
    return {fraction(numerator, {"x", left - 15}, bar(2, {left, 960}, bar_width)), exponent("2", {left + 105, 1200})};
}

/// The bar of the fractions of questions 5 to 7.
inline Label wide_bar(std::size_t underscores, Point place)
{
    return centred(bar(underscores, place, 1095));
}

/// An answer of question 6.
inline Formula one_over(const char* denominator, Twips left)
{
    return fraction("1", denominator, wide_bar(10, {left, 1080}));
}

/// The same with the function squared; the exponent stands `offset` into the fraction.
inline Formula one_over_squared(const char* denominator, Twips left, Twips offset)
{
    return {one_over(denominator, left), exponent("2", {left + offset, 1320})};
}

/// The task of question 7: y = numerator/denominator.
inline Formula quotient(const char* numerator, const char* denominator)
{
    return {named("Label5", line("y =", {480, 360}, 495)), fraction(numerator, denominator, wide_bar(10, {840, 360}))};
}

} // namespace sulvane
