#pragma once

// What the two variants draw alike.

#include "ombrisk.h"

namespace ombrisk {

/// An answer of question 3: √radicand / denominator.
inline Formula root_over(const char* radicand, const char* denominator, Twips left)
{
    return {fraction({radicand, left + 270}, denominator, bar(5, {left, 1080}, 495)), radical({left + 30, 960})};
}

/// An answer of question 3 whose numerator is a digit, a root of a digit, and a subtrahend.
inline Formula root_difference_over(const char* numerator, const char* denominator, Twips left)
{
    return {fraction({numerator, left + 15}, denominator, bar(11, {left, 1080}, 1095)), radical({left + 225, 960})};
}

/// The denominator of question 3: the product of two brackets that each begin with the root of a digit.
inline Formula conjugate_roots(const char* text)
{
    return {line(text, {5280, 360}), radical({5385, 360}), radical({6450, 360})};
}

/// The bar and the denominator of question 5: 1 − (a to the `inner`) to the `outer`.
inline Formula over_one_minus_power(const char* inner, const char* outer)
{
    return {
        centred(bar(20, {3480, 150}, 2055)),
        line("1 - ( a    )", {3840, 360}),
        exponent(inner, {4350, 330}, 375),
        exponent(outer, {4785, 330}, 375),
    };
}

/// The bar of an answer of question 5.
inline Label answer_bar(std::size_t underscores, Twips left)
{
    return centred(bar(underscores, {left, 1080}, 735));
}

/// A coordinate in an answer of question 8: numerator/3.
inline Formula thirds(const char* numerator, Twips left)
{
    return fraction(numerator, "3", centred(bar(3, {left, 1920}, 495)));
}

} // namespace ombrisk
