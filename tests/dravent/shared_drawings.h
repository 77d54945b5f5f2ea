#pragma once

// What the two variants draw alike.

#include "dravent.h"

namespace dravent {

/// An answer of question 3: a trinomial whose first x, which ends at `x_end`, is squared.
inline Formula trinomial(const char* text, Point place, Twips x_end)
{
    return {line(text, place), left_aligned(exponent("2", {x_end + 15, place.top}))};
}

/// Question 4: the difference of two fractions, and what it equals.
inline Formula difference_of_fractions(const char* numerators, const char* first_denominator,
                                       const char* second_denominator, const char* signs)
{
    return {
        named("Label3", line(numerators, {5090, 0})),
        named("Label18", bars("_________         _________   ", {5040, 120}, 2775)),
        named("Label23", line(signs, {5930, 120})),
        line(first_denominator, {5385, 360}),
        line(second_denominator, {6600, 360}),
    };
}

/// The gap holds the expression.
inline std::string factoring_caption()
{
    return "Разложите на множители выражение" + blanks(39) + "и решите уравнение" + blanks(6);
}

/// The gap holds the equation.
inline std::string rearranging_caption()
{
    return "Дано уравнение" + blanks(60) + ".  Выразите переменную y через x." + blanks(4);
}

/// A fraction in an answer of question 6, squat enough to keep clear of the other row.
inline Formula slope(const char* numerator, const char* denominator, Point room)
{
    return fraction(numerator, denominator, centred(bar(3, room)), {.below = 180});
}

/// Question 7 goes on: "… the value of m² + n²".
inline std::vector<Label> sum_of_squares_instruction()
{
    return {
        named("Label2", instruction("и, обозначив (m ; n) решение системы, вычислите значение выражения  m   + n   .", {240, 720}, {9375, 375})),
        exponent("2", {8720, 675}),
        exponent("2", {9240, 675}),
    };
}

/// A fraction whose bar is one underscore under the numerator; the denominator stands `drop` lower.
inline Formula underlined_fraction(const char* numerator, const char* denominator, Point place, Twips drop)
{
    return fraction({numerator, place.left}, {denominator, place.left}, underscore_bar(1, place), {.above = 0, .below = drop});
}

} // namespace dravent
