#pragma once

#include "page/form.h"

#include <array>
#include <map>
#include <string>

/// The number of the right option of questions I-1 to I-8 and II-1 to II-8.
using AnswerKey = std::array<int, 16>;

/// Written down apart from the programs' own data, so that a slip in either shows.
inline const std::map<std::string, AnswerKey> answer_keys{
    {"kelmora", {3, 8, 11, 1, 9, 12, 4, 8, /* II */ 3, 9, 14, 4, 7, 14, 2, 8}},
    {"dravent", {3, 6, 13, 2, 7, 13, 4, 8, /* II */ 4, 8, 12, 2, 7, 14, 2, 6}},
    {"ombrisk", {3, 7, 11, 1, 7, 13, 1, 6, /* II */ 2, 8, 12, 2, 6, 14, 1, 6}},
    {"sulvane", {2, 6, 14, 2, 8, 13, 1, 10, /* II */ 1, 8, 13, 4, 10, 14, 2, 7}},
};

/// The page of each question of a key.
inline constexpr auto page_of_question = [] {
    using enum runner::PageName;
    return std::array{Form2, Form2, Form2, Form3, Form3, Form3, Form4, Form4,
                      Form5, Form5, Form5, Form6, Form6, Form6, Form7, Form7};
}();
