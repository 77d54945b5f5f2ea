/*
 * Puts the grade 8 test together: picture and variants are its own, title page and tab moves come
 * from retention_test.
 */
#include "kelmora.h"

#include "retention_test.h"

namespace kelmora {

SchoolTest school_test()
{
    return {
        .name = "kelmora",
        .title_page = retention_test::title_page("8-й", title_picture()),
        .variant1 = variant1(),
        .variant2 = variant2(),
        .tab_moves = retention_test::tab_moves(),
    };
}

} // namespace kelmora
