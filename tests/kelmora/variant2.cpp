/*
 * Builds the second variant of the grade 8 test, question for question the counterpart of the
 * first, with frames of the same size and place. Its functions stay in an unnamed namespace, since
 * the first variant uses the same names; variant2() gathers their results. The pieces of a formula
 * are placed independently, by coordinates that suit just these texts: the same exponent or
 * radical can stand some way off from where the first variant has it. After a change of numbers
 * the answer has to be worked out anew, because nothing here computes it; right() merely marks an
 * option.
 */
#include "kelmora.h"

namespace kelmora {
namespace {

// (4m − 5m²)/(2m − 3) for m = 0,6
Question value_of_fraction()
{
    // The numerator is 2,4 − 1,8 = 0,6 and the denominator 1,2 − 3 = −1,8, which gives −1/3.
    // Option2 is the inverse, −3. Option3 stands at 3000 and Option2 at 5520, so from left to
    // right the names do not run in order.
    return {
        .frame = {.top = 600, .height = 1815},
        .caption = "Найдите значение выражения" + blanks(72),
        .task = {
            line("4 m - 5 m", {4140, 0}, 1215),
            exponent("2", {5220, 0}),
            underscore_bar(9, {4200, 0}, 1095),
            line("2 m - 3", {4320, 360}, 855),
            line("при m = 0,6", {5760, 120}, 1695),
        },
        .options = {
            wrong(Option1, {360, 1080}, 495, "8"),
            wrong(Option2, {5520, 1080}, 735, "-3"),
            right(Option3, {3000, 1080}, 375, "-", fraction("1", "3", bar(3, {3430, 1080}))),
            wrong(Option4, {7920, 1080}, fraction("2", "3", bar(3, {8160, 1080}, 495))),
        },
    };
}

// 2x² − 5x − 7 = 0
Question quadratic_equation()
{
    // The discriminant is 25 + 56 = 81, so x = (5 ± 9) / 4, that is 3,5 and −1. Option8 has both
    // signs turned round. In Option6 and Option7 the fraction comes last, so its bar has to start
    // beyond the text of the first root.
    return {
        .frame = {.top = 2640, .height = 1455},
        .caption = "Решите уравнение" + blanks(95),
        .task = {
            line("2 x  - 5 х - 7 = 0", {4200, 0}, 2175),
            left_aligned(exponent("2", {4560, 0})),
        },
        .options = {
            wrong(Option6, {360, 720}, 975, "- 0,5 ;", fraction("7", "4", bar(3, {1360, 720}))),
            wrong(Option7, {3000, 720}, 975, "0,5 ; -", fraction("7", "4", bar(3, {4020, 720}))),
            wrong(Option8, {5520, 720}, 1335, "1 ; - 3,5"),
            right(Option9, {7920, 720}, 1575, "- 1 ; 3,5"),
        },
    };
}

// (2√3,5)² − √3 √0,27 + √5/√20
Question square_roots()
{
    // 4 · 3,5 − √0,81 + √(1/4) = 14 − 0,9 + 0,5 = 13,6. The last fraction is built from single
    // pieces, not with fraction(), so numerator, bar and denominator each have their own place and
    // name. Its two radicals are at different left edges, 7200 over the 5 and 7140 over the wider
    // 20, and the lower one has its bar drawn on to 7575 to cover both digits.
    return {
        .frame = {.top = 4320, .height = 1695},
        .caption = "Найдите значение выражения" + blanks(72),
        .task = {
            named("Label26", line("(2   3,5)   -    3   0,27  +   ", {4200, 120}, 3735)),
            with_bar_to(4980, named("Image6", radical({4440, 120}, 495))),
            named("Label15", left_aligned(exponent("2", {5130, 120}))),
            named("Image7", radical({5490, 120})),
            with_bar_to(6540, named("Image8", radical({5910, 120}))),
            named("Label17", line("5", {7400, 0})),
            named("Image4", radical({7200, 0})),
            named("Label21", bar(6, {7080, 120}, 855)),
            named("Label19", line("20", {7320, 360})),
            with_bar_to(7575, named("Image5", radical({7140, 360}))),
        },
        .options = {
            wrong(Option11, {360, 1080}, 900, "12,8"),
            wrong(Option12, {3000, 1080}, 945, "15,2"),
            wrong(Option13, {5640, 1080}, 975, "14,6"),
            right(Option14, {7920, 1080}, 1335, "13,6"),
        },
    };
}

// ((a + b)/(a² − ab) − 2b/(a² − b²)) · (b² − a²)/(1 + b²/a²)
Question algebraic_fractions()
{
    // For the options whose answer is a fraction: the gap below the bar that slope() uses in the
    // grade 7 test, too.
    constexpr Spacing compact{.below = 180};
    // The brackets come to (a² + b²) / (a(a² − b²)), and the last factor is (b² − a²) · a² / (a² +
    // b²); the sums of squares cancel, and the opposite differences leave −a. The denominator of
    // the last factor holds a fraction of its own, b²/a², whose two exponents are separate labels
    // at 7680 and must follow it if it moves. Option1 misses the change of sign.
    return {
        .frame = {.top = 240, .height = 1935},
        .caption = "Упростите выражение" + blanks(88),
        .task = {
            line("(                -                )  *", {3480, 120}, 4215),
            line("a + b           2 b                  b  - a", {3840, 0}, 4215),
            exponent("2", {7050, 0}),
            exponent("2", {7490, 0}),
            bars("___________         ___________              ________________", {3600, 120}, 4935),
            line("a  - a b", {3720, 360}, 855),
            exponent("2", {3810, 360}),
            line("a  - b", {5160, 360}, 855),
            exponent("2", {5270, 360}),
            exponent("2", {5730, 360}),
            line("1 +", {6980, 430}),
            fraction({"b", 7560}, {"a", 7560}, centred(bar(3, {7440, 430}, 495)), {.below = 185}),
            exponent("2", {7680, 310}),
            exponent("2", {7680, 615}),
        },
        .options = {
            wrong(Option1, {360, 1200}, 735, "a"),
            wrong(Option2, {3120, 1200}, 375, "-", fraction("a + b", "a", centred(bar(8, {3600, 1200}, 735)), compact)),
            wrong(Option3, {5760, 1200}, fraction("a", "a - b", centred(bar(8, {6000, 1200}, 735)), compact)),
            right(Option4, {8160, 1200}, 615, "- a"),
        },
    };
}

// 2 − (x² + 2x − 3)/(3 + x) = 0
Question rational_equation()
{
    // Multiplying out leaves x² = 9, but x = −3 makes the denominator zero, so 3 is the one root.
    // Option9 keeps both, Option8 the excluded one. The space that opens the numerator's text
    // counts towards where its x lands, and so towards the place of the exponent.
    return {
        .frame = {.top = 2400, .height = 1695},
        .caption = "Решите уравнение" + blanks(98),
        .task = {
            line("2 -                       = 0", {4200, 120}, 2775),
            fraction({" х  + 2 x - 3", 4650}, "3 + х", centred(bar(16, {4440, 120}, 1815))),
            exponent("2", {4845, 0}),
        },
        .options = {
            wrong(Option6, {360, 1080}, 1095, "3 ; - 2"),
            right(Option7, {3120, 1080}, 615, "3"),
            wrong(Option8, {5760, 1080}, 615, "- 3"),
            wrong(Option9, {8160, 1080}, 1215, "3 ; - 3"),
        },
    };
}

// (−3)⁻² + 0,3⁻¹ − (√5)⁰
Question integer_powers()
{
    // 1/9 + 3 1/3 − 1 = 2 4/9. Option12, 2 1/3, is what remains if the first term is lost. The
    // options with a whole part carry it as their text, and the bar of the fraction starts 480 to
    // the right of the option: 8160 + 480 = 8640 for the last.
    return {
        .frame = {.top = 4320, .height = 1695},
        .caption = "Найдите значение выражения" + blanks(75),
        .task = {
            line("(-3)    + 0,3    - (   5 )", {4200, 90}, 2775),
            exponent("- 2", {4560, 0}, 255),
            exponent("- 1", {5480, 0}, 255),
            radical({6075, 90}),
            exponent("0", {6420, 0}, 255),
        },
        .options = {
            wrong(Option11, {360, 960}, fraction("2", "3", bar(3, {650, 960}))),
            wrong(Option12, {3120, 960}, 495, "2", fraction("1", "3", bar(3, {3600, 960}))),
            wrong(Option13, {5760, 960}, 495, "1", fraction("5", "9", bar(3, {6240, 960}))),
            right(Option14, {8160, 960}, 495, "2", fraction("4", "9", bar(3, {8640, 960}))),
        },
    };
}

// 3x + 0,4x² = 0
Question incomplete_quadratic()
{
    // x(3 + 0,4x) = 0 gives 0 and −3 / 0,4 = −7,5. Option3 has lost the minus. Where a fraction is
    // the first root, as in Option1 and Option4, the zero follows as a line of its own, placed
    // clear of the bar's right end.
    return {
        .frame = {.top = 240, .height = 2175},
        .caption = "Решите уравнение" + blanks(95),
        .task = {
            line("3 х + 0,4 х   = 0", {4680, 90}, 2055),
            exponent("2", {5900, 50}),
        },
        .options = {
            wrong(Option1, {360, 1320}, // 2/35; 0
                  fraction("2", "35", centred(bar(4, {480, 1320}, 735))),
                  line("; 0", {1080, 1320}, 495)),
            right(Option2, {2880, 1320}, 1455, "- 7,5 ; 0"),
            wrong(Option3, {5520, 1320}, 1215, "7,5 ; 0"),
            // The button covers the start of this bar; the storeys are centred on what shows.
            wrong(Option4, {7920, 1320}, 495, "-", // −2/15; 0
                  fraction({"2", 8490}, {"15", 8430}, centred(bar(5, {8240, 1320}, 495))),
                  line("; 0", {8880, 1320}, 375)),
        },
    };
}

// 4x − 1 > 6x + 0,5 and x/2 ≥ x/5 − 1
Question system_of_inequalities()
{
    // The first inequality gives 2x < −1,5, so x < −0,75 with the end left out; the second, times
    // 10, gives 3x ≥ −10, so x ≥ −3 1/3 with the end included. The fraction cuts the interval in
    // two in Option7 and Option8: the option's text stops before it and a further line goes on
    // after it. Option6 is one line instead, with gaps for the fraction and both infinity signs,
    // so its text and three positions depend on each other.
    return {
        .frame = {.top = 2640, .height = 3015},
        .caption = "Решите систему неравенств" + blanks(74),
        .task = {
            brace({4560, 0}),
            line("4 х - 1 > 6 х + 0,5 ,", {4920, 0}, 2895),
            line(" х       х  ", {4920, 360}, 2055),
            bars("___         ___", {4920, 480}, 1575),
            line("2       5  ", {5000, 720}, 2055),
            greater_or_equal(line(">        - 1 .", {5280, 480}, 2055)),
        },
        .options = {
            wrong(Option6, {360, 1440}, // (−∞; 3 1/3] ∪ (−0,75; +∞)
                  line("(-     ; 3    ] U (- 0,75 ; +     )", {720, 1440}, 3495),
                  infinity({720, 1425}),
                  fraction("1", "3", centred(bar(2, {1410, 1440}, 615))),
                  infinity({3315, 1425})),
            wrong(Option7, {360, 2160}, 1455, " [ 0,75 ; 3 ", // [0,75; 3 1/3]
                  fraction("1", "3", centred(bar(2, {1720, 2160}))),
                  line("]", {2040, 2160})),
            right(Option8, {5520, 2160}, 855, "[ - 3", // [−3 1/3; −0,75)
                  fraction("1", "3", centred(bar(2, {6330, 2160}, 255))),
                  line("; - 0,75 )", {6600, 2160}, 975)),
            wrong(Option9, {7920, 2160}, empty_set({8280, 2160})),
        },
    };
}

} // namespace

// Keeps to the sequence of variant1(), so that questions of one number ask for the same skill.
// Each function is called once per call of variant2(), and the result holds the questions
// themselves in this order. The frames in it leave 225 between neighbours of a group, for instance
// 2400 + 1695 = 4095 and then 4320.
Variant variant2()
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
