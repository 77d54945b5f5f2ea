#pragma once

#include "content/question.h"
#include "page/form.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace runner {

/// The values of the page template that a test may change.
struct Look {
    Colour page_colour = light_blue;
    Colour button_colour = white;
    Colour variant_button_text_colour = white;
    Colour variant_button_colour = navy;
    Border picture_border = Border::single;
    Font credits_font = bold(9.75);
    std::optional<Colour> credits_back_colour{};
    Twips heading_top = 120;
};

struct TitlePage {
    Bitmap picture;
    std::string tool_tip;
    std::vector<Label> titles;
    std::string credits;
};

inline Label title(std::string name, std::string text, Box box, Font font, Colour colour, Alignment alignment)
{
    return {.name = std::move(name),
            .box = box,
            .caption = std::move(text),
            .font = font,
            .text_colour = colour,
            .alignment = alignment};
}

struct Variant {
    /// Stands on the variant's first page, above the frames.
    std::optional<Label> instruction{};
    /// Three on the first page, three on the second, two on the third.
    std::array<Question, 8> questions;
};

/// A departure from the template's tab order: on `page`, `control` comes straight after `after`.
struct TabMove {
    PageName page;
    std::string control;
    std::string after;
};

/// All that one program hands to the runner.
struct SchoolTest {
    std::string name;
    Look look{};
    TitlePage title_page;
    Variant variant1;
    Variant variant2;
    std::vector<TabMove> tab_moves{};
};

} // namespace runner
