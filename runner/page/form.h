#pragma once

#include "page/controls.h"

#include <array>
#include <string>
#include <vector>

namespace runner {

enum PageName { Form1 = 1, Form2, Form3, Form4, Form5, Form6, Form7 };

inline constexpr std::array all_pages{Form1, Form2, Form3, Form4, Form5, Form6, Form7};

inline std::string name_of(PageName page)
{
    return "Form" + std::to_string(page);
}

/// A page: one fixed dialog window with an empty title bar.
struct Form {
    PageName name = Form1;
    Size client_size{};
    Colour back_colour{};
    std::vector<Element> elements{};
    std::vector<Frame> frames{};
    std::vector<CommandButton> buttons{};
    std::vector<TextBox> text_boxes{};
    std::vector<std::string> tab_order{}; ///< control names; the first has the focus at the start
};

} // namespace runner
