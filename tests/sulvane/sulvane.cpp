/*
 * Puts together the SchoolTest value for this lesson test from the look and title page written
 * here and from the picture and two variants that other functions return. It sets more of the look
 * than ombrisk does and adds a change to the tab order.
 */
#include "sulvane.h"

namespace sulvane {

SchoolTest school_test()
{
    // Members must stay in the order of their declaration, as designated initialisers require. The
    // tab move refers to its page and controls by name, so the strings have to match controls that
    // exist on Form7.
    return {
        .name = "sulvane",
        .look = {
            .variant_button_text_colour = navy,
            .variant_button_colour = grey_beige,
            .picture_border = Border::none,
            .credits_font = bold_italic(9.75),
            .credits_back_colour = light_blue,
            .heading_top = 240,
        },
        .title_page = {
            .picture = title_picture(),
            .tool_tip = "Убедись, что ты не пингвин!",
            .titles = {
                title("Label3", "10", {{4200, 80}, {1215, 1095}}, bold_italic(54.75), dark_red, Alignment::left),
                title("Label6", "Проверь себя!", {{5760, 240}, {2535, 495}}, bold_italic(20.25), navy, Alignment::left),
                title("Label5", "к уроку по теме:", {{5780, 1560}, {2655, 495}}, regular(18), navy, Alignment::left),
                title("Label2", "Производная и ее применение", {{4800, 2160}, {3495, 975}}, bold_italic(20.25), navy, Alignment::right),
            },
            .credits = "Составитель - Ладыгорская О.Г. Компьютерная версия: Вересьева Л.К. - МОУ СОШ № 41 г.Ольховецка",
        },
        .variant1 = variant1(),
        .variant2 = variant2(),
        .tab_moves = {{.page = Form7, .control = "Text1", .after = "Option1"}},
    };
}

} // namespace sulvane
