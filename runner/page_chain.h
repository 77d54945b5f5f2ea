#pragma once

#include "content/school_test.h"
#include "module1.h"
#include "toolkit/toolkit.h"

namespace runner {

/// One run of a test: gives the toolkit the seven pages with their handlers, and shows the title page.
/// It must outlive the toolkit's event loop.
class PageChain {
public:
    PageChain(Toolkit& toolkit, const SchoolTest& test);
    PageChain(const PageChain&) = delete;
    PageChain& operator=(const PageChain&) = delete;

private:
    Handlers handlers_of(PageName page, const SchoolTest& test);
    Handlers furniture_handlers(PageName page);

    void Form_Load(PageName page);
    void Label22_Click();
    void Label16_Click();
    void turn(PageName from, PageName to);
    void exit();

    Toolkit& toolkit_;
    Module1 module1_;
};

} // namespace runner
