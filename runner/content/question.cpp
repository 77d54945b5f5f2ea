/*
 * Makes an answer's button, named after its number: 3 gives "Option3".
 */
#include "content/question.h"

namespace runner {

OptionButton option_button(OptionName name, Point place, Twips width, std::string caption)
{
    return {"Option" + std::to_string(name), {place, {width, line_height}}, std::move(caption), formula_font};
}

} // namespace runner
