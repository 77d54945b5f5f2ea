/*
 * Builds the first variant of the grade 8 test: eight functions describe a question each, and
 * variant1() puts them in order. Each task is a caption with a gap of blanks, and a formula put
 * together from labels laid over one another: text lines with spaces left free, then the
 * exponents, bars, radicals, fractions and signs that fill them. The pieces know nothing of each
 * other, so a formula that moves has to move piece by piece. Four options follow, one of them made
 * with right(); a fraction or sign that plain text cannot show is passed along with its option as
 * further pieces.
 */
#include "kelmora.h"

namespace kelmora {
namespace {

// (5a² − 2a)/(1 − 4a) for a = −0,2
Question value_of_fraction()
{
    // The numerator is 5 · 0,04 + 0,4 = 0,6 and the denominator 1 + 0,8 = 1,8, which gives 1/3.
    // Option2 is the fraction upside down, 3. The underscore bar shares the numerator's place,
    // because underscores are drawn at the foot of their line; the denominator follows 360 lower.
    return {
        .frame = {.top = 600, .height = 1815},
        .caption = "Найдите значение выражения" + blanks(72),
        .task = {
            line("5 a  - 2 а", {4200, 0}, 1215),
            exponent("2", {4510, 0}),
            underscore_bar(9, {4200, 0}, 1095),
            line("1 - 4 а", {4320, 360}, 855),
            line("при а = - 0,2", {5760, 120}, 1695),
        },
        .options = {
            wrong(Option1, {360, 1080}, 495, "1", fraction("1", "3", bar(3, {840, 1080}, 495))),
            wrong(Option2, {3000, 1080}, 735, "3"),
            right(Option3, {5520, 1080}, fraction("1", "3", bar(3, {5820, 1080}))),
            wrong(Option4, {7920, 1080}, 615, "- 6"),
        },
    };
}

// 3x² − 2x − 5 = 0
Question quadratic_equation()
{
    // The discriminant is 4 + 60 = 64, so x = (2 ± 8) / 6, that is 1 2/3 and −1. Options with
    // fractions are a chain of pieces: the whole part is the option's text, then come the fraction
    // and a line with the semicolon and the second root, each at its own left edge.
    return {
        .frame = {.top = 2640, .height = 1455},
        .caption = "Решите уравнение" + blanks(95),
        .task = {
            line("3 x  - 2 х - 5 = 0", {4200, 0}, 2175),
            left_aligned(exponent("2", {4560, 0})),
        },
        .options = {
            wrong(Option6, {360, 720}, 1575, "1,5 ; -2,5"),
            wrong(Option7, {3000, 720}, 495, "1", // 1 3/4; −1/4
                  fraction("3", "4", bar(3, {3480, 720})),
                  line("; -", {3840, 720}, 975),
                  fraction("1", "4", bar(3, {4200, 720}))),
            right(Option8, {5520, 720}, 495, "1", // 1 2/3; −1
                  fraction("2", "3", bar(3, {6000, 720})),
                  line("; -1", {6360, 720}, 495)),
            wrong(Option9, {7920, 720}, 1575, "-1,5 ; 2,5"),
        },
    };
}

// (3√7,5)² − √3 √0,12 + √2/√8
Question square_roots()
{
    // 9 · 7,5 − √0,36 + √(1/4) = 67,5 − 0,6 + 0,5 = 67,4. The text leaves spaces in front of the
    // numbers for the radical signs. with_bar_to() is given the x where the bar over the number is
    // to end, so a longer number needs a larger one. The digits of the last fraction are at 7280
    // and both of its radicals at 7080, one for each storey.
    return {
        .frame = {.top = 4320, .height = 1695},
        .caption = "Найдите значение выражения" + blanks(73),
        .task = {
            line("(3   7,5)   -    3   0,12  +   ", {4200, 120}, 3735),
            with_bar_to(4980, radical({4440, 120}, 495)),
            left_aligned(exponent("2", {5120, 120})),
            radical({5490, 120}),
            with_bar_to(6540, radical({5910, 120})),
            fraction({"2", 7280}, {"8", 7280}, bar(6, {6990, 100}, 855), {.above = 100, .below = 260}),
            radical({7080, 0}),
            radical({7080, 360}),
        },
        .options = {
            right(Option11, {360, 960}, 900, "67,4"),
            wrong(Option12, {3000, 960}, 945, "66,8"),
            wrong(Option13, {5640, 960}, 975, "28,4"),
            wrong(Option14, {7920, 960}, 1335, "80,6"),
        },
    };
}

// (y/(xy − x²) + x/(xy − y²)) : (x² + 2xy + y²)/(1/x + 1/y)
Question algebraic_fractions()
{
    // The sum in brackets is (y² − x²) / (xy(y − x)) = (x + y)/(xy), and the divisor is (x + y)² ·
    // xy/(x + y) = xy(x + y); the quotient is 1/(x²y²). One text line carries the numerators of
    // all three large fractions and one string their bars, so a space added to either shifts
    // everything to the right of it and parts it from the exponents.
    return {
        .frame = {.top = 240, .height = 1935},
        .caption = "Упростите выражение" + blanks(89),
        .task = {
            line("(               +                )  :", {3240, 120}, 4215),
            // The numerators stand a little high, to keep the tails of their y off the bars.
            line("y                  x              x  + 2 x y + y", {3720, -30}, 4215),
            exponent("2", {6500, -30}),
            exponent("2", {7890, -30}),
            bars("___________         ___________              ___________________", {3360, 120}, 5175),
            line("x y - x", {3480, 360}, 855),
            exponent("2", {4200, 360}),
            line("x y - y", {4800, 360}, 855),
            exponent("2", {5520, 360}),
            line("1         1", {6720, 300}, 1095),
            centred(bar(3, {6550, 450}, 495)),
            centred(bar(3, {7370, 450}, 495)),
            line("+", {7080, 495}),
            line("x", {6720, 615}, 615),
            line("y", {7560, 615}, 615),
        },
        .options = {
            right(Option1, {360, 1200}, // 1/(x²y²)
                  fraction("1", {"x  y  ", 720}, centred(bar(8, {600, 1080}, 735))),
                  exponent("2", {840, 1320}),
                  exponent("2", {1120, 1320})),
            wrong(Option2, {3120, 1200}, fraction("1", "x + y", centred(bar(8, {3360, 1080}, 735)))),
            wrong(Option3, {5760, 1200}, 975, "х + y"),
            wrong(Option4, {8160, 1200}, 615, "1"),
        },
    };
}

// 1 − (2x² − x − 6)/(2 − x) = 0
Question rational_equation()
{
    // Multiplying out leaves x² = 4, but x = 2 makes the denominator zero, so −2 alone is a root.
    // Option7 is for those who keep both and Option8 for those who drop the wrong one. The
    // numerator is given its own left edge, 4995, and the exponent at 5325 goes with it.
    return {
        .frame = {.top = 2400, .height = 1695},
        .caption = "Решите уравнение" + blanks(98),
        .task = {
            line("1 -                       = 0", {4440, 120}, 2535),
            fraction({"2 х  - х - 6", 4995}, "2 - х", centred(bar(16, {4680, 120}, 1815))),
            exponent("2", {5325, 0}),
        },
        .options = {
            in_font(regular(12.75), wrong(Option6, {360, 1080}, 2295, "корней нет")),
            wrong(Option7, {3120, 1080}, 1455, "- 2 ; 2"),
            wrong(Option8, {5760, 1080}, 495, "2"),
            right(Option9, {8160, 1080}, 855, "- 2"),
        },
    };
}

// (−2)⁻² + 0,4⁻¹ − (√3)⁰
Question integer_powers()
{
    // 0,25 + 2,5 − 1 = 1,75: a negative power inverts, the square of −2 is positive and the zero
    // power is 1. Option13 comes from taking the first term as −0,25. The exponents stand 80 above
    // the text line.
    return {
        .frame = {.top = 4320, .height = 1695},
        .caption = "Найдите значение выражения" + blanks(75),
        .task = {
            line("(-2)    + 0,4    - (   3 )", {4440, 80}, 2775),
            exponent("- 2", {4800, 0}, 255),
            exponent("- 1", {5730, 0}, 255),
            radical({6310, 80}),
            exponent("0", {6660, 0}, 255),
        },
        .options = {
            wrong(Option11, {360, 960}, 735, "2,5"),
            right(Option12, {3120, 960}, 1335, "1,75"),
            wrong(Option13, {5760, 960}, 1455, "1,25"),
            wrong(Option14, {8160, 960}, 855, "2,25"),
        },
    };
}

// 5x − (2/7)x² = 0
Question incomplete_quadratic()
{
    // x(5 − 2/7 x) = 0 gives 0 and 35/2 = 17,5. Option3 forgets the zero, and Option2 has the
    // second root upside down, 2/35.
    return {
        .frame = {.top = 240, .height = 2175},
        .caption = "Решите уравнение" + blanks(95),
        .task = {
            line("5 х -        х   = 0", {4680, 90}, 2055),
            fraction("2", "7", centred(bar(3, {5160, 90}, 735))),
            exponent("2", {5930, 40}),
        },
        .options = {
            wrong(Option1, {360, 1320}, fraction("2", "35", centred(bar(4, {450, 1320}, 735)))),
            wrong(Option2, {2880, 1320}, 615, "0 ;", fraction("2", "35", centred(bar(4, {3560, 1320}, 495)))),
            wrong(Option3, {5520, 1320}, 1095, "17,5"),
            right(Option4, {7920, 1320}, 1455, "0 ; 17,5"),
        },
    };
}

// 3x − 2 < 5x − 1,5 and x/5 ≥ x/3 − 2
Question system_of_inequalities()
{
    // The first inequality gives 2x > −0,5, so x > −0,25 with the end left out; the second, times
    // 15, gives 2x ≤ 30, so x ≤ 15 with the end included. Hence one round and one square bracket.
    // The second inequality is spread over three lines for numerators, bars and denominators, and
    // a fourth for the sign and the −2, so its columns must be kept in step. The infinity signs of
    // Option6 fill gaps in its text.
    return {
        .frame = {.top = 2640, .height = 3015},
        .caption = "Решите систему неравенств" + blanks(74),
        .task = {
            brace({4560, 0}),
            line("3 х - 2 < 5 х - 1,5 ,", {4920, 0}, 2895),
            line(" х       х  ", {4920, 360}, 2055),
            bars("___         ___", {4920, 480}, 1575),
            line("5       3  ", {5000, 720}, 2055),
            greater_or_equal(line(">        - 2 .", {5280, 480}, 2055)),
        },
        .options = {
            wrong(Option6, {360, 1440}, // (−∞; −15] ∪ (−0,25; +∞)
                  line("(-     ; - 15] U (- 0,25 ; +     )", {720, 1440}, 3495),
                  infinity({720, 1425}),
                  infinity({3255, 1425})),
            wrong(Option7, {360, 2160}, 1935, " [- 15 ; - 0,25]"),
            right(Option8, {5520, 2160}, 2055, "(- 0,25 ; 15]"),
            wrong(Option9, {7920, 2160}, empty_set({8280, 2160})),
        },
    };
}

} // namespace

// Questions come in groups of three, three and two, as their frames show: the tops rise from 600,
// then from 240 and again from 240. The names Option1 to Option4 come back in the first question
// of each group, so the list cannot be reordered without changing frames and option names too.
Variant variant1()
{
    return {
        .questions = {
            value_of_fraction(),
            quadratic_equation(),
            square_roots(),
            algebraic_fractions(),
            rational_equation(),
            integer_powers(),
            incomplete_quadratic(),
            system_of_inequalities(),
        },
    };
}

} // namespace kelmora
