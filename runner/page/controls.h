#pragma once

#include "page/colour.h"
#include "page/font.h"
#include "page/geometry.h"
#include "page/pictures.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace runner {

enum class Alignment { left, right, centred };
enum class Border { none, single };

/// Text that wraps within its box and is cut at its edges. Every blank keeps its full width.
struct Label {
    std::string name{};
    Box box{};
    std::string caption{};
    Font font = default_label_font;
    Colour text_colour = black;
    std::optional<Colour> back_colour{}; ///< none: transparent
    Alignment alignment = Alignment::left;
    Border border = Border::none;
};

struct Image {
    std::string name{};
    Box box{};
    Picture picture{};
    Border border = Border::none;
    std::string tool_tip{};
};

/// Black, solid, one pixel wide.
struct Line {
    Point from;
    Point to;
};

/// The controls that take no focus. They lie under all other controls of their container.
using Element = std::variant<Label, Image, Line>;

/// Black text on the colour of its page.
struct OptionButton {
    std::string name;
    Box box;
    std::string caption;
    Font font;
};

struct CommandButton {
    std::string name;
    Box box;
    std::string caption;
    Font font;
    Colour back_colour;
};

/// One editable, centred line without a border, on the colour of its page.
struct TextBox {
    std::string name;
    Box box;
    Font font;
    Colour text_colour;
};

/// Clips what it holds. Its option buttons exclude each other.
struct Frame {
    std::string name{};
    Box box{};
    std::string caption{};
    Font font{};
    Colour text_colour{};
    std::vector<Element> elements{};
    std::vector<OptionButton> options{};
};

} // namespace runner
