/*
 * Builds the first variant of the derivative test: small helpers draw recurring fractions and
 * roots, eight functions each return a question with five answers, one of them right, and
 * variant1() lists them under a common instruction. Formulas are sets of labels at fixed
 * positions, and an exponent or a half often fills a gap left by spaces in another label's text.
 * Helpers with a fixed top fit only a question whose answer row lies at that height. Frame tops
 * and option numbers start again at the fourth and seventh questions, so each question belongs to
 * its place in the list.
 */
#include "shared_drawings.h"

namespace sulvane {
namespace {

Formula one_half(Point place)
{
    // `place` is the left end and top of the bar, not of the digit above it, so callers pass the
    // top of the text line the half stands in.
    return fraction("1", "2", bar(2, place, 615));
}

/// A denominator or factor of question 5: √(x² − 3) under the radical at `place`.
Formula root(Point place)
{
    // The radicand lies 240 below the top of its radical. Option7 therefore passes 840 to bring
    // the text to its row at 1080, while over_root() passes 1080, the height of its bar, and gets
    // the text at 1320.
    const Twips top = place.top + 240;
    return {long_radical(place), line(" x   - 3", {place.left + 240, top}), exponent("2", {place.left + 435, top})};
}

/// numerator/√(x² − 3)
Formula over_root(const char* numerator, Twips bar_left, Twips root_left)
{
    // The bar and the root have separate left edges because they need not begin together: Option9
    // passes 6720 for the bar and 6600 for the root.
    return {centred(line(numerator, {bar_left, 960}, 1095)), wide_bar(10, {bar_left, 1080}), root({root_left, 1080})};
}

/// numerator/(2√(x² − 3))
Formula over_twice_root(const char* numerator, Twips left)
{
    // The 2 and the radicand form one text, so root(), which writes the radicand alone, cannot be
    // used here. The exponent goes into the gap after the x, for left = 600 at 1080.
    return {
        fraction(numerator, {"2   x   - 3", left}, wide_bar(12, {left, 1080})),
        long_radical({left, 1080}),
        exponent("2", {left + 480, 1320}),
    };
}

/// numerator/(x − 5)²
Formula over_square(const char* numerator, Twips left)
{
    // The exponent must follow the closing bracket of the denominator: for left = 720 the bracket
    // text begins at 870 and the exponent stands at 1545.
    return {fraction(numerator, {"(x - 5)", left + 150}, wide_bar(10, {left, 1200})), exponent("2", {left + 825, 1440})};
}

// y = −5x + 1/2
Question linear_function()
{
    // The constant 1/2 drops out and leaves −5. The wrong answers 4 1/2 and −4 1/2 come from
    // adding the half to 5 or −5 with opposite signs.
    return {
        .frame = {.top = 960, .height = 1455},
        .caption = "1)   ",
        .task = {named("Label3", line("y = - 5 x + ", {480, 360}, 1575)), one_half({1800, 360})},
        .options = {
            wrong(Option1, {360, 840}, 615, "5"),
            right(Option2, {2280, 840}, 615, "- 5"),
            wrong(Option3, {4200, 840}, 1335, "- 5 x"),
            wrong(Option4, {6240, 840}, 495, "4", one_half({6720, 840})),
            wrong(Option5, {8280, 840}, 615, "- 4", one_half({8880, 840})),
        },
    };
}

// y = 3/x
Question reciprocal()
{
    // Since 3/x is 3x^−1, the derivative is −3x^−2. The right answer writes its minus as the
    // option's text and begins the fraction further right, at 840; Option8 is the same fraction
    // without the minus.
    return {
        .frame = {.top = 2520, .height = 1575},
        .caption = "2)   ",
        .task = named("Label13", line("y = 3 / x ", {480, 360}, 1335)),
        .options = {
            right(Option6, {360, 960}, 375, "-", over_x_squared("3", 840, 375)),
            wrong(Option7, {2280, 960}, 615, "0"),
            wrong(Option8, {4200, 960}, over_x_squared("3", 4560, 615)),
            wrong(Option9, {6240, 960}, 615, "3"),
            wrong(Option10, {8280, 960}, 615, "- 3"),
        },
    };
}

// y = x⁵ sin x
Question product_rule()
{
    // The product rule gives 5x⁴ sin x + x⁵ cos x; Option13 differs only in the sign between the
    // terms. Option12 lies directly below Option11, so its exponent takes low_rise and stands at
    // 1320 − 45 = 1275 rather than at 1200.
    return {
        .frame = {.top = 4200, .height = 1815},
        .caption = "3)   ",
        .task = {named("Label26", line("y = x  sin x", {480, 360}, 1575)), raised_exponent("5", {1065, 360})},
        .options = {
            wrong(Option11, {360, 960}, 655, "5 x ", raised_exponent("4", {960, 960}), line("sin x", {1200, 960})),
            wrong(Option12, {360, 1320}, 655, "5 x", // 5x⁴ cos x
                  raised_exponent("4", {1005, 1320}, low_rise),
                  line("cos x", {1200, 1320})),
            wrong(Option13, {2280, 960}, 495, "5", // 5x⁴ sin x − x⁵ cos x
                  line("x  sin x - x  cos x", {2760, 960}),
                  raised_exponent("4", {2895, 960}),
                  raised_exponent("5", {3945, 960})),
            right(Option14, {5280, 960}, 495, "5", // 5x⁴ sin x + x⁵ cos x
                  line("x  sin x + x  cos x", {5880, 960}),
                  raised_exponent("4", {6015, 960}),
                  raised_exponent("5", {7140, 960})),
            wrong(Option15, {8280, 960}, 420, "x", raised_exponent("5", {8655, 960}), line("cos x", {8880, 960})),
        },
    };
}

// y = cos (1/2)x
Question chain_rule()
{
    // The outer derivative −sin (1/2)x is multiplied by the inner one, 1/2, which gives Option2.
    // Option1 leaves out that factor and Option3 the minus. Each half inside an argument is drawn
    // over the gap between the function name and the x.
    return {
        .frame = {.top = 120, .height = 1935},
        .caption = "4)   ",
        .task = {named("Label3", line("y = cos     x", {480, 480}, 1575)), one_half({1440, 480})},
        .options = {
            wrong(Option1, {360, 1200}, 855, "- sin", one_half({1200, 1200}), line("x", {1440, 1200})),
            right(Option2, {2160, 1200}, 375, "-", // −(1/2) sin (1/2)x
                  one_half({2640, 1200}),
                  line("sin    x", {2880, 1200}),
                  one_half({3240, 1200})),
            wrong(Option3, {4200, 1200}, // (1/2) sin (1/2)x
                  one_half({4440, 1200}),
                  line("sin    x", {4680, 1200}),
                  one_half({5040, 1200})),
            wrong(Option4, {6120, 1200}, 495, "-", one_half({6600, 1200}), line("cos x", {6840, 1200})),
            wrong(Option5, {8160, 1200}, 655, "sin", // sin (1/2)x
                  fraction({"1", 8880}, {"2", 8880}, centred(bar(2, {8760, 1200}))),
                  line("x", {9120, 1200})),
        },
    };
}

// y = √(x² − 3)
Question root_of_polynomial()
{
    // The chain rule gives 2x/(2√(x² − 3)), and the twos cancel to x/√(x² − 3). Option7 multiplies
    // by the root instead of dividing by it, and Option9 has the wrong sign.
    return {
        .frame = {.top = 2160, .height = 1815},
        .caption = "5)   ",
        .task = {
            named("Label31", line("y =   x   - 3", {480, 480}, 1575)),
            raised_exponent("2", {1215, 480}),
            long_radical({720, 120}, 975),
        },
        .options = {
            wrong(Option6, {360, 1080}, over_twice_root("1", 600)),
            wrong(Option7, {2160, 1080}, 735, "2 x ", root({2760, 840})),
            right(Option8, {4320, 1080}, over_root("x", 4560, 4560)),
            wrong(Option9, {6240, 1080}, 375, "- ", over_root("x", 6720, 6600)),
            wrong(Option10, {8160, 1080}, over_twice_root("2 x - 3", 8400)),
        },
    };
}

// y = tg x
Question tangent_function()
{
    // Writing tg x as sin x/cos x gives (cos² x + sin² x)/cos² x = 1/cos² x. The last argument
    // sets the exponent into the gap after the function name, 525 for cos and 510 for sin, so it
    // changes with the name.
    return {
        .frame = {.top = 4080, .height = 1815},
        .caption = "6)   ",
        .task = named("Label50", line("y = tg x", {600, 480}, 975)),
        .options = {
            wrong(Option11, {360, 1080}, one_over("cos x", 600)),
            wrong(Option12, {2280, 1080}, one_over_squared("sin   x", 2520, 510)),
            right(Option13, {4320, 1080}, one_over_squared("cos   x", 4560, 525)),
            wrong(Option14, {6240, 1080}, 375, "- ", one_over_squared("cos   x", 6600, 525)),
            wrong(Option15, {8160, 1080}, 375, "- ", one_over_squared("sin   x", 8520, 510)),
        },
    };
}

// y = (3 + 2x)/(x − 5)
Question quotient_rule()
{
    // The quotient rule gives (2(x − 5) − (3 + 2x))/(x − 5)² = −13/(x − 5)². Option2 is the
    // quotient of the two derivatives, 2/1, Option3 lacks the minus and Option5 the square.
    return {
        .frame = {.top = 120, .height = 2055},
        .caption = "7)   ",
        .task = quotient("3 + 2 x", "x - 5"),
        .options = {
            right(Option1, {360, 1200}, 375, "-", over_square("13", 720)),
            wrong(Option2, {2520, 1200}, 855, "2"),
            wrong(Option3, {4080, 1200}, over_square("13", 4320)),
            wrong(Option4, {6120, 1200}, over_square("7", 6360)),
            wrong(Option5, {8160, 1200}, 375, "-", fraction("13", "x - 5", wide_bar(8, {8520, 1200}))),
        },
    };
}

// The tangent to f(x) = −x² − 4x + 2 at x₀ = −1
Question tangent_to_parabola()
{
    // Here f(−1) = −1 + 4 + 2 = 5 and f′(−1) = 2 − 4 = −2, so the tangent is y = 5 − 2(x + 1) =
    // −2x + 3. Options 7 and 9 have the right slope but another intercept. This question brings
    // its own instruction as the first label of its task, since the common one does not fit it.
    return {
        .frame = {.top = 2280, .height = 3375},
        .caption = "8)   ",
        .task = {
            tangent_instruction(550),
            named("Label18", centred(line(" f (x) = - x   - 4 x + 2,  x   = - 1", {3120, 960}, 3495))),
            raised_exponent("2", {4290, 960}),
            lower_index("0", {5820, 1080}),
        },
        .options = {
            wrong(Option6, {360, 1800}, 1815, "y = 2 x + 3"),
            wrong(Option7, {360, 2400}, 1695, "y = - 2 x - 3"),
            wrong(Option8, {2760, 2160}, 1815, "y = - 6 x - 1"),
            wrong(Option9, {5160, 2160}, 2055, "y = - 2 x + 8"),
            right(Option10, {7680, 2160}, 1815, "y = - 2 x + 3"),
        },
    };
}

} // namespace

Variant variant1()
{
    // The captions carry the numbers 1) to 8) themselves, so a new order here would also need new
    // captions, frame tops and option numbers.
    return {
        .instruction = derivative_instruction(3840),
        .questions = {
            linear_function(),
            reciprocal(),
            product_rule(),
            chain_rule(),
            root_of_polynomial(),
            tangent_function(),
            quotient_rule(),
            tangent_to_parabola(),
        },
    };
}

} // namespace sulvane
