/*
 * Builds the first variant as plain data: eight functions each return one question with its frame,
 * wording, drawn formula and four answers, one of them marked right, and variant1() lists them.
 * Formulas are pieced together from separate labels at fixed positions, so a run of spaces in a
 * text is usually the gap that an exponent, radical or bar from another label fills. Frame tops
 * and option numbers start again at the fourth and seventh questions, which ties each question to
 * its place in the list. The unnamed namespace keeps these functions apart from those of the same
 * names in the second variant.
 */
#include "shared_drawings.h"

namespace ombrisk {
namespace {

// [a/(a − b)² − b/(a² − b²)] : (4a² + 4b²)/(a² − 2ab + b²)
Question algebraic_fractions()
{
    // The bracket reduces to (a² + b²)/((a − b)²(a + b)); dividing by the last fraction cancels (a
    // − b)² and a² + b² and leaves 1/(4a + 4b), Option3. One label draws all three bars of the
    // task, so the spaces between its underscores set where the second and third bars begin, and
    // the terms above and below must move with them.
    return {
        .frame = {.top = 600, .height = 1815},
        .caption = "Упростите выражение" + blanks(85),
        .task = {
            heavy_bars("______   _____        ___________", {3720, 80}, 4215),
            bracket("[", {3480, 90}),
            line("a", {4110, 0}),
            line("(a - b)", {3750, 360}),
            exponent("2", {4410, 360}),
            line("-", {4680, 220}),
            line("b", {5160, 0}),
            line("a  - b", {4890, 360}),
            exponent("2", {4995, 360}),
            exponent("2", {5445, 360}),
            bracket("]", {5685, 90}),
            line(":", {5955, 170}),
            line("4 a  + 4 b", {6435, 0}),
            exponent("2", {6750, 0}),
            exponent("2", {7485, 0}),
            line("a  - 2 a b + b", {6255, 360}),
            exponent("2", {6360, 360}),
            exponent("2", {7665, 360}),
        },
        .options = {
            wrong(Option1, {360, 1080}, fraction("4", "a + b", bar(7, {660, 1080}, 735))),
            wrong(Option2, {3000, 1080}, fraction("1", "a - b", bar(6, {3300, 1080}, 615))),
            right(Option3, {5520, 1080}, fraction("1", "4 a + 4 b", bar(11, {5820, 1080}, 1095))),
            wrong(Option4, {7920, 1080}, 1455, "4 a + 4 b"),
        },
    };
}

// (2 − 5n²)/(3n + 1) for n = −0,4
Question value_of_fraction()
{
    // With n = −0,4 the numerator is 2 − 5 · 0,16 = 1,2 and the denominator −1,2 + 1 = −0,2, which
    // gives −6. Losing the sign gives 6, the answer of Option9.
    return {
        .frame = {.top = 2640, .height = 1335},
        .caption = "Найдите значение выражения" + blanks(72),
        .task = {
            fraction({"2 - 5 n", 4200}, {"3 n + 1", 4200}, bar(9, {4200, 120}, 1095)),
            left_aligned(exponent("2", {4935, 0})),
            line("при n = - 0,4", {5520, 120}, 1695),
        },
        .options = {
            wrong(Option6, {360, 720}, 975, "- 50"),
            right(Option7, {3000, 720}, 615, "- 6"),
            wrong(Option8, {5520, 720}, 975, "50"),
            wrong(Option9, {7920, 720}, 615, "6"),
        },
    };
}

// (√2 − √8)/√2 + (√5 − 1)²/((√7 − 1)(√7 + 1))
Question square_roots()
{
    // The first fraction is 1 − 2 = −1 and the second (6 − 2√5)/6 = 1 − √5/3, so the sum is −√5/3.
    // Option11 writes the minus itself and lets root_over() draw the rest from 795: the bar at
    // 795, the radical at 825 and the 5 at 1065. Option13 is the same fraction without the minus.
    return {
        .frame = {.top = 4200, .height = 1815},
        .caption = " Упростите выражение" + blanks(84),
        .task = {
            bars("____________               ________________________", {3480, 135}, 4095),
            line("2  -    8", {3720, 0}),
            radical({3480, 0}),
            radical({4170, 0}),
            square_root("2", {4080, 360}),
            line("+", {4800, 120}),
            line("(   5  - 1)", {5640, 0}),
            radical({5745, 0}),
            left_aligned(exponent("2", {6645, -30})),
            conjugate_roots("(   7  - 1) (   7  + 1)"),
        },
        .options = {
            right(Option11, {360, 1080}, 420, "-", root_over("5", "3", 795)),
            wrong(Option12, {3000, 1080}, 225, "", root_difference_over("2    5 - 1", "3", 3300)),
            wrong(Option13, {5640, 1080}, root_over("5", "3", 5940)),
            wrong(Option14, {7920, 1080}, square_root("5", {8445, 1080})),
        },
    };
}

// x² − 9 < 0 and x² + 2x > 0
Question system_of_inequalities()
{
    // The first inequality gives −3 < x < 3, the second x < −2 or x > 0, and their overlap is
    // Option1. In Option4 the infinity signs are labels of their own, laid into the two gaps of
    // the text, so they have to move whenever the text does.
    return {
        .frame = {.top = 240, .height = 1815},
        .caption = "Решите систему неравенств" + blanks(73),
        .task = {
            brace({4200, -120}),
            line("x  - 9 < 0,", {4560, 0}),
            exponent("2", {4680, 0}),
            line("x  + 2 x > 0.", {4560, 360}),
            exponent("2", {4680, 360}),
        },
        .options = {
            right(Option1, {360, 1200}, 2415, "(- 3 ; - 2) U (0 ; 3)"),
            wrong(Option2, {3240, 1200}, 1215, "(-2 ; 0)"),
            wrong(Option3, {4840, 1200}, 1575, "(- 2 ; 3)"),
            wrong(Option4, {6480, 1200}, // (−∞; −3) ∪ (3; +∞)
                  line("(-     ; - 3) U (3 ; +     )", {6840, 1200}),
                  infinity({6840, 1155}),
                  infinity({8760, 1155})),
        },
    };
}

// ((a^−1,5)³ a^0,5 − 1)/(1 − (a^−4)^0,5)
Question rational_powers()
{
    // The numerator is a^(−4,5 + 0,5) − 1 = a^−4 − 1 and the denominator 1 − a^−2, so the quotient
    // is −(1 + a^−2), the same as −(1 + a²)/a². For a = 2 both forms give −1,25. The exponents of
    // an answer sit apart from its fraction: in Option7 the one at 960 belongs to the numerator
    // and the one at 1320 to the denominator.
    return {
        .frame = {.top = 2280, .height = 1815},
        .caption = "Упростите выражение" + blanks(84),
        .task = {
            line("(a      )   a     - 1", {3600, 20}),
            exponent("- 1,5", {3825, 0}, 375),
            exponent("3", {4335, 0}),
            centred(exponent("0,5", {4590, 0}, 495)),
            over_one_minus_power("- 4", "0,5"),
        },
        .options = {
            wrong(Option6, {360, 1080}, fraction("1 - a", "a", answer_bar(7, 615))),
            right(Option7, {2640, 1080}, 495, "-", // −(1 + a²)/a²
                  fraction({"1 + a", 3150}, {"a", 3390}, answer_bar(8, 3135)),
                  exponent("2", {3705, 960}),
                  exponent("2", {3495, 1320})),
            wrong(Option8, {5400, 1080}, 495, "-", fraction("1 + a", "a", answer_bar(8, 5895))),
            wrong(Option9, {7800, 1080}, // a²/(1 − a)
                  fraction({"a", 8310}, "1 - a", answer_bar(7, 8055)),
                  exponent("2", {8415, 960})),
        },
    };
}

// (2x − 3)/x − 2 = (1 − x)/(x + 4)
Question rational_equation()
{
    // Taken from and added to the bar top of 160, these give 0 and 360, the two rows on which the
    // other tasks set their numerators and denominators.
    constexpr Spacing spacing{.above = 160, .below = 200};
    return {
        .frame = {.top = 4320, .height = 1695},
        .caption = "Решите уравнение" + blanks(93),
        .task = {
            fraction({"2 x - 3", 3040}, {"x", 3360}, centred(bar(9, {2880, 160}, 1095)), spacing),
            line("- 2 =", {3960, 160}),
            fraction({"1 - x", 4680}, {"x + 4", 4680}, centred(bar(7, {4440, 160}, 1095)), spacing),
        },
        .options = {
            wrong(Option11, {360, 960}, 1215, "- 6 ; 2"),
            wrong(Option12, {2640, 960}, 1335, "4 ; - 3"),
            right(Option13, {5400, 960}, 1455, "6 ; - 2"),
            wrong(Option14, {7800, 960}, 1575, "2,5 ; - 4,5"),
        },
    };
}

// The sum of five terms of the geometric progression with b₁ = −3, b₂ = −1,5
Question geometric_progression()
{
    // The ratio is 0,5, so the sum is −3 · (1 − 1/32)/0,5 = −5 13/16. The whole part of that
    // answer is the option's own text and the 13/16 a fraction beside it. The indices 1 and 2 are
    // laid over the gaps after each b of the instruction, so a change to its wording, font or
    // width can part them from their letters.
    return {
        .frame = {.top = 240, .height = 2415},
        .instruction = {
            named("Label6", centred(instruction("Найдите сумму первых пяти членов геометрической прогрессии, если "
                                                "b  = - 3 ;  b  = - 1,5.",
                                                {360, 480},
                                                {8055, 735}))),
            lower_index("1", {3480, 920}),
            lower_index("2", {4500, 920}),
        },
        .options = {
            right(Option1, {360, 1560}, 615, "- 5", fraction("13", "16", centred(bar(4, {915, 1560}, 495)))),
            wrong(Option2, {2880, 1560}, 615, "- 6", fraction("31", "32", centred(bar(5, {3480, 1560}, 495)))),
            wrong(Option3, {5520, 1560}, 1095, "- 8,25"),
            wrong(Option4, {7920, 1560}, 855, "- 12"),
        },
    };
}

// The other common point of y = ax² and y = 5 − x, which meet in (2; 3)
Question parabola_and_line()
{
    // The point (2; 3) fixes a = 3/4, and 3x² + 4x − 20 = 0 then has the second root −10/3, where
    // y = 5 + 10/3 = 25/3. The three wrong points also satisfy y = 5 − x, so only the parabola
    // rules them out.
    return {
        .frame = {.top = 2880, .height = 2775},
        .instruction = {
            named("Label21", centred(instruction("Графики функций y = a x    и  y = 5 - x пересекаются в точке с координатами "
                                                 "(2 ; 3). Найдите координаты другой точки пересечения графиков.",
                                                 {480, 480},
                                                 {8775, 855}))),
            exponent("2", {3315, 430}),
        },
        .options = {
            right(Option6, {360, 1920}, 735, "(- 3", // (−3 1/3; 8 1/3)
                  thirds("1", 1005),
                  line("; 8      )", {1560, 1920}),
                  thirds("1", 1815)),
            wrong(Option7, {3000, 1920}, 1695, "(4 ; 1)"),
            wrong(Option8, {5520, 1920}, 1215, "(- 3 ; 8)"),
            wrong(Option9, {7920, 1920}, 1695, "(- 1,5 ; 6,5)"),
        },
    };
}

} // namespace

Variant variant1()
{
    // The order matters: a question moved to another place would bring along the frame top and
    // option numbers of its old one.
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
