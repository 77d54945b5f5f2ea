/*
 * Builds the first variant as plain data: eight functions return one question each, and variant1()
 * lists them in order. A question has a frame, four options and a caption or an instruction; all
 * but the last also draw a task. Exactly one option of each question is made with right().
 * Formulas are text lines with runs of spaces as gaps, and the exponents, bars and fractions are
 * laid into those gaps at fixed coordinates. Whoever changes a number must therefore work out the
 * answer again and check that the pieces still meet the text.
 */
#include "shared_drawings.h"

namespace dravent {
namespace {

// a² − 4bc for a = 6, b = −11, c = −10
Question value_of_expression()
{
    // 36 − 4 · (−11) · (−10) = 36 − 440 = −404. Option4 is what comes out if the product is added
    // instead: 36 + 440 = 476.
    return {
        .frame = {.top = 600, .height = 1815},
        .caption = "Найдите значение выражения" + blanks(72),
        .task = {
            named("Label8", line("a  - 4 b c , если a = 6, b = -11, c = -10. ", {4200, 0}, {3615, 975})),
            exponent("2", {4300, 0}),
        },
        .options = {
            wrong(Option1, {360, 1080}, 855, "452"),
            wrong(Option2, {3000, 1080}, 1095, "- 202"),
            right(Option3, {5520, 1080}, 1095, "- 404"),
            wrong(Option4, {7920, 1080}, 1095, "476"),
        },
    };
}

// 5 − 2(3x − 4) = 4x − 3
Question linear_equation()
{
    // The brackets open to 13 − 6x = 4x − 3, so 10x = 16 and x = 1,6. Option8 offers the inverse,
    // 5/8, and Option9 the same with a minus.
    return {
        .frame = {.top = 2640, .height = 1455},
        .caption = "Решите уравнение" + blanks(95),
        .task = named("Label13", line("5 - 2 ( 3 х - 4 ) = 4 х - 3", {4200, 0}, 3135)),
        .options = {
            right(Option6, {360, 720}, 1575, "1,6"),
            wrong(Option7, {3000, 720}, 1095, "- 1,6"),
            wrong(Option8, {5520, 720}, fraction("5", "8", bar(3, {5800, 720}))),
            wrong(Option9, {7920, 720}, 375, "-", fraction("5", "8", bar(3, {8350, 720}))),
        },
    };
}

// (7x − 3)(2x − 5) − 2(4x − 3)²
Question expanding_products()
{
    // 14x² − 41x + 15 less 32x² − 48x + 18 leaves −18x² + 7x − 3. The last argument of trinomial()
    // is a position, not a width: 3885 in Option13 puts the square at 3900.
    return {
        .frame = {.top = 4320, .height = 1695},
        .caption = "Упростите выражение" + blanks(85),
        .task = {
            named("Label26", line("( 7 х - 3 ) (2 х - 5 ) - 2 ( 4 х - 3 )", {4200, 80}, 3735)),
            left_aligned(exponent("2", {7820, 50})),
        },
        .options = {
            wrong(Option11, {360, 600}, 225, "", trinomial("- 18 х  - 7 х - 3", {600, 600}, 1245)),
            wrong(Option12, {360, 960}, 225, "", trinomial("  18 х  - 7 х + 3", {600, 980}, 1230)),
            right(Option13, {3000, 960}, trinomial("- 18 х  + 7 х - 3", {3240, 960}, 3885)),
            wrong(Option14, {5520, 960}, trinomial("- 18 х  + 7 х + 3", {5760, 960}, 6405)),
        },
    };
}

// (2x − 3)/4 − (5x + 2)/6 = 3
Question equation_with_fractions()
{
    // Multiplied by 12 it reads 3(2x − 3) − 2(5x + 2) = 36, so −4x = 49 and x = −12,25. Option1 is
    // the inverse without its sign, 4/49.
    return {
        .frame = {.top = 240, .height = 1935},
        .caption = "Решите уравнение" + blanks(99),
        .task = difference_of_fractions("2 х - 3      5 х + 2", "4", "6", " -               = 3"),
        .options = {
            wrong(Option1, {360, 1200}, fraction("4", {"49 ", 825}, centred(bar(4, {600, 1080}, 735)))),
            right(Option2, {3120, 1200}, 1215, "- 12,25"),
            wrong(Option3, {5760, 1200}, 975, "- 11,5"),
            wrong(Option4, {8160, 1200}, 975, "12,25"),
        },
    };
}

// x³ − 4x² − x + 4 = 0
Question factoring_a_cubic()
{
    // Grouping gives (x − 4)(x² − 1), hence −1, 1 and 4. The polynomial is drawn twice, once for
    // the gap in the caption and once 360 lower as the equation, so both rows and their exponents
    // have to change together.
    return {
        .frame = {.top = 2400, .height = 1695},
        .caption = factoring_caption(),
        .task = {
            named("Label10", line("х  - 4 х  - х + 4", {5040, 0}, 2175)),
            exponent("3", {5160, 0}),
            exponent("2", {5810, 0}),
            named("Label2", line("х  - 4 х  - х + 4 = 0.", {5040, 360}, 2295)),
            exponent("3", {5160, 360}),
            exponent("2", {5810, 360}),
        },
        .options = {
            wrong(Option6, {360, 1080}, 2295, "- 1 ; 4"),
            right(Option7, {3120, 1080}, 1455, "- 1 ; 1 ; 4"),
            wrong(Option8, {5760, 1080}, 1215, "1 ; - 4"),
            wrong(Option9, {8160, 1080}, 975, "- 1 ; 1"),
        },
    };
}

// (2/3)x − 0,4y = 2, solved for y
Question rearranging_for_y()
{
    // 0,4y = 2/3 x − 2, and division by 0,4 gives y = 1 2/3 x − 5. The whole part of the slope
    // belongs to the text line; slope() adds just the fraction, in the spaces after it.
    return {
        .frame = {.top = 4320, .height = 1695},
        .caption = rearranging_caption(),
        .task = {
            fraction({"2", 3200}, {"3", 3200}, centred(bar(3, {3080, 105})), {.above = 105, .below = 175}),
            named("Label64", line("х - 0,4 y = 2", {3480, 70}, 1455)),
        },
        .options = {
            wrong(Option11, {360, 480}, line("y = - 1     x - 5", {600, 480}), slope("2", "3", {1365, 435})),
            wrong(Option12, {360, 960}, line("y =     x - 5", {600, 960}), slope("3", "5", {975, 975})),
            right(Option13, {3120, 960}, line("y = 1     x - 5", {3360, 960}), slope("2", "3", {3960, 975})),
            wrong(Option14, {5760, 960}, line("y =     x + 5", {6000, 960}), slope("3", "5", {6375, 975})),
        },
    };
}

// m² + n², where (m; n) solves 2x − y = 1 and x + y = −4
Question linear_system()
{
    // Adding the equations gives 3x = −3, so x = −1, y = −3 and the sum of squares is 1 + 9 = 10.
    return {
        .frame = {.top = 240, .height = 2175},
        .caption = "Решите систему уравнений" + blanks(78),
        .instruction = sum_of_squares_instruction(),
        .task = {
            brace({4800, -120}),
            named("Label6", line("2 x - y = 1,", {5160, 0})),
            named("Label16", line("x + y = - 4", {5160, 360})),
        },
        .options = {
            wrong(Option1, {360, 1440}, 615, "17"),
            wrong(Option2, {2880, 1440}, 615, "5"),
            wrong(Option3, {5520, 1440}, 975, "13"),
            right(Option4, {7920, 1440}, 735, "10"),
        },
    };
}

// The line through (2; −3) and (1; 2)
Question line_through_two_points()
{
    // k = (2 + 3) / (1 − 2) = −5 and l = 2 + 5 = 7. The points are part of the instruction's text,
    // which is why there is neither a caption with a gap nor a task to lay into it.
    return {
        .frame = {.top = 2640, .height = 3015},
        .instruction = {
            named("Label4", centred(instruction("График функции y = k x + l  проходит через точки А (2 ; -3) и В (1 ; 2). "
                                                "Напишите формулу, задающую эту функцию.",
                                                {120, 360},
                                                {9135, 735}))),
        },
        .options = {
            wrong(Option6, {360, 1440}, // y = −1/5 x − 2
                  line("y = -     x - 2", {600, 1440}),
                  underlined_fraction("1", "5", {1250, 1320}, 320)),
            wrong(Option7, {360, 2160}, 1695, "y = 5 x - 2"),
            right(Option8, {5520, 2160}, 2055, "y = - 5 x + 7"),
            wrong(Option9, {7920, 2160}, 1575, "y = 5 x - 7"),
        },
    };
}

} // namespace

// The order goes with the layout: the frame tops rise within the first three questions, the next
// three and the last two, and go back to 240 where a new group begins. Option names are used again
// from group to group, so a question moved to another group would bring names or a place already
// taken there.
Variant variant1()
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
