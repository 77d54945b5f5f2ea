#pragma once

#include "content/school_test.h"
#include "module1.h"
#include "page/form.h"

#include <vector>

namespace runner {

struct QuestionOnPage {
    const Question& question;
    ScoreSlot slot;
};

/// The questions of a page from top to bottom; the title page has none.
std::vector<QuestionOnPage> questions_on(PageName page, const SchoolTest& test);

/// The test's content for that page, with the furniture that all tests share.
Form make_page(PageName page, const SchoolTest& test);

} // namespace runner
