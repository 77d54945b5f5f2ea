#pragma once

// What the checks of the knowledge kept from a grade have in common.

#include "content/school_test.h"

namespace runner {

/// `grade` is the ordinal as the title shows it: "8-й".
TitlePage retention_check_title_page(std::string grade, Bitmap picture);

std::vector<TabMove> retention_check_tab_moves();

} // namespace runner
