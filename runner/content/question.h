#pragma once

#include "content/formula.h"

#include <concepts>
#include <string>
#include <utility>
#include <vector>

namespace runner {

/// Numbered across the page, five numbers to a frame.
enum OptionName {
    Option1 = 1,
    Option2,
    Option3,
    Option4,
    Option5,
    Option6,
    Option7,
    Option8,
    Option9,
    Option10,
    Option11,
    Option12,
    Option13,
    Option14,
    Option15,
};

/// An answer reads as its button's caption followed by what is drawn beside the button.
struct Option {
    OptionButton button;
    Formula drawn;
    bool is_right = false;
};

struct RightOption : Option {};
struct WrongOption : Option {};

OptionButton option_button(OptionName name, Point place, Twips width, std::string caption);

template <class Part>
concept Drawn = std::convertible_to<Part, Formula>;

RightOption right(OptionName name, Point place, Twips width, std::string caption, Drawn auto... drawn)
{
    return {{option_button(name, place, width, std::move(caption)), Formula{std::move(drawn)...}, true}};
}

WrongOption wrong(OptionName name, Point place, Twips width, std::string caption, Drawn auto... drawn)
{
    return {{option_button(name, place, width, std::move(caption)), Formula{std::move(drawn)...}, false}};
}

// Without width and caption the button is the circle alone, and all of the answer is drawn beside it.
inline constexpr Twips circle_width = 255;

RightOption right(OptionName name, Point place, Drawn auto... drawn)
{
    return right(name, place, circle_width, "", std::move(drawn)...);
}

WrongOption wrong(OptionName name, Point place, Drawn auto... drawn)
{
    return wrong(name, place, circle_width, "", std::move(drawn)...);
}

template <std::derived_from<Option> Keyed>
Keyed in_font(Font font, Keyed option)
{
    option.button.font = font;
    return option;
}

/// The options of a question, in ascending number.
class Options {
public:
    template <std::derived_from<Option>... Keyed>
    Options(Keyed... options) : options_{std::move(options)...}
    {
        static_assert((std::same_as<Keyed, RightOption> + ... + 0) == 1,
                      "a question needs exactly one right option");
    }

    auto begin() const { return options_.begin(); }
    auto end() const { return options_.end(); }

private:
    std::vector<Option> options_;
};

/// Every frame has the same left edge and width.
struct FramePlace {
    Twips top = 0;
    Twips height = 0;
};

struct Question {
    FramePlace frame;
    /// Its blanks hide the frame's top border, which leaves room for a task on the caption line.
    std::string caption{};
    /// Words inside the frame with their exponents and indices. All show bold italic in the variant's colour.
    std::vector<Label> instruction{};
    Formula task{};
    Options options;
};

} // namespace runner
