#pragma once

#include "content/school_test.h"

/// The test of what a pupil has kept from grade 8.
namespace kelmora {

using namespace runner;

SchoolTest school_test();

Bitmap title_picture(); ///< title.bmp, compiled in
Variant variant1();
Variant variant2();

} // namespace kelmora
