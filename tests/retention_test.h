#pragma once

// What the tests of the knowledge kept from a grade, dravent and kelmora, have in common.

#include "content/school_test.h"

namespace retention_test {

using namespace runner;

/// `grade` is the ordinal as the title shows it: "8-й".
inline TitlePage title_page(std::string grade, Bitmap picture)
{
    std::vector<Label> titles{
        title("Label6", "Контроль остаточных знаний за ", {{4200, 240}, {4215, 1455}}, bold_italic(20.25), navy, Alignment::right),
        title("Label3", std::move(grade), {{5520, 1125}, {1935, 855}}, bold_italic(45), dark_red, Alignment::centred),
        title("Label8", " класс", {{6360, 1560}, {1935, 495}}, bold_italic(20.25), navy, Alignment::right),
        title("Label5", "математика", {{5760, 3120}, {2535, 615}}, bold(21.75), dark_red, Alignment::right),
    };
    return {
        .picture = picture,
        .tool_tip = "Проверь себя!",
        .titles = std::move(titles),
        .credits = "Составитель - Тальнорская Д.М. Компьютерная версия: Вересьева Л.К., "
                   "МОУ СОШ № 41 г. Ольховецка",
    };
}

inline std::vector<TabMove> tab_moves()
{
    return {
        {.page = Form3, .control = "Option8", .after = "Option14"},
        {.page = Form4, .control = "Option6", .after = "Text1"},
        {.page = Form6, .control = "Option9", .after = "Option8"},
        {.page = Form7, .control = "Option6", .after = "Text1"},
    };
}

} // namespace retention_test
