#pragma once

#include "content/school_test.h"

namespace runner {

/// Runs the test from its title page until the pupil leaves, and returns the exit status.
int run(const SchoolTest& test);

} // namespace runner
