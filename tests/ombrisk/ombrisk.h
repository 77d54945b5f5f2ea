#pragma once

#include "content/school_test.h"

/// The final test over the course of the basic school, grade 9.
namespace ombrisk {

using namespace runner;

SchoolTest school_test();

Bitmap title_picture(); ///< title.bmp, compiled in
Variant variant1();
Variant variant2();

} // namespace ombrisk
