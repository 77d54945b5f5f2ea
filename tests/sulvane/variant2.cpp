/*
 * Builds one test variant as data: eight questions, each with a frame, a caption, a task drawing
 * and five options, one of them right. The variant gathers the question functions in caption
 * order; they share no state, and small helpers assemble their radicals and fractions from
 * separately placed pieces. Frame tops drop back to 120 at the fourth and seventh questions and
 * the Option names restart at Option1 there, so names are unique only within such a run. Inside a
 * run a frame starts 105 below the end of the one before, as 960 + 1455 + 105 = 2520, so a changed
 * height moves the frames after it.
 */
#include "shared_drawings.h"

namespace sulvane {
namespace {

/// A denominator or factor of question 5: √(4 − x³) under the radical at `place`.
Formula root(Point place)
{
    // Text and exponent share a top 240 below `place`: root({4320, 1080}) writes 4 - x at (4680,
    // 1320) and the 3 at (5175, 1320).
    const Twips top = place.top + 240;
    return {long_radical(place), line("4 - x", {place.left + 360, top}), exponent("3", {place.left + 855, top})};
}

/// The denominator 2√(4 − x³).
Formula twice_root(Twips left)
{
    // The 2 and the radicand are one line, and the blanks between them leave room for the radical
    // sign. Removing blanks would shift the 4 against the radical and the exponent, which are
    // placed on their own.
    return {long_radical({left, 1080}), line("2   4 - x", {left, 1320}), exponent("3", {left + 855, 1320})};
}

/// The numerator 3x² and its bar.
Formula three_x_squared_over(std::size_t underscores, Twips left)
{
    // The numerator's offsets do not depend on `underscores`, so a longer or shorter bar does not
    // recentre it.
    return {line("3 x", {left + 315, 960}), exponent("2", {left + 645, 960}), wide_bar(underscores, {left, 1080})};
}

/// numerator/(x + 2)²
Formula over_square(const char* numerator, std::size_t underscores, Twips left)
{
    // The bar starts at `left` and the denominator is offset from it: for 2760 the bracket starts
    // at 2865 and its exponent at 3615.
    return {
        fraction(numerator, {"(x + 2)", left + 105}, wide_bar(underscores, {left, 1200})),
        exponent("2", {left + 855, 1440}),
    };
}

// y = 7 + 2x
Question linear_function()
{
    // The constant 7 vanishes and 2x leaves 2. Option positions count from the frame, not the
    // page: 840 is less than the frame's own top of 960.
    return {
        .frame = {.top = 960, .height = 1455},
        .caption = "1)   ",
        .task = named("Label3", line("y = 7 + 2 x", {480, 360}, 1575)),
        .options = {
            right(Option1, {360, 840}, 615, "2"),
            wrong(Option2, {2280, 840}, 615, "9"),
            wrong(Option3, {4200, 840}, 1335, "- 2"),
            wrong(Option4, {6240, 840}, 495, "5"),
            wrong(Option5, {8280, 840}, 975, "2 x"),
        },
    };
}

// y = −5/x
Question reciprocal()
{
    // As −5x⁻¹, the function has the derivative 5/x², with the sign reversed. The minus of Option7
    // is the option's text while its fraction is a drawing with its own position, so moving the
    // option means changing both.
    return {
        .frame = {.top = 2520, .height = 1575},
        .caption = "2)   ",
        .task = named("Label13", line("y = - 5 / x ", {480, 360}, 1335)),
        .options = {
            wrong(Option6, {360, 960}, 855, "- 5"),
            wrong(Option7, {2280, 960}, 375, "-", over_x_squared("5", 2760, 375)),
            right(Option8, {4200, 960}, over_x_squared("5", 4560, 615)),
            wrong(Option9, {6240, 960}, 615, "0"),
            wrong(Option10, {8280, 960}, 615, "5"),
        },
    };
}

// y = x⁴ cos x
Question product_rule()
{
    // The product rule gives 4x³ cos x + x⁴(−sin x). Double blanks in the lines leave room for
    // exponents placed separately, so these must follow the wording: the 4 stands 1230 from the
    // start of its line in Option13, but 1305 in Option14, where a plus replaces the minus.
    return {
        .frame = {.top = 4200, .height = 1815},
        .caption = "3)   ",
        .task = {named("Label26", line("y = x  cos x", {480, 360}, 1575)), raised_exponent("4", {1065, 360})},
        .options = {
            wrong(Option11, {360, 960}, 655, "4 x ", raised_exponent("3", {960, 960}), line("sin x", {1200, 960})),
            wrong(Option12, {360, 1320}, 655, "4 x", // 4x³(−sin x)
                  raised_exponent("3", {1005, 1320}, low_rise),
                  line("(- sin x)", {1200, 1320})),
            right(Option13, {2280, 960}, 495, "4", // 4x³ cos x − x⁴ sin x
                  line("x  cos x - x  sin x", {2760, 960}),
                  raised_exponent("3", {2895, 960}),
                  raised_exponent("4", {3990, 960})),
            wrong(Option14, {5280, 960}, 385, "4", // 4x³ cos x + x⁴ sin x
                  line("x  cos x + x  sin x", {5760, 960}),
                  raised_exponent("3", {5895, 960}),
                  raised_exponent("4", {7065, 960})),
            wrong(Option15, {8280, 960}, 615, "- x", raised_exponent("4", {8820, 960}), line("sin x", {9000, 960})),
        },
    };
}

// y = sin 8x
Question chain_rule()
{
    // The outer derivative cos 8x is multiplied by the inner one, 8.
    return {
        .frame = {.top = 120, .height = 1935},
        .caption = "4)   ",
        .task = named("Label3", line("y = sin 8 x", {480, 480}, 1575)),
        .options = {
            wrong(Option1, {360, 1200}, 1335, "cos 8 x"),
            wrong(Option2, {2160, 1200}, 1455, "8 sin 8 x"),
            wrong(Option3, {4080, 1200}, 1815, "- 8 cos 8 x"),
            right(Option4, {6120, 1200}, 1455, "8 cos 8 x"),
            wrong(Option5, {8160, 1200}, 1380, "8 cos x"),
        },
    };
}

// y = √(4 − x³)
Question root_of_polynomial()
{
    // The chain rule gives −3x² · 1/(2√(4 − x³)). Option10 places its denominator piece by piece,
    // with the exponent 930 from the start of the text instead of 855, so a change to twice_root
    // does not reach the right answer.
    return {
        .frame = {.top = 2160, .height = 1815},
        .caption = "5)   ",
        .task = {
            named("Label31", line("y =   4 - x", {480, 480}, 1575)),
            raised_exponent("3", {1590, 480}),
            long_radical({720, 120}, 975),
        },
        .options = {
            wrong(Option6, {360, 1080}, three_x_squared_over(12, 600), twice_root(600)),
            wrong(Option7, {2160, 1080}, line("1", {3000, 960}), wide_bar(12, {2520, 1080}), twice_root(2520)),
            wrong(Option8, {4080, 1080}, 375, "-", three_x_squared_over(10, 4440), root({4320, 1080})),
            wrong(Option9, {5880, 1080}, 855, "- 3 x", raised_exponent("2", {6630, 1080}), root({6720, 840})),
            right(Option10, {8140, 1080}, 375, "-", // −3x²/(2√(4 − x³))
                  three_x_squared_over(11, 8520),
                  line("2   4  - x", {8505, 1320}),
                  exponent("3", {9435, 1320}),
                  long_radical({8530, 1080})),
        },
    };
}

// y = ctg x
Question cotangent_function()
{
    // From cos x/sin x the quotient rule gives (−sin² x − cos² x)/sin² x = −1/sin² x.
    return {
        .frame = {.top = 4080, .height = 1815},
        .caption = "6)   ",
        .task = named("Label50", line("y = ctg x", {480, 480}, 1455)),
        .options = {
            wrong(Option11, {360, 1080}, one_over_squared("cos  x", 600, 555)),
            wrong(Option12, {2160, 1080}, 375, "-", one_over_squared("cos   x", 2520, 525)),
            wrong(Option13, {4200, 1080}, one_over("sin  x", 4440)),
            right(Option14, {6120, 1080}, 375, "- ", one_over_squared("sin   x", 6480, 510)),
            wrong(Option15, {8160, 1080}, 375, "- ", one_over("sin  x", 8520)),
        },
    };
}

// y = (4 − 3x)/(x + 2)
Question quotient_rule()
{
    // The numerator is −3(x + 2) − (4 − 3x) = −10, over (x + 2)².
    return {
        .frame = {.top = 120, .height = 2055},
        .caption = "7)   ",
        .task = quotient("4 - 3 x", "x + 2"),
        .options = {
            wrong(Option1, {360, 1080}, over_square("- 9 x - 10", 12, 720)),
            right(Option2, {2520, 1200}, over_square("- 10", 10, 2760)),
            wrong(Option3, {4440, 1200}, over_square("10", 10, 4680)),
            wrong(Option4, {6480, 1200}, fraction("- 10", "x + 2", wide_bar(10, {6720, 1200}))),
            wrong(Option5, {8400, 1200}, 735, "- 3"),
        },
    };
}

// The tangent to f(x) = −x² + 6x + 8 at x₀ = −2
Question tangent_to_parabola()
{
    // The slope is f′(−2) = −2 · (−2) + 6 = 10 and the value f(−2) = −4 − 12 + 8 = −8, so y = −8 +
    // 10(x + 2) = 10x + 12.
    return {
        .frame = {.top = 2280, .height = 3375},
        .caption = "8)   ",
        .task = {
            tangent_instruction(600),
            named("Label18", centred(line(" f (x) = - x   + 6 x + 8,  x   = - 2", {2880, 960}, {3975, 615}))),
            raised_exponent("2", {4260, 960}),
            lower_index("0", {5865, 1080}),
        },
        .options = {
            wrong(Option6, {360, 1920}, 2775, "y = - 10 x + 12"),
            right(Option7, {360, 2520}, 2055, "y = 10 x + 12"),
            wrong(Option8, {3000, 2280}, 1935, "y = 10 x + 22"),
            wrong(Option9, {5520, 2280}, 1575, "y = 2 x - 4"),
            wrong(Option10, {7680, 2280}, 1815, "y = 10 x - 28"),
        },
    };
}

} // namespace

// The captions hold fixed numbers, so reordering the questions means editing the captions and
// frame tops as well.
Variant variant2()
{
    return {
        .instruction = derivative_instruction(3720),
        .questions = {
            linear_function(),
            reciprocal(),
            product_rule(),
            chain_rule(),
            root_of_polynomial(),
            cotangent_function(),
            quotient_rule(),
            tangent_to_parabola(),
        },
    };
}

} // namespace sulvane
