/*
 * Builds the second variant: the same eight kinds of question as the first, in the same order and
 * the same frames, with other numbers. The functions share their names with those of the first
 * variant, which works because both sets sit in unnamed namespaces; only variant2() is seen from
 * outside. What both variants word or draw alike comes from shared_drawings.h, so a change there
 * reaches both. The rest of each formula is placed by hand here, and the right option often stands
 * elsewhere than in the first variant, so neither coordinates nor right() can be copied across
 * unchecked.
 */
#include "shared_drawings.h"

namespace dravent {
namespace {

// a² − 4bc for a = 7, b = −8, c = −12
Question value_of_expression()
{
    // 49 − 4 · (−8) · (−12) = 49 − 384 = −335. Option3 is the sum in place of the difference: 49 +
    // 384 = 433.
    return {
        .frame = {.top = 600, .height = 1815},
        .caption = "Найдите значение выражения" + blanks(72),
        .task = {
            named("Label8", line("a  - 4 b c , если a = 7, b = - 8,  c = -12. ", {4200, 0}, {3615, 975})),
            exponent("2", {4300, 0}),
        },
        .options = {
            wrong(Option1, {360, 1080}, 855, "413"),
            wrong(Option2, {3000, 1080}, 1095, "- 370"),
            wrong(Option3, {5520, 1080}, 1095, "433"),
            right(Option4, {7920, 1080}, 1095, "- 335"),
        },
    };
}

// 3 − 4(2x − 5) = 2 − 6x
Question linear_equation()
{
    // The brackets open to 23 − 8x = 2 − 6x, so 2x = 21 and x = 10,5. Option6 is the inverse,
    // 2/21.
    return {
        .frame = {.top = 2640, .height = 1455},
        .caption = "Решите уравнение" + blanks(95),
        .task = named("Label13", line("3 - 4 ( 2 х - 5 ) = 2 - 6 x", {4200, 0}, 3135)),
        .options = {
            wrong(Option6, {360, 720}, fraction("2", "21", bar(3, {650, 720}))),
            wrong(Option7, {3000, 720}, 1095, "8,5"),
            right(Option8, {5520, 720}, 1215, "10,5"),
            wrong(Option9, {7920, 720}, 855, "12"),
        },
    };
}

// (3x − 4)(5x + 2) − 3(2x − 3)²
Question expanding_products()
{
    // 15x² − 14x − 8 less 12x² − 36x + 27 leaves 3x² + 22x − 35. Option13 has the last two signs
    // turned round. The squares are placed from where each first x ends, so a longer first
    // coefficient needs a larger last argument.
    return {
        .frame = {.top = 4320, .height = 1695},
        .caption = "Упростите выражение" + blanks(85),
        .task = {
            named("Label26", line("( 3 х - 4 ) (5 х + 2 ) - 3 ( 2 х - 3 )", {4120, 75}, 3735)),
            left_aligned(exponent("2", {7820, 50})),
        },
        .options = {
            wrong(Option11, {360, 600}, 225, "", trinomial("- 3 х  - 12 х + 15", {600, 600}, 1110)),
            right(Option12, {360, 960}, 225, "", trinomial("  3 х  + 22 х - 35", {600, 980}, 1095)),
            wrong(Option13, {3000, 960}, trinomial("3 х  - 22 х + 35", {3240, 960}, 3585)),
            wrong(Option14, {5520, 960}, trinomial("- 3 х  + 12 х - 15", {5760, 960}, 6270)),
        },
    };
}

// (3x − 1)/6 − (2x + 3)/8 = 2
Question equation_with_fractions()
{
    // Multiplied by 24 it reads 4(3x − 1) − 3(2x + 3) = 48, so 6x = 61 and x = 10 1/6. Option1 is
    // the inverse, 6/61, and Option3 the negative. A mixed number is in two parts: the whole part
    // is the option's own text, and the fraction is drawn to the right of it.
    return {
        .frame = {.top = 240, .height = 1935},
        .caption = "Решите уравнение" + blanks(99),
        .task = difference_of_fractions("3 х - 1      2 х + 3", "6", "8", " -               = 2"),
        .options = {
            wrong(Option1, {360, 1200}, fraction("6", "61", bar(3, {760, 1200}, 495))),
            right(Option2, {3120, 1200}, 615, "10", fraction("1", "6", centred(bar(2, {3720, 1200}, 255)))),
            wrong(Option3, {5760, 1200}, 810, "- 10", fraction("1", "6", centred(bar(2, {6550, 1200}, 255)))),
            wrong(Option4, {8160, 1200}, 615, "10", // 10 1/3
                  fraction("1", "3", underscore_bar(2, {8760, 1080}), {.above = 0, .below = 360})),
        },
    };
}

// x³ + 6x² − x − 6 = 0
Question factoring_a_cubic()
{
    // Grouping gives (x + 6)(x² − 1), hence −1, 1 and −6. Option8 leaves out the root of the first
    // bracket. As the polynomial stands in two rows, each with its own pair of exponents, new
    // coefficients have to be entered in both.
    return {
        .frame = {.top = 2400, .height = 1695},
        .caption = factoring_caption(),
        .task = {
            named("Label10", line("х  + 6 х  - х - 6", {5040, 0}, 2175)),
            exponent("3", {5160, 0}),
            exponent("2", {5890, 0}),
            named("Label2", line("х  + 6 х  - х - 6 = 0.", {5040, 360}, 2295)),
            exponent("3", {5160, 360}),
            exponent("2", {5880, 360}),
        },
        .options = {
            wrong(Option6, {360, 1080}, 2295, "- 1 ; - 6"),
            right(Option7, {3120, 1080}, 1695, "- 1 ; 1 ; - 6"),
            wrong(Option8, {5760, 1080}, 1215, "- 1 ; 1"),
            wrong(Option9, {8160, 1080}, 975, "6 ; - 1"),
        },
    };
}

// 0,6x − (3/4)y = 6, solved for y
Question rearranging_for_y()
{
    // 3/4 y = 0,6x − 6, and division by 3/4 gives y = 0,8x − 8. Option13 has the inverse slope, 1
    // 1/4. Here the fraction is in the middle of the equation, so the text line keeps a gap for it
    // before the y; slopes written as decimals need no slope() at all.
    return {
        .frame = {.top = 4320, .height = 1695},
        .caption = rearranging_caption(),
        .task = {
            named("Label64", line("0,6 х -      y = 6", {3170, 75}, 2175)),
            fraction({"3", 4080}, {"4", 4080}, centred(bar(3, {3960, 105})), {.above = 105, .below = 175}),
        },
        .options = {
            wrong(Option11, {360, 480}, line("y =      x + 8", {600, 480}), slope("5", "4", {1020, 450})),
            wrong(Option12, {360, 960}, line("y = 0,8 x + 8", {600, 960})),
            wrong(Option13, {3120, 960}, line("y = 1     x - 8", {3360, 960}), slope("1", "4", {3960, 960})),
            right(Option14, {5760, 960}, line("y = 0,8 x - 8", {6000, 960})),
        },
    };
}

// m² + n², where (m; n) solves 3x + y = −1 and x − y = 5
Question linear_system()
{
    // Adding the equations gives 4x = 4, so x = 1, y = −4 and the sum of squares is 1 + 16 = 17.
    return {
        .frame = {.top = 240, .height = 2175},
        .caption = "Решите систему уравнений" + blanks(78),
        .instruction = sum_of_squares_instruction(),
        .task = {
            brace({4800, -120}),
            named("Label9", line("3 x + y = - 1,", {5160, 0})),
            named("Label6", line("x - y = 5", {5160, 360})),
        },
        .options = {
            wrong(Option1, {360, 1440}, 615, "25"),
            right(Option2, {2880, 1440}, 615, "17"),
            wrong(Option3, {5520, 1440}, 975, "10"),
            wrong(Option4, {7920, 1440}, 735, "5"),
        },
    };
}

// The line through (−2; −4) and (1; 3)
Question line_through_two_points()
{
    // k = (3 + 4) / (1 + 2) = 7/3 and l = 3 − 7/3 = 2/3. The second fraction of Option6 is spelt
    // out with fraction() as its bar starts at 2030, 10 to the left of the digits, while
    // underlined_fraction() gives all three parts one left edge. The denominators drop by 320 in
    // the upper row of options and by 310 in the lower one. Option9 stands above Option8, so the
    // names do not follow the rows.
    return {
        .frame = {.top = 2640, .height = 3015},
        .instruction = {
            named("Label4", centred(instruction("График функции y = k x + l  проходит через точки M (-2 ; - 4) и N (1 ; 3). "
                                                "Напишите формулу, задающую эту функцию.",
                                                {120, 360},
                                                {9135, 735}))),
        },
        .options = {
            right(Option6, {360, 1440}, // y = 2 1/3 x + 2/3
                  line("y = 2     x +", {600, 1440}),
                  underlined_fraction("1", "3", {1250, 1320}, 320),
                  fraction({"2", 2040}, {"3", 2040}, underscore_bar(1, {2030, 1320}), {.above = 0, .below = 320})),
            wrong(Option7, {360, 2160}, // y = 3/7 x + 2/3
                  line("y =      x +", {600, 2160}),
                  underlined_fraction("3", "7", {1150, 2040}, 310),
                  underlined_fraction("2", "3", {1920, 2040}, 310)),
            wrong(Option8, {5520, 2160}, // y = 2 1/3 x − 2/3
                  line("y = 2     x -", {5760, 2160}),
                  underlined_fraction("1", "3", {6410, 2040}, 310),
                  underlined_fraction("2", "3", {7200, 2040}, 310)),
            wrong(Option9, {5520, 1440}, // y = 3/7 x − 2/3
                  line("y =      x -", {5760, 1440}),
                  underlined_fraction("3", "7", {6290, 1320}, 320),
                  underlined_fraction("2", "3", {7080, 1320}, 320)),
        },
    };
}

} // namespace

// The sequence matches that of variant1(), so that a question has the same number in both
// variants. Within the groups of three, three and two each frame ends 225 above the next: the
// first reaches 600 + 1815 = 2415 and the second starts at 2640. A frame made taller therefore
// needs the ones below it moved.
Variant variant2()
{
    return {
        .questions = {
            value_of_expression(),
            linear_equation(),
            expanding_products(),
            equation_with_fractions(),
            factoring_a_cubic(),
            rearranging_for_y(),
            linear_system(),
            line_through_two_points(),
        },
    };
}

} // namespace dravent
