/*
 * Builds the second variant, the counterpart of the first with the same eight kinds of question
 * but other numbers, wording and right answers. Each function returns a question with four
 * answers, exactly one made by right(), and variant2() gathers them in order. Pieces that both
 * variants draw alike come from shared_drawings.h, so a change there shows in both, while
 * positions written here affect this variant alone. The functions bear the same names as those of
 * the first variant and can do so because both sets have internal linkage.
 */
#include "shared_drawings.h"

namespace ombrisk {
namespace {

// (3x² + 3y²)/(2x² + 4xy + 2y²) : [x/(x² − y²) − y/(x + y)²]
Question algebraic_fractions()
{
    // The bars inside the brackets lie at 160, so these distances lead to 160 − 160 = 0 and 160 +
    // 200 = 360, the rows of the large fraction to the left. The exponents of the denominators are
    // set at 360 by hand and rely on that sum.
    constexpr Spacing in_brackets{.above = 160, .below = 200};
    // The bracket reduces to (x² + y²)/((x − y)(x + y)²) and the first fraction is 3(x² + y²)/(2(x
    // + y)²), so the quotient is 1,5(x − y), Option2. Option1 has the factor upside down, 2/3 in
    // place of 3/2.
    return {
        .frame = {.top = 600, .height = 1815},
        .caption = "Упростите выражение" + blanks(85),
        .task = {
            line("3 x   + 3 y", {3480, 0}),
            exponent("2", {3810, 0}),
            exponent("2", {4620, 0}),
            heavy_bars("______________", {3120, 80}, 2295),
            line("2 x  + 4 x y + 2 y", {3120, 360}),
            exponent("2", {3450, 360}),
            exponent("2", {5055, 360}),
            line(":", {5370, 160}),
            bracket("[", {5520, 120}),
            fraction("x", {"x  - y", 5760}, bar(8, {5745, 160}, 735), in_brackets),
            exponent("2", {5880, 360}),
            exponent("2", {6330, 360}),
            line("-", {6570, 160}),
            fraction("y", {"(x + y)", 6780}, bar(10, {6765, 160}, 1095), in_brackets),
            exponent("2", {7530, 360}),
            bracket("]", {7750, 120}),
        },
        .options = {
            wrong(Option1, {360, 1080}, fraction("2 x - 2 y", "3", bar(11, {660, 1080}, 1095), {.above = 150})),
            right(Option2, {3000, 1080}, 1455, "1,5 (x - y)"),
            wrong(Option3, {5520, 1080}, 1935, "1,5 x + 1,5 y"),
            wrong(Option4, {7920, 1080}, fraction("2", "3 x - 3 y", bar(11, {8220, 1080}, 1095))),
        },
    };
}

// (1 − 0,5m²)/(3,5m − 2) for m = −0,6
Question value_of_fraction()
{
    // With m = −0,6 the numerator is 1 − 0,18 = 0,82 and the denominator −2,1 − 2 = −4,1, which
    // gives −0,2. The spacing is spelt out to suit a bar at 135: it leads to the rows 0 and 360,
    // and the exponent at top 0 depends on the first of them.
    return {
        .frame = {.top = 2640, .height = 1335},
        .caption = "Найдите значение выражения" + blanks(72),
        .task = {
            fraction({"1 - 0,5 m", 4200}, {"3,5 m - 2", 4200}, bar(13, {4160, 135}, 1215), {.above = 135, .below = 225}),
            exponent("2", {5205, 0}),
            line("при m = - 0,6", {5760, 120}, 1695),
        },
        .options = {
            wrong(Option6, {360, 720}, 975, "2"),
            wrong(Option7, {3000, 720}, 1095, "3,6"),
            right(Option8, {5520, 720}, 975, "- 0,2"),
            wrong(Option9, {7920, 720}, 975, "1,4"),
        },
    };
}

// (√12 − √3)/√3 − (1 − √3)²/((√5 − 1)(√5 + 1))
Question square_roots()
{
    // The first fraction is 2 − 1 = 1 and the second (4 − 2√3)/4 = 1 − √3/2, so the difference is
    // √3/2, Option12. The radical over 12 is given a width of its own, 615, as it has two digits
    // to cover; the radicals over single digits do without one.
    return {
        .frame = {.top = 4200, .height = 1815},
        .caption = " Упростите выражение" + blanks(84),
        .task = {
            bars("_____________               ________________________", {3480, 135}, 4095),
            line("12  -    3", {3720, 0}),
            radical({3480, 0}, 615),
            radical({4290, 0}),
            square_root("3", {4080, 360}),
            line("-", {4920, 140}),
            line("(1 -    3)", {5760, 0}),
            radical({6210, 0}),
            exponent("2", {6660, -30}),
            conjugate_roots("(   5  - 1) (   5  + 1)"),
        },
        .options = {
            wrong(Option11, {360, 1080}, 420, "2"),
            right(Option12, {3000, 1080}, 225, "", root_over("3", "2", 3300)),
            wrong(Option13, {5640, 1080}, root_difference_over("3    3 - 2", "2", 5940)),
            wrong(Option14, {7920, 1080}, square_root("3", {8445, 1080})),
        },
    };
}

// 4 − x² > 0 and 2x² − x > 0
Question system_of_inequalities()
{
    // The first inequality gives −2 < x < 2, the second x < 0 or x > 0,5, and their overlap is
    // Option2. Option1 stands above it in the same column, at 720 against 1200, unlike in the
    // first variant, where the four answers share a row. Option3 is cut in two: its own text ends
    // after the 2, and a second label goes on with the plus, the gap for the infinity sign and the
    // closing bracket.
    return {
        .frame = {.top = 240, .height = 1815},
        .caption = "Решите систему неравенств" + blanks(73),
        .task = {
            brace({4200, -120}),
            line("4 - x   > 0,", {4560, 0}),
            exponent("2", {5055, 0}),
            line("2 x   - x > 0.", {4560, 360}),
            exponent("2", {4890, 360}),
        },
        .options = {
            wrong(Option1, {360, 720}, 2775, "(- 2 ; - 0,5) U (0 ; 2)"),
            right(Option2, {360, 1200}, 2655, "(-2 ; 0) U (0,5 ; 2)"),
            wrong(Option3, {3360, 1200}, 1935, "(- 2 ; 0) U (2 ;", // (−2; 0) ∪ (2; +∞)
                  line("+    )", {5280, 1200}),
                  infinity({5280, 1170})),
            wrong(Option4, {6480, 1200}, line("(-     ; - 2) U (- 0,5 ; 2)", {6840, 1200}), infinity({6840, 1170})),
        },
    };
}

// ((a^−1,5)³ a^−1,5 − 1)/(1 − (a^−2)^1,5)
Question rational_powers()
{
    // The numerator is a^(−4,5 − 1,5) − 1 = a^−6 − 1 and the denominator 1 − a^−3, so the quotient
    // is −(1 + a^−3), the same as −(1 + a³)/a³. For a = 2 both forms give −9/8.
    // over_one_minus_power() supplies the bar and everything below it, so only the numerator is
    // laid out here.
    return {
        .frame = {.top = 2280, .height = 1815},
        .caption = "Упростите выражение" + blanks(84),
        .task = {
            line("(a      )  a      - 1", {3600, 20}),
            exponent("- 1,5", {3825, 0}, 375),
            exponent("3", {4335, 0}),
            centred(exponent("- 1,5", {4560, 0}, 495)),
            over_one_minus_power("- 2", "1,5"),
        },
        .options = {
            right(Option6, {360, 1080}, 375, "-", // −(1 + a³)/a³
                  fraction({"1 + a", 780}, {"a", 1020}, answer_bar(7, 765)),
                  exponent("3", {1335, 960}),
                  exponent("3", {1125, 1320})),
            wrong(Option7, {2640, 1080}, // (1 − a²)/a²
                  fraction({"1 - a", 2985}, {"a", 3180}, answer_bar(8, 2925)),
                  exponent("2", {3465, 960}),
                  exponent("2", {3285, 1320})),
            wrong(Option8, {5400, 1080}, 495, "-", fraction("1 + a", "a", answer_bar(8, 5895))),
            wrong(Option9, {7800, 1080}, // a³/(1 − a)
                  fraction({"a", 8310}, "1 - a", answer_bar(7, 8055)),
                  exponent("3", {8415, 960})),
        },
    };
}

// 1 − (3x + 2)/x = (−x − 1)/(x + 2)
Question rational_equation()
{
    // With the bars at 150 these distances give the rows 0 and 360; moving the bars calls for new
    // distances if the rows are to stay.
    constexpr Spacing spacing{.above = 150, .below = 210};
    // The left side is −2(x + 1)/x and the right side −(x + 1)/(x + 2), so either x = −1 or 2(x +
    // 2) = x, which gives x = −4. Neither root makes a denominator zero. The 1, the minus and the
    // equals sign are one text, and the first fraction is drawn over the run of spaces in its
    // middle.
    return {
        .frame = {.top = 4320, .height = 1695},
        .caption = "Решите уравнение" + blanks(93),
        .task = {
            line("1 -                =", {3120, 150}, 1815),
            fraction({"3 x + 2", 3600}, {"x", 3960}, centred(bar(9, {3480, 150}, 1095)), spacing),
            fraction({"- x - 1", 5040}, {"x + 2", 5160}, centred(bar(9, {4880, 150}, 1095)), spacing),
        },
        .options = {
            wrong(Option11, {360, 960}, 1215, "- 3"),
            wrong(Option12, {2640, 960}, 1335, "2 ; 3"),
            wrong(Option13, {5400, 960}, 1455, "1 ; 4"),
            right(Option14, {7800, 960}, 1575, "- 4 ; - 1"),
        },
    };
}

// The sum of six terms of the geometric progression with b₁ = −8, b₂ = 4
Question geometric_progression()
{
    // The ratio is −0,5, and the terms −8 + 4 − 2 + 1 − 0,5 + 0,25 add up to −5,25. The indices
    // are placed for this instruction, which begins at 720; the one in the first variant begins at
    // 360, so their positions cannot be copied from there.
    return {
        .frame = {.top = 240, .height = 2415},
        .instruction = {
            named("Label6", centred(instruction("Найдите сумму первых шести членов геометрической прогрессии, если "
                                                "b  = - 8 ;  b  = 4.",
                                                {720, 480},
                                                {8175, 720}))),
            lower_index("1", {4080, 920}),
            lower_index("2", {5100, 920}),
        },
        .options = {
            right(Option1, {360, 1560}, 1455, "- 5,25"),
            wrong(Option2, {2760, 1560}, 1575, "- 3,75"),
            wrong(Option3, {5400, 1560}, 1095, "4,5"),
            wrong(Option4, {7800, 1560}, 855, "- 4,5"),
        },
    };
}

// The other common point of y = ax² and y = 1 − 2x, which meet in (2; −3)
Question parabola_and_line()
{
    // The point (2; −3) fixes a = −3/4, and 3x² − 8x + 4 = 0 then has the second root 2/3, where y
    // = 1 − 4/3 = −1/3. Signs, brackets and semicolons are plain text with gaps for the fractions,
    // and thirds() takes only a left edge because its bars all lie at 1920, the top of the answer
    // row.
    return {
        .frame = {.top = 2880, .height = 2775},
        .instruction = {
            named("Label21", centred(instruction("Графики функций y = a x    и  y = 1 - 2 x пересекаются в точке (2 ; - 3). "
                                                 "Найдите и запишите координаты другой точки пересечения графиков.",
                                                 {480, 480},
                                                 {8775, 855}))),
            exponent("2", {3720, 430}),
        },
        .options = {
            right(Option6, {360, 1920}, 375, "(", // (2/3; −1/3)
                  thirds("2", 690),
                  line("; -      )", {1200, 1920}),
                  thirds("1", 1440)),
            wrong(Option7, {2760, 1920}, line("( -      ;      )", {3000, 1920}), thirds("1", 3255), thirds("4", 3765)),
            wrong(Option8, {5400, 1920}, // (1/3; −2/3)
                  line("(      ; -       )", {5640, 1920}),
                  thirds("1", 5715),
                  thirds("2", 6450)),
            wrong(Option9, {7800, 1920}, // (−2/3; −4/3)
                  line("( -      ; -     )", {8040, 1920}),
                  thirds("2", 8295),
                  thirds("4", 8955)),
        },
    };
}

} // namespace

Variant variant2()
{
    // The sequence has to agree with the frame tops and option numbers, which start again at
    // system_of_inequalities() and at geometric_progression().
    return {
        .questions = {
            algebraic_fractions(),
            value_of_fraction(),
            square_roots(),
            system_of_inequalities(),
            rational_powers(),
            rational_equation(),
            geometric_progression(),
            parabola_and_line(),
        },
    };
}

} // namespace ombrisk
