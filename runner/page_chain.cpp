/*
 * Ties the control names of the seven pages to what a click does. The constructor declares all
 * pages before it shows the first, so a later turn merely shows one and hides another. Option
 * clicks write to the one `module1_`, which the grade labels read.
 */
#include "page_chain.h"

#include "page_template.h"

namespace runner {

PageChain::PageChain(Toolkit& toolkit, const SchoolTest& test) : toolkit_(toolkit)
{
    for (const PageName page : all_pages)
        toolkit_.declare(make_page(page, test), handlers_of(page, test));
    toolkit_.show(Form1);
}

Handlers PageChain::handlers_of(PageName page, const SchoolTest& test)
{
    Handlers handlers = furniture_handlers(page);
    handlers["Form_Load"] = [this, page] { Form_Load(page); };
    // Closing one page alone would leave the hidden ones, and so the process, running unseen.
    handlers["Form_Close"] = [this] { exit(); };
    // Slot and rightness are copied into the handler, because the list behind `asked` is gone when
    // the click comes. A click on another option of the question overwrites the slot.
    for (const QuestionOnPage& asked : questions_on(page, test))
        for (const Option& option : asked.question.options)
            handlers[option.button.name + "_Click"] = [this, slot = asked.slot, is_right = option.is_right] {
                module1_.record(slot, is_right);
            };
    return handlers;
}

Handlers PageChain::furniture_handlers(PageName page)
{
    // The returned handler copies `page` and `target`, as `turn_to` itself ends with this method.
    const auto turn_to = [this, page](PageName target) { return [=, this] { turn(page, target); }; };
    switch (page) {
    case Form1:
        return {{"Label1_Click", turn_to(Form2)}, {"Label7_Click", turn_to(Form5)}};
    case Form2:
        return {{"Command1_Click", turn_to(Form3)}};
    case Form3:
        return {{"Command1_Click", turn_to(Form4)}};
    case Form4:
        return {{"Command1_Click", turn_to(Form5)},
                {"Command2_Click", [this] { exit(); }},
                {"Label22_Click", [this] { Label22_Click(); }}};
    case Form5:
        return {{"Command1_Click", turn_to(Form6)}};
    case Form6:
        return {{"Command1_Click", turn_to(Form7)}};
    case Form7:
        return {{"Command1_Click", [this] { exit(); }}, {"Label16_Click", [this] { Label16_Click(); }}};
    }
    return {};
}

/// Centred across the screen and a third of the free height down, even where that is off the screen.
void PageChain::Form_Load(PageName page)
{
    const Extent screen = toolkit_.screen_size();
    const Extent outer = toolkit_.outer_size(page);
    // On a screen 1080 high, a window of 780 starts at 100 and one of 1200 at -40.
    toolkit_.move(page, (screen.width - outer.width) / 2, (screen.height - outer.height) / 3);
}

void PageChain::Label22_Click()
{
    // The mark is worked out anew at each click, so an answer changed after grading counts from
    // the next click on.
    toolkit_.set_text(Form4, "Text1", module1_.grade_variant1());
}

void PageChain::Label16_Click()
{
    toolkit_.set_text(Form7, "Text1", module1_.grade_variant2());
}

/// In this order there is no moment without a page.
void PageChain::turn(PageName from, PageName to)
{
    toolkit_.show(to);
    toolkit_.hide(from);
}

void PageChain::exit()
{
    for (const PageName page : all_pages)
        toolkit_.release(page);
    toolkit_.end_program();
}

} // namespace runner
