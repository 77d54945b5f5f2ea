/*
 * Puts together the one SchoolTest value that the runner is given, joining the name, colours and
 * title page written here to the picture and the two variants, each of which comes from its own
 * function.
 */
#include "ombrisk.h"

namespace ombrisk {

SchoolTest school_test()
{
    // Designated initialisers must follow the order in which the members are declared, and members
    // left out keep their defaults.
    return {
        .name = "ombrisk",
        .look = {.page_colour = light_yellow, .button_colour = light_orange},
        .title_page = {
            .picture = title_picture(),
            .tool_tip = "Проверь себя!",
            .titles = {
                title("Label3", "9", {{4320, -165}, {1455, 1750}}, bold_italic(95.25), dark_red, Alignment::centred),
                title("Label6", "Готовимся к экзаменам", {{5760, 240}, {2535, 1215}}, bold(18), navy, Alignment::right),
                title("Label5", "математика", {{5760, 1200}, {2535, 615}}, bold(20.25), dark_red, Alignment::right),
                title("Label2", "Итоговый тест за курс основной школы", {{4365, 2280}, {3975, 975}}, bold_italic(20.25), navy, Alignment::right),
            },
            .credits = "Составитель - Тальнорская Д.М. Компьютерная версия: Вересьева Л.К., МОУ СОШ № 41 г. Ольховецка",
        },
        .variant1 = variant1(),
        .variant2 = variant2(),
    };
}

} // namespace ombrisk
