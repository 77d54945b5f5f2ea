/*
 * Puts one test on the screen and blocks until it ends.
 */
#include "run.h"

#include "page_chain.h"
#include "toolkit/application.h"
#include "toolkit/qt_toolkit.h"

namespace runner {

int run(const SchoolTest& test)
{
    // Built first and so destroyed last, after the toolkit.
    Application application(test.name);
    QtToolkit toolkit;
    PageChain chain(toolkit, test);
    return application.run_event_loop();
}

} // namespace runner
