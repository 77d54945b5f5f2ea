/*
 * Puts the grade 7 test together: picture and variants are its own, title page and tab moves come
 * from retention_test.
 */
#include "dravent.h"

#include "retention_test.h"

namespace dravent {

SchoolTest school_test()
{
    return {
        .name = "dravent",
        .title_page = retention_test::title_page("7-й", title_picture()),
        .variant1 = variant1(),
        .variant2 = variant2(),
        .tab_moves = retention_test::tab_moves(),
    };
}

} // namespace dravent
