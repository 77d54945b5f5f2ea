/*
 * Builds the `Form` of a page from a fixed layout and the test's content. A question page gets its
 * furniture first, then its frames, and its tab order last, because that is read off the finished
 * frames, buttons and text boxes. `questions_on` pairs questions with score slots for both the
 * frames here and the click handlers of the page chain, so the two agree. No state is kept between
 * calls.
 */
#include "page_template.h"

#include <algorithm>
#include <utility>

namespace runner {
namespace {

constexpr std::size_t questions_to_a_page = 3;
constexpr Twips frame_left = 120;
constexpr Twips frame_width = 9735;
// Shared by the push buttons and the grade labels, which therefore stand in one row. The taller
// grade boxes begin about 200 twips higher.
constexpr Twips bottom_row_top = 6120;

bool in_variant1(PageName page)
{
    // Rests on the order of the enumerators. `Form1` also yields true, so code that deals with
    // questions must sort out the title page beforehand.
    return page < Form5;
}

const Variant& variant_of(PageName page, const SchoolTest& test)
{
    return in_variant1(page) ? test.variant1 : test.variant2;
}

Colour variant_colour(PageName page)
{
    return in_variant1(page) ? dark_red : navy;
}

/// A label used as a button, which only the mouse reaches.
Label button_label(std::string name, std::string caption, Box box, Colour text_colour, Colour back_colour)
{
    return {.name = std::move(name),
            .box = box,
            .caption = std::move(caption),
            .font = underlined(bold_italic(14.25)),
            .text_colour = text_colour,
            .back_colour = back_colour,
            .alignment = Alignment::centred,
            .border = Border::single};
}

Label variant_button(std::string name, std::string caption, Twips left, const Look& look)
{
    return button_label(std::move(name), std::move(caption), {{left, 4800}, {2055, 495}},
                        look.variant_button_text_colour, look.variant_button_colour);
}

Label grade_label(std::string name, std::string caption, Twips left, Colour colour)
{
    return button_label(std::move(name), std::move(caption), {{left, bottom_row_top}, {3495, 495}}, white,
                        colour);
}

TextBox grade_box(Box box, Colour colour)
{
    return {"Text1", box, bold_italic(36), colour};
}

Label heading(std::string caption, Point place, Colour colour)
{
    return {.name = "Label2",
            .box = {place, {1335, 495}},
            .caption = std::move(caption),
            .font = underlined(bold_italic(12.75)),
            .text_colour = colour};
}

CommandButton push_button(std::string name, std::string caption, Twips left, const Look& look)
{
    const Box box{{left, bottom_row_top}, {1815, 495}};
    return {std::move(name), box, std::move(caption), regular(12), look.button_colour};
}

CommandButton next_button(const Look& look)
{
    return push_button("Command1", "Далее", 8040, look);
}

CommandButton exit_button(std::string name, const Look& look)
{
    return push_button(std::move(name), "Выход", 120, look);
}

Form title_page(const TitlePage& content, const Look& look)
{
    // `tab_order` stays empty here, as labels and images take no focus.
    Form form{.name = Form1, .client_size = {8565, 5280}, .back_colour = look.page_colour};
    // The variant buttons are 2055 wide but stand 2040 apart, so they overlap by 15 twips, one
    // pixel, and their borders coincide.
    form.elements = {
        Image{.name = "Image2",
              .box = {{0, 0}, {4095, 4815}},
              .picture = content.picture,
              .border = look.picture_border,
              .tool_tip = content.tool_tip},
        variant_button("Label1", "Вариант I", 0, look),
        variant_button("Label7", "Вариант II", 2040, look),
        Label{.name = "Label4",
              .box = {{4800, 4440}, {3615, 735}},
              .caption = content.credits,
              .font = look.credits_font,
              .text_colour = navy,
              .back_colour = look.credits_back_colour,
              .alignment = Alignment::right},
    };
    form.elements.insert(form.elements.end(), content.titles.begin(), content.titles.end());
    return form;
}

Frame question_frame(const Question& question, std::size_t number, Colour colour)
{
    Frame frame{.name = "Frame" + std::to_string(number),
                .box = {{frame_left, question.frame.top}, {frame_width, question.frame.height}},
                .caption = question.caption,
                .font = instruction_font,
                .text_colour = colour,
                .elements = question.task.elements};
    // Works on copies, since the test is const. Of the label's own font only the size survives:
    // `bold_italic` starts from a fresh `Font`, so face and underline are replaced too.
    for (Label label : question.instruction) {
        label.font = bold_italic(label.font.points);
        label.text_colour = colour;
        frame.elements.emplace_back(std::move(label));
    }
    // The drawn parts of an option join the frame's elements, which lie under the option buttons.
    for (const Option& option : question.options) {
        frame.options.push_back(option.button);
        std::ranges::copy(option.drawn.elements, std::back_inserter(frame.elements));
    }
    return frame;
}

// Assigns the lists of the form outright instead of adding to them, so it must run before any
// content of the test goes in. `question_page` appends the shared instruction afterwards.
void add_furniture(Form& form, const Look& look)
{
    const Colour colour = variant_colour(form.name);
    form.buttons = {form.name == Form7 ? exit_button("Command1", look) : next_button(look)};
    switch (form.name) {
    case Form2:
        form.elements = {heading("Вариант I", {4320, look.heading_top}, colour)};
        break;
    case Form4:
        form.buttons.push_back(exit_button("Command2", look));
        form.elements = {grade_label("Label22", "Вариант I,   Оценка:", 2640, colour)};
        form.text_boxes = {grade_box({{6120, 5920}, {855, 855}}, colour)};
        break;
    case Form5:
        form.elements = {heading("Вариант II", {4200, look.heading_top}, colour)};
        break;
    case Form7:
        form.elements = {grade_label("Label16", "Вариант II,   Оценка:", 5520, colour)};
        form.text_boxes = {grade_box({{9120, 5930}, {735, 915}}, colour)};
        break;
    default:
        break;
    }
}

/// `Command1` comes first. Variant I then runs down the page, and variant II runs up it.
std::vector<std::string> tab_order(const Form& form, const std::vector<TabMove>& moves)
{
    std::vector<std::string> order{"Command1"};
    for (const Frame& frame : form.frames)
        for (const OptionButton& option : frame.options)
            order.push_back(option.name);
    // `Command1` already heads the list and must not appear twice, so this adds just the
    // `Command2` of `Form4`.
    for (const CommandButton& button : form.buttons)
        if (button.name != order.front())
            order.push_back(button.name);
    for (const TextBox& box : form.text_boxes)
        order.push_back(box.name);
    // On `Form7` this gives `Command1`, `Text1`, then the options from the last of `Frame2` up to
    // the first of `Frame1`.
    if (!in_variant1(form.name))
        std::reverse(order.begin() + 1, order.end());

    // Moves apply one after another, each to the result of those before it. With Command1, A, B,
    // C, moving A after C gives Command1, B, C, A.
    for (const TabMove& move : moves) {
        if (move.page != form.name)
            continue;
        // Must come before the search, because erasing shifts the later entries and would spoil an
        // iterator found earlier.
        std::erase(order, move.control);
        const auto after = std::ranges::find(order, move.after);
        // If `after` is not on the page, the control goes to the end. A control that was not in
        // the list is added all the same.
        order.insert(after == order.end() ? after : after + 1, move.control);
    }
    return order;
}

Form question_page(PageName page, const SchoolTest& test)
{
    Form form{.name = page,
              .client_size = {9975, page == Form6 ? 6900 : 6930},
              .back_colour = test.look.page_colour};
    add_furniture(form, test.look);
    const std::optional<Label>& shared_instruction = variant_of(page, test).instruction;
    if (shared_instruction && (page == Form2 || page == Form5))
        form.elements.emplace_back(*shared_instruction);
    // Frame numbers start again at 1 on each page, as they count the frames already placed there.
    for (const auto& [question, slot] : questions_on(page, test))
        form.frames.push_back(question_frame(question, form.frames.size() + 1, variant_colour(page)));
    form.tab_order = tab_order(form, test.tab_moves);
    return form;
}

} // namespace

// The entries refer to the questions inside `test`, so the result must not outlive it.
std::vector<QuestionOnPage> questions_on(PageName page, const SchoolTest& test)
{
    if (page == Form1)
        return {};
    const auto& questions = variant_of(page, test).questions;
    const std::size_t first_slot = in_variant1(page) ? Score1 : Score9;
    const auto pages_before = static_cast<std::size_t>(page - (in_variant1(page) ? Form2 : Form5));
    // For `Form7`, two pages come before it, so `first` is 6. The loop stops at 8, the end of the
    // array, and yields two questions with the slots `Score15` and `Score16`.
    const std::size_t first = pages_before * questions_to_a_page;

    std::vector<QuestionOnPage> on_page;
    for (std::size_t i = first; i < std::min(first + questions_to_a_page, questions.size()); ++i)
        on_page.push_back({questions[i], static_cast<ScoreSlot>(first_slot + i)});
    return on_page;
}

Form make_page(PageName page, const SchoolTest& test)
{
    return page == Form1 ? title_page(test.title_page, test.look) : question_page(page, test);
}

} // namespace runner
