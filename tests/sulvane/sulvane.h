#pragma once

#include "content/school_test.h"

/// The lesson test on the derivative and its applications, grade 10.
namespace sulvane {

using namespace runner;

SchoolTest school_test();

Bitmap title_picture(); ///< title.bmp, compiled in
Variant variant1();
Variant variant2();

} // namespace sulvane
