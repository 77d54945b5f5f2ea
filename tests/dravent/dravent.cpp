#include "dravent.h"

#include "content/retention_check.h"

namespace dravent {

SchoolTest school_test()
{
    return {
        .name = "dravent",
        .title_page = retention_check_title_page("7-й", title_picture()),
        .variant1 = variant1(),
        .variant2 = variant2(),
        .tab_moves = retention_check_tab_moves(),
    };
}

} // namespace dravent
